// The picture of what stands still is drawn once and kept. Each case changes something that it holds, and the frames
// after the change must be those of a renderer that has kept nothing, to the byte.

#include "engine/render/gl/kept_picture.h"

#include <array>
#include <cstdlib>
#include <functional>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/depth_of_field.h"
#include "engine/render/environment.h"
#include "engine/render/gl/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/sprite_renderer.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

constexpr int SIDE = 120;

struct Change {
    const char* what;
    std::function<void()> make;
};

class KeptPictureTest : public Testing::PictureTest {
protected:
    KeptPictureTest() {
        Screen::Resize(SIDE, SIDE);
        Image flag(8, 8);
        for (std::size_t byte = 0; byte < flag.Bytes().size(); ++byte) {
            flag.Bytes()[byte] = byte % 4 == 3 ? 255 : static_cast<std::uint8_t>(byte * 7);
        }
        flag.SavePng(m_content.Path() / "Flag.png");
        m_stage = LoadScene(R"(
- name: Eye
  position: [0, 1, -10]
  components: {Camera: {m_fieldOfView: 60, m_clearColor: [0, 0, 0.5]}}
- name: Floor
  position: [0, -2, 0]
  rotation: [90, 0, 0]
  scale: 20
  components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit, _MainTex: Flag}]}}
- name: Ball
  position: [-1.5, 0, 0]
  scale: 2.5
  components:
    MeshRenderer: {m_mesh: Sphere, m_materials: [{_Color: [0.9, 0.3, 0.2], _Outline: 0.3}]}
    Environment: {m_lightAngles: [30, 60]}
- name: Box
  position: [1.5, 0, 1]
  scale: [2, 3, 1.5]
  components: {MeshRenderer: {m_mesh: Sphere, m_materials: [{_Color: [0.2, 0.8, 0.3]}]}}
)");
        Scenes::SetActive(m_stage);
    }

    static Ref<GameObject> Object(std::string_view name) { return Scenes::FindObject(name); }
    static std::shared_ptr<Material> MaterialOf(std::string_view name) {
        return Object(name)->GetComponent<Renderer>()->SharedMaterial();
    }

    /// Draws with this test's renderer, which has kept what it could, and with a new one, which has kept nothing.
    /// A half-transparent overlay over the whole picture, seen by an overlay camera of its own.
    void ShowVeil() {
        LoadScene(R"(
- {name: Lens, position: [0, 0, -10], components: {Camera: {m_overlay: true, m_depth: 1, m_fieldOfView: 60, m_cullingMask: [UI]}}}
- name: Veil
  layer: UI
  scale: 4
  components: {SpriteRenderer: {m_sprite: {texture: Flag, pixelsPerUnit: 8}, m_color: [1, 1, 1, 0.6]}}
)",
                  "Overlays");
        Object("Eye")->GetComponent<Camera>()->SetCullingMask(~LayerMask::Named({"UI"}));
    }

    /// Two sprites and a see-through ball, for MoveMovers to move.
    void ShowMovers() {
        LoadScene(R"(
- {name: Left, position: [-4, 3, -2], components: {SpriteRenderer: {m_sprite: {texture: Flag, pixelsPerUnit: 6}}}}
- {name: Right, position: [4, -3, -2], components: {SpriteRenderer: {m_sprite: {texture: Flag, pixelsPerUnit: 6}}}}
- name: Ghost
  position: [1, 0.5, -1]
  scale: 1.5
  components: {MeshRenderer: {m_mesh: Sphere, m_materials: [{_Color: [0.3, 0.6, 1], blend: Transparent, _Alpha: 0.5}]}}
)",
                  "Moving");
    }
    static void MoveMovers(float step) {
        Object("Left")->SetPosition({-4 + 0.4f * step, 3, -2});
        Object("Right")->SetPosition({4 - 0.4f * step, -3 + 0.2f * step, -2});
        Object("Ghost")->SetPosition({1 - 0.3f * step, 0.5f, -1});
    }

    void ExpectAsIfDrawnAfresh(const std::string& what) {
        const Image kept = Capture();
        const Image fresh = FrameRenderer().Capture();
        ASSERT_EQ(kept.Width(), fresh.Width()) << what;
        EXPECT_TRUE(std::ranges::equal(kept.Bytes(), fresh.Bytes())) << what;
    }

    /// Makes the changes in turn, unsmoothed and then smoothed, each followed by its own frame, the one in which what
    /// changed is kept again, and one after that.
    void ExpectEachChangeAsIfDrawnAfresh(const std::vector<Change>& changes) {
        for (const int antiAliasing : {0, 8}) {
            Quality::SetAntiAliasing(antiAliasing);
            for (const Change& change : changes) {
                change.make();
                for (int frame = 0; frame < 3; ++frame) {
                    ExpectAsIfDrawnAfresh(std::string(change.what) + ", smoothed " + std::to_string(antiAliasing) +
                                          ", frame " + std::to_string(frame));
                }
            }
        }
    }

    Ref<Scene> m_stage;
};

TEST_F(KeptPictureTest, EveryChangeToWhatIsKeptShowsInTheNextFrameAndThoseAfter) {
    const std::vector<Change> changes{
        {"edges are smoothed", [] { Quality::SetAntiAliasing(8); }},
        {"a prop moves",
         [] {
             Object("Ball")->SetPosition({-1, 0.5f, 0});
         }},
        {"a prop turns",
         [] {
             Object("Box")->SetLocalEulerAngles({0, 30, 0});
         }},
        {"a shared colour changes",
         [] {
             MaterialOf("Box")->SetColor("_Color", {0.9f, 0.9f, 0.1f, 1});
         }},
        {"an outline thickens", [] { MaterialOf("Ball")->SetFloat("_Outline", 0.8f); }},
        {"an outline's colour changes",
         [] {
             MaterialOf("Ball")->SetColor("_OutlineColor", {0.9f, 0.1f, 0.1f, 1});
         }},
        {"the shading changes",
         [] {
             MaterialOf("Box")->SetColor("_ShadeColor", {0.3f, 0.3f, 0.9f, 1});
         }},
        {"a prop dithers away", [] { MaterialOf("Ball")->SetFloat("_Alpha", 0.5f); }},
        {"it fades further", [] { MaterialOf("Ball")->SetFloat("_Alpha", 0.25f); }},
        {"a texture is edited",
         [] {
             const auto texture = MaterialOf("Floor")->MainTexture();
             texture->EditPixels().Bytes()[0] = 255;
         }},
        {"a texture is replaced", [] { MaterialOf("Floor")->SetMainTexture(nullptr); }},
        {"the light turns",
         [] {
             Environment::Current().lightAngles = {10, -80};
         }},
        {"the light dims",
         [] {
             Environment::Current().lightColor = {0.5f, 0.4f, 0.3f, 1};
         }},
        {"fog rolls in", [] { Environment::Current().fog = {.enabled = true, .start = 5, .end = 20}; }},
        {"the camera moves",
         [] {
             Object("Eye")->SetPosition({0.05f, 1, -10});
         }},
        {"the camera shakes",
         [] {
             Object("Eye")->SetLocalEulerAngles({0.3f, -0.2f, 0.1f});
         }},
        {"the camera zooms", [] { Object("Eye")->GetComponent<Camera>()->SetFieldOfView(50); }},
        {"the background changes",
         [] {
             Object("Eye")->GetComponent<Camera>()->SetClearColor({0.3f, 0, 0, 1});
         }},
        {"a prop is hidden", [] { Object("Box")->GetComponent<Renderer>()->SetEnabled(false); }},
        {"it is shown again", [] { Object("Box")->GetComponent<Renderer>()->SetEnabled(true); }},
        {"a mesh is swapped", [] { Object("Box")->GetComponent<MeshRenderer>()->SetSharedMesh(Mesh::Quad()); }},
        {"the window is resized", [] { Screen::Resize(SIDE + 30, SIDE - 20); }},
        // The view is the same at the same shape: only the size tells the pictures apart.
        {"it shrinks to the same shape", [] { Screen::Resize((SIDE + 30) / 2, (SIDE - 20) / 2); }},
        {"the render scale drops", [] { Quality::SetRenderScale(0.5f); }},
        {"a stage loads",
         [this] {
             Scenes::SetActive(
                 LoadScene("- {name: Pillar, position: [0, 0, 3], scale: [1, 6, 1], components: "
                           "{MeshRenderer: {m_mesh: Sphere, m_materials: [{_Color: [1, 1, 1]}]}}}",
                           "Other"));
         }},
        {"a stage goes",
         [this] {
             Scenes::SetActive(m_stage);
             Scenes::UnloadAsync("Other");
             Step();
         }},
        // At another scale every frame is made whole, which would hide what the next case looks for.
        {"the render scale comes back", [] { Quality::SetRenderScale(1); }},
        // The light is put back, so that nothing but the new stage's meshes tells this frame from the one before.
        {"a stage loads under the same light",
         [this] {
             const Atmosphere light = Environment::Current();
             Scenes::SetActive(
                 LoadScene("- {name: Arch, position: [-2, 1, 2], scale: [4, 1, 1], components: "
                           "{MeshRenderer: {m_mesh: Sphere, m_materials: [{_Color: [0.6, 0.2, 0.9]}]}}}",
                           "Third"));
             Environment::Current() = light;
         }},
    };
    for (const Change& change : changes) {
        for (int frame = 0; frame < 3; ++frame) {
            Capture(); // Long enough for all that stands still to be kept.
        }
        change.make();
        for (int frame = 0; frame < 3; ++frame) {
            ExpectAsIfDrawnAfresh(std::string(change.what) + ", frame " + std::to_string(frame));
        }
    }
}

TEST_F(KeptPictureTest, WhatMovesEveryFrameIsDrawnAndSmoothedOverWhatIsKeptAsItWouldBeAlone) {
    // A wall beside the eye reaches behind it, so that its corners cannot all be seen from the front.
    LoadScene(R"(
- name: Wall
  position: [-3.5, 1, -9.5]
  rotation: [0, 80, 0]
  scale: [4, 3, 1]
  components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit, _Color: [1, 1, 0], cull: None}]}}
- {name: Left, position: [-4, 3, -2], components: {SpriteRenderer: {m_sprite: {texture: Flag, pixelsPerUnit: 6}}}}
- {name: Right, position: [4, -3, -2], components: {SpriteRenderer: {m_sprite: {texture: Flag, pixelsPerUnit: 6}}}}
)",
              "Near");
    MaterialOf("Ball")->SetFloat("_Outline", 3);
    for (const int antiAliasing : {0, 8}) {
        Quality::SetAntiAliasing(antiAliasing);
        for (int frame = 0; frame < 8; ++frame) {
            const auto step = static_cast<float>(frame);
            Object("Ball")->SetPosition({-2.5f + 0.7f * step, 0, 0});
            Object("Box")->SetLocalEulerAngles({0, 10 * step, 0});
            Object("Wall")->SetPosition({-3.5f + 0.3f * step, 1, -9.5f});
            // Two sprites of one texture are drawn as one thing of two figures, far apart.
            Object("Left")->SetPosition({-4 + 0.4f * step, 3, -2});
            Object("Right")->SetPosition({4 - 0.4f * step, -3 + 0.2f * step, -2});
            ExpectAsIfDrawnAfresh("smoothed " + std::to_string(antiAliasing) + ", frame " + std::to_string(frame));
        }
    }
}

TEST_F(KeptPictureTest, WhatIsDrawnOverTheKeptMeshesLeavesNothingWhereItWasBefore) {
    // A see-through ball is drawn over the kept ones in every frame, whether it moves or not. It stands over the box,
    // which is kept and drawn anew beneath it, and goes where it was before.
    LoadScene(R"(
- name: Ghost
  position: [1, 0.5, -1]
  scale: 1.5
  components: {MeshRenderer: {m_mesh: Sphere, m_materials: [{_Color: [0.3, 0.6, 1], blend: Transparent, _Alpha: 0.5}]}}
)",
              "Ghost");
    const Vector3 over(1, 0.5f, -1);
    const Vector3 away(-3, -1.5f, -2);
    const std::vector<Change> changes{
        {"nothing", [] {}},
        {"the ghost moves away", [away] { Object("Ghost")->SetPosition(away); }},
        {"it comes back", [over] { Object("Ghost")->SetPosition(over); }},
        {"the prop under it changes",
         [] {
             MaterialOf("Box")->SetColor("_Color", {0.9f, 0.9f, 0.1f, 1});
         }},
        {"it moves away again", [away] { Object("Ghost")->SetPosition(away); }},
        {"it comes back as the prop turns",
         [over] {
             Object("Ghost")->SetPosition(over);
             Object("Box")->SetLocalEulerAngles({0, 30, 0});
         }},
        {"it goes", [] { Object("Ghost")->GetComponent<Renderer>()->SetEnabled(false); }},
        {"another prop changes",
         [] {
             MaterialOf("Ball")->SetColor("_Color", {0.2f, 0.2f, 0.9f, 1});
         }},
        {"it is shown again", [] { Object("Ghost")->GetComponent<Renderer>()->SetEnabled(true); }},
    };
    ExpectEachChangeAsIfDrawnAfresh(changes);
}

TEST_F(KeptPictureTest, WhereTheCameraStopsWhatMovedSinceTheFrameBeforeIsMadeAnewThereAndWhereItWas) {
    // Sprites and a see-through ball move in every frame, and the camera now and then. In the frame where it stops,
    // the kept meshes are drawn again from where it stands, which is where the frame before saw them. Two squares lie
    // exactly as far, where the one drawn last shows.
    LoadScene(R"(
- {name: Red, position: [2.5, 2.5, -3], scale: 1.5, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit, _Color: [1, 0, 0], cull: None}]}}}
- {name: Green, position: [2.5, 2.5, -3], scale: 1.5, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit, _Color: [0, 1, 0], cull: None}]}}}
)",
              "Ties");
    ShowMovers();
    // Each pass changes a kept mesh in another way at some of the frames where the camera stops.
    struct Frame {
        bool cameraMoves = false;
        std::function<void(float pass)> also;
    };
    const std::vector<Frame> frames{
        {},
        {},
        {true},
        {},
        {},
        {true},
        {false,
         [](float pass) {
             Object("Box")->SetLocalEulerAngles({0, 30 + 20 * pass, 0});
         }},
        {},
        {true},
        {false,
         [](float pass) {
             Object("Box")->GetComponent<MeshRenderer>()->SetSharedMesh(pass > 0 ? Mesh::Sphere() : Mesh::Quad());
         }},
        {true},
        // In the second pass the prop goes while the camera moves, and comes back where it stops.
        {true, [](float pass) { Object("Box")->GetComponent<Renderer>()->SetEnabled(pass == 0); }},
        {false, [](float pass) { Object("Box")->GetComponent<Renderer>()->SetEnabled(pass > 0); }},
        {},
        {true},
        {false,
         [](float pass) {
             MaterialOf("Floor")->SetColor("_Color", {0.5f, 0.9f - 0.4f * pass, 0.5f, 1});
         }},
        {true},
        {false,
         [](float pass) {
             MaterialOf("Ball")->SetColor("_OutlineColor", {0.9f, 0.1f + 0.5f * pass, 0.1f, 1});
         }},
        {true},
        {false, [](float pass) { MaterialOf("Ball")->SetFloat("_Rim", 0.9f - 0.6f * pass); }},
        {true},
        // Red is drawn after Green from the first pass on, and Green after Red from the second.
        {false,
         [](float pass) {
             Object(pass > 0 ? "Green" : "Red")->GetComponent<Renderer>()->SetSortingOrder(pass > 0 ? 2 : 1);
         }},
        {},
    };
    for (const int antiAliasing : {0, 8}) {
        Quality::SetAntiAliasing(antiAliasing);
        Object("Box")->GetComponent<Renderer>()->SetEnabled(true);
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            const auto step = static_cast<float>(frame);
            MoveMovers(step);
            if (frames[frame].cameraMoves) {
                Object("Eye")->SetPosition(Object("Eye")->Position() + Vector3(0.1f, 0, 0));
            }
            if (frames[frame].also) {
                frames[frame].also(antiAliasing > 0 ? 1.0f : 0.0f);
            }
            ExpectAsIfDrawnAfresh("smoothed " + std::to_string(antiAliasing) + ", frame " + std::to_string(frame));
        }
    }
}

TEST_F(KeptPictureTest, WhatIsKeptAgainAfterAChangeIsMadeAnewWhereItLiesAsFarAsAnother) {
    // Two squares lie exactly as far, where the one drawn last shows. While one of them changes, the other is kept and
    // drawn before it, which is the one frame that may differ from a fresh one there; once both are kept again, they
    // are drawn in their own order once more.
    LoadScene(R"(
- {name: First, position: [2.5, 2.5, -3], scale: 1.5, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit, _Color: [1, 0, 0], cull: None}]}}}
- {name: Second, position: [2.5, 2.5, -3], scale: 1.5, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit, _Color: [0, 1, 0], cull: None}]}}}
)",
              "Squares");
    for (int frame = 0; frame < 3; ++frame) {
        Capture();
    }
    MaterialOf("First")->SetColor("_Color", {1, 1, 0, 1});
    Capture();
    for (int frame = 0; frame < 2; ++frame) {
        ExpectAsIfDrawnAfresh("kept again, frame " + std::to_string(frame));
    }
}

TEST_F(KeptPictureTest, WhereNothingCanBeKeptWhatMovesIsMadeAnewThereAndWhereItWas) {
    // Only sprites and a see-through ball are drawn, until a prop is shown for a while.
    ShowMovers();
    for (const char* const prop : {"Floor", "Ball", "Box"}) {
        Object(prop)->GetComponent<Renderer>()->SetEnabled(false);
    }
    const std::vector<Change> changes{
        {"nothing else", [] {}},
        {"the camera moves", [] { Object("Eye")->SetPosition(Object("Eye")->Position() + Vector3(0.1f, 0, 0)); }},
        {"it stops", [] {}},
        {"the movers go on", [] {}},
        {"and on", [] {}},
        {"a prop is shown", [] { Object("Box")->GetComponent<Renderer>()->SetEnabled(true); }},
        {"it stays", [] {}},
        {"it is hidden", [] { Object("Box")->GetComponent<Renderer>()->SetEnabled(false); }},
        {"nothing else again", [] {}},
    };
    for (const int antiAliasing : {0, 8}) {
        Quality::SetAntiAliasing(antiAliasing);
        for (std::size_t frame = 0; frame < changes.size(); ++frame) {
            const auto step = static_cast<float>(frame);
            MoveMovers(step);
            changes[frame].make();
            ExpectAsIfDrawnAfresh(std::string(changes[frame].what) + ", smoothed " + std::to_string(antiAliasing));
        }
    }
}

TEST_F(KeptPictureTest, WhereNothingCanBeKeptEveryChangeToWhatIsDrawnShowsInTheNextFrameAndThoseAfter) {
    // Only sprites and a see-through ball are drawn: a frame that draws them as the one before paints nothing anew,
    // and one that draws any of them otherwise paints it anew.
    ShowMovers();
    for (const char* const prop : {"Floor", "Ball", "Box"}) {
        Object(prop)->GetComponent<Renderer>()->SetEnabled(false);
    }
    const auto sprite = [](std::string_view name) { return Object(name)->GetComponent<SpriteRenderer>(); };
    const std::vector<Change> changes{
        {"nothing", [] {}},
        {"the ball's colour changes",
         [] {
             MaterialOf("Ghost")->SetColor("_Color", {0.9f, 0.8f, 0.1f, 1});
         }},
        {"it fades", [] { MaterialOf("Ghost")->SetFloat("_Alpha", 0.25f); }},
        {"it moves",
         [] {
             Object("Ghost")->SetPosition({0.5f, 0.3f, -1});
         }},
        {"it turns",
         [] {
             Object("Ghost")->SetLocalEulerAngles({0, 40, 10});
         }},
        {"a sprite's colour changes",
         [&] {
             sprite("Left")->SetColor({0.2f, 1, 0.4f, 0.7f});
         }},
        {"a sprite moves",
         [] {
             Object("Right")->SetPosition({3, -2.5f, -2});
         }},
        {"their texture is edited", [&] { sprite("Left")->GetSprite()->Picture()->EditPixels().Bytes()[4] = 9; }},
        {"a sprite is hidden", [&] { sprite("Right")->SetEnabled(false); }},
        {"it is shown again", [&] { sprite("Right")->SetEnabled(true); }},
        {"the light turns",
         [] {
             Environment::Current().lightAngles = {10, -80};
         }},
        {"fog rolls in", [] { Environment::Current().fog = {.enabled = true, .start = 5, .end = 20}; }},
        {"the camera moves",
         [] {
             Object("Eye")->SetPosition({0.05f, 1, -10});
         }},
        {"the background changes",
         [] {
             Object("Eye")->GetComponent<Camera>()->SetClearColor({0.3f, 0, 0, 1});
         }},
        {"the window is resized", [] { Screen::Resize(SIDE + 30, SIDE - 20); }},
    };
    ExpectEachChangeAsIfDrawnAfresh(changes);
}

TEST_F(KeptPictureTest, EveryChangeToWhatIsDrawnOverTheKeptMeshesShowsInTheNextFrameAndThoseAfter) {
    // Sprites and a see-through ball stand over the kept props, with a figure of bones among them, which is drawn anew
    // in every frame: a frame that draws them all as the one before paints nothing anew but the figure, and one that
    // draws any of them otherwise paints it anew.
    ShowMovers();
    LoadScene(R"(
- {name: Hip, position: [-1, -1, 2], scale: 1}
- {name: Knee, position: [0.5, -1, 2], scale: 1}
- name: Figure
  components: {SkinnedMeshRenderer: {m_bones: [/Hip, /Knee], m_materials: [{_Color: [0.9, 0.8, 0.1], cull: None}]}}
)",
              "Figure");
    Object("Figure")->GetComponent<SkinnedMeshRenderer>()->SetSharedMesh(
        std::make_shared<Mesh>(Testing::QuadOfTwoBones()));
    const auto sprite = [](std::string_view name) { return Object(name)->GetComponent<SpriteRenderer>(); };
    ExpectEachChangeAsIfDrawnAfresh({
        {"nothing", [] {}},
        {"a sprite's colour changes",
         [&] {
             sprite("Left")->SetColor({0.2f, 1, 0.4f, 0.7f});
         }},
        {"a sprite moves over a prop",
         [] {
             Object("Right")->SetPosition({1.5f, 0, -2});
         }},
        {"the ball fades", [] { MaterialOf("Ghost")->SetFloat("_Alpha", 0.25f); }},
        {"it moves",
         [] {
             Object("Ghost")->SetPosition({-1, 0.2f, -1});
         }},
        {"their texture is edited", [&] { sprite("Left")->GetSprite()->Picture()->EditPixels().Bytes()[4] = 9; }},
        {"a sprite is hidden", [&] { sprite("Right")->SetEnabled(false); }},
        {"it is shown again", [&] { sprite("Right")->SetEnabled(true); }},
        {"a prop under them moves",
         [] {
             Object("Ball")->SetPosition({-1.2f, 0.3f, 0});
         }},
        {"a prop's colour changes",
         [] {
             MaterialOf("Box")->SetColor("_Color", {0.9f, 0.9f, 0.1f, 1});
         }},
        {"the light turns",
         [] {
             Environment::Current().lightAngles = {10, -80};
         }},
    });
}

TEST_F(KeptPictureTest, AnOutlineMovingAtTheSideOfAWideViewIsSmoothedWhereverItReaches) {
    // Off the middle of the view an outline spreads over more pixels than it does in the middle.
    Screen::Resize(2 * SIDE, SIDE);
    Quality::SetAntiAliasing(8);
    Object("Ball")->SetLocalScale(Vector3(0.5f));
    MaterialOf("Ball")->SetFloat("_Outline", 6);
    for (int frame = 0; frame < 8; ++frame) {
        Object("Ball")->SetPosition({7 + 0.3f * static_cast<float>(frame), 0, -2});
        ExpectAsIfDrawnAfresh("frame " + std::to_string(frame));
    }
}

TEST_F(KeptPictureTest, ASkinnedMeshIsMadeAnewWhereverItsTurningBonesCarryIt) {
    // Half of a quad follows each bone; the quad stretches between them and its outline swells around it.
    LoadScene(R"(
- {name: Left, position: [-1, 0, 0], scale: 2}
- {name: Right, position: [1, 0, 0], scale: 2}
- name: Skin
  components: {SkinnedMeshRenderer: {m_bones: [/Left, /Right], m_materials: [{_Color: [0.9, 0.8, 0.1], _Outline: 2, cull: None}]}}
)",
              "Skin");
    Object("Skin")->GetComponent<SkinnedMeshRenderer>()->SetSharedMesh(
        std::make_shared<Mesh>(Testing::QuadOfTwoBones()));
    for (const int antiAliasing : {0, 8}) {
        Quality::SetAntiAliasing(antiAliasing);
        for (int frame = 0; frame < 10; ++frame) {
            const auto step = static_cast<float>(frame);
            Object("Left")->SetLocalEulerAngles({0, 25 * step, 10 * step});
            Object("Right")->SetLocalEulerAngles({15 * step, 0, -30 * step});
            // At the end the right bone is far behind the eye, and the quad crosses the near plane.
            Object("Right")->SetPosition(frame < 8 ? Vector3(1 + 0.5f * step, 0.3f * step, -step) : Vector3(3, 0, -30));
            ExpectAsIfDrawnAfresh("smoothed " + std::to_string(antiAliasing) + ", frame " + std::to_string(frame));
        }
    }
}

TEST_F(KeptPictureTest, ASkinnedMeshWhoseBoneWeightsAddUpToLessThanOneIsMadeAnewWhereverItIsDrawn) {
    // Weights are taken as shares of their sum, so that the corners on the right still follow their bone.
    LoadScene(R"(
- {name: Left, position: [2.5, 2, 0], scale: 2}
- {name: Right, position: [4, 2, 0], scale: 2}
- name: Skin
  components: {SkinnedMeshRenderer: {m_bones: [/Left, /Right], m_materials: [{_Color: [0.9, 0.8, 0.1], cull: None}]}}
)",
              "Skin");
    for (const Vector4 weights : {Vector4(0.5f, 0, 0, 0), Vector4(0)}) {
        Mesh::Data data = Testing::QuadOfTwoBones();
        data.vertices[2].boneWeights = data.vertices[3].boneWeights = weights;
        Object("Skin")->GetComponent<SkinnedMeshRenderer>()->SetSharedMesh(std::make_shared<Mesh>(std::move(data)));
        for (int frame = 0; frame < 6; ++frame) {
            Object("Right")->SetPosition({4 - 0.5f * static_cast<float>(frame), 2.5f - static_cast<float>(frame), 0});
            const std::string what = weights.x > 0 ? "half the weight" : "no weight";
            ExpectAsIfDrawnAfresh(what + ", frame " + std::to_string(frame));
        }
    }
}

TEST_F(KeptPictureTest, EveryChangeToTheOverlaysOrWhatTheyCoverShowsInTheNextFrameAndThoseAfter) {
    Image mark(4, 4);
    std::ranges::fill(mark.Bytes(), 200);
    mark.SavePng(m_content.Path() / "Mark.png");
    m_content.Write("Window.target.yaml", "{width: 16, height: 16}");
    // The pane, which a camera draws into, is made anew in every frame. The note, a mesh, stands beside it until it
    // moves away, so that the rest of the frame is kept and every other change has to be found.
    LoadScene(R"(
- {name: Lens, position: [0, 0, -10], components: {Camera: {m_overlay: true, m_depth: 1, m_fieldOfView: 60, m_cullingMask: [UI]}}}
- name: Badge
  layer: UI
  position: [2, 2, 0]
  components: {SpriteRenderer: {m_sprite: {texture: Mark, pixelsPerUnit: 2}, m_color: [1, 1, 1, 0.6]}}
- {name: Tag, layer: UI, position: [-3, -2, 0], components: {SpriteRenderer: {m_sprite: {texture: Flag, pixelsPerUnit: 6}}}}
- name: Note
  layer: UI
  position: [-1, 2, -1]
  components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit, blend: Transparent, _Alpha: 0.5}]}}
- name: Haze
  layer: UI
  position: [3.5, -3.5, 0]
  components: {SpriteRenderer: {m_sprite: {texture: Mark, pixelsPerUnit: 2}, m_materials: [{shader: Unlit, fog: true}]}}
- {name: Pane, layer: UI, position: [-1, 3, 0], components: {SpriteRenderer: {m_sprite: {texture: Window, pixelsPerUnit: 16}}}}
- name: Watcher
  position: [500, 0, -10]
  components: {Camera: {m_fieldOfView: 60, m_clearColor: [0, 0.6, 0], m_targetTexture: Window}}
- {name: Seen, position: [500, 0, 0], scale: 4, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit}]}}}
)",
              "Overlays");
    Object("Eye")->GetComponent<Camera>()->SetCullingMask(~LayerMask::Named({"UI"}));
    const auto sprite = [](std::string_view name) { return Object(name)->GetComponent<SpriteRenderer>(); };
    const std::vector<Change> changes{
        {"a badge moves",
         [] {
             Object("Badge")->SetPosition({1.5f, 1.5f, 0});
         }},
        {"a badge fades",
         [&] {
             sprite("Badge")->SetColor({1, 1, 1, 0.3f});
         }},
        {"a tag goes", [&] { sprite("Tag")->SetEnabled(false); }},
        {"it comes back", [&] { sprite("Tag")->SetEnabled(true); }},
        {"a note moves clear of the pane",
         [] {
             Object("Note")->SetPosition({-3.5f, 0.5f, -1});
         }},
        {"it fades", [] { MaterialOf("Note")->SetFloat("_Alpha", 0.2f); }},
        {"the tag comes before the badge", [&] { sprite("Tag")->SetSortingOrder(5); }},
        {"an overlay's picture is edited",
         [&] { sprite("Badge")->GetSprite()->Picture()->EditPixels().Bytes()[20] = 0; }},
        {"what a camera draws into an overlay's picture moves",
         [] {
             Object("Seen")->SetPosition({502, 1, 0});
         }},
        {"the prop under the badge moves",
         [] {
             Object("Box")->SetPosition({1.2f, 0.5f, 1});
         }},
        {"the light dims",
         [] {
             Environment::Current().lightColor = {0.5f, 0.4f, 0.3f, 1};
         }},
        {"the overlay's camera moves",
         [] {
             Object("Lens")->SetPosition({0.2f, 0, -10});
         }},
        {"the overlay's camera zooms", [] { Object("Lens")->GetComponent<Camera>()->SetFieldOfView(50); }},
        {"the overlay's camera is switched off", [] { Object("Lens")->GetComponent<Camera>()->SetEnabled(false); }},
        {"it is switched on", [] { Object("Lens")->GetComponent<Camera>()->SetEnabled(true); }},
        {"the picture's camera is switched off", [] { Object("Eye")->GetComponent<Camera>()->SetEnabled(false); }},
        {"fog rolls in over the overlays alone",
         [] { Environment::Current().fog = {.enabled = true, .start = 5, .end = 20}; }},
        {"it is switched on", [] { Object("Eye")->GetComponent<Camera>()->SetEnabled(true); }},
        {"the picture's camera sees nothing but its background",
         [] { Object("Eye")->GetComponent<Camera>()->SetCullingMask(LayerMask{}); }},
        {"a badge moves over the background alone",
         [] {
             Object("Badge")->SetPosition({1, 2, 0});
         }},
        {"the picture's camera sees the stage again",
         [] { Object("Eye")->GetComponent<Camera>()->SetCullingMask(~LayerMask::Named({"UI"})); }},
        {"the window is resized", [] { Screen::Resize(SIDE + 30, SIDE - 20); }},
    };
    for (const int antiAliasing : {0, 8}) {
        Quality::SetAntiAliasing(antiAliasing);
        for (const Change& change : changes) {
            for (int frame = 0; frame < 3; ++frame) {
                Capture();
            }
            change.make();
            for (int frame = 0; frame < 3; ++frame) {
                ExpectAsIfDrawnAfresh(std::string(change.what) + ", smoothed " + std::to_string(antiAliasing) +
                                      ", frame " + std::to_string(frame));
            }
        }
    }
}

TEST_F(KeptPictureTest, WhatIsBlurredOutOfFocusIsWorkedOutAnewWhereverItsPicturesChanged) {
    // Large enough that what moves leaves most of the picture as it was, and is blurred only in part.
    Screen::Resize(4 * SIDE, 3 * SIDE);
    Quality::SetAntiAliasing(8);
    const auto lens = Object("Eye")->AddComponent<DepthOfField>();
    // What is a few units beyond the focus is blurred as far as it can be.
    lens->SetFocusDistance(6);
    lens->SetFocalLength(100);
    lens->SetAperture(1);
    Object("Ball")->SetLocalScale(Vector3(0.8f));
    const std::vector<Change> changes{
        {"nothing", [] {}},
        {"a prop in focus moves",
         [] {
             Object("Ball")->SetPosition({-1.2f, 0.1f, -4});
         }},
        {"a prop out of focus moves",
         [] {
             Object("Box")->SetPosition({1.8f, 0.2f, 6});
         }},
        {"a colour changes",
         [] {
             MaterialOf("Box")->SetColor("_Color", {0.9f, 0.9f, 0.1f, 1});
         }},
        {"the focus moves", [lens] { lens->SetFocusDistance(9); }},
        {"the aperture opens", [lens] { lens->SetAperture(0.7f); }},
        {"the camera sees further", [] { Object("Eye")->GetComponent<Camera>()->SetFarClip(200); }},
        {"the camera moves",
         [] {
             Object("Eye")->SetPosition({0.05f, 1, -10});
         }},
        {"the lens is taken off", [lens] { lens->SetEnabled(false); }},
        {"what it saw then changes",
         [] {
             Object("Box")->SetPosition({1.5f, 0, 1});
         }},
        {"it is put back on", [lens] { lens->SetEnabled(true); }},
        {"edges go unsmoothed", [] { Quality::SetAntiAliasing(0); }},
        {"they are smoothed again", [] { Quality::SetAntiAliasing(8); }},
        {"the window is resized", [] { Screen::Resize(4 * SIDE + 30, 3 * SIDE - 20); }},
    };
    for (const Change& change : changes) {
        for (int frame = 0; frame < 3; ++frame) {
            Capture();
        }
        change.make();
        for (int frame = 0; frame < 3; ++frame) {
            ExpectAsIfDrawnAfresh(std::string(change.what) + ", frame " + std::to_string(frame));
        }
    }
    // A figure moving every frame, near and far, in focus and out of it, and into the side of the picture, under an
    // overlay that must be painted again wherever the blur is made anew.
    ShowVeil();
    // A renderer that draws afresh in between changes what this one compares the overlay with, so each frame looked
    // at follows one of this renderer's own.
    for (int frame = 0; frame < 24; ++frame) {
        const auto step = static_cast<float>(frame) / 2;
        Object("Ball")->SetPosition({-2 + 0.5f * step, 0, -4 + 1.5f * step});
        if (frame % 2 == 0) {
            Capture();
            continue;
        }
        ExpectAsIfDrawnAfresh("moving, frame " + std::to_string(frame));
    }
    // The view changes all over, and the figure then moves on under the same lens: the sharp picture kept from before
    // the view changed, around what moves, is of no use any more, smoothed or not.
    for (const int antiAliasing : {8, 0}) {
        Quality::SetAntiAliasing(antiAliasing);
        Object("Eye")->SetPosition({antiAliasing > 1 ? 0.1f : 0.15f, 1, -10});
        for (int frame = 0; frame < 8; ++frame) {
            const auto step = static_cast<float>(frame) / 2;
            Object("Ball")->SetPosition({1 - 0.5f * step, 0, 2 - 1.5f * step});
            if (frame % 2 == 0) {
                Capture();
                continue;
            }
            ExpectAsIfDrawnAfresh("moving once the view has changed, smoothed " + std::to_string(antiAliasing) +
                                  ", frame " + std::to_string(frame));
        }
    }
}

TEST_F(KeptPictureTest, TheWindowShowsEveryFrameAsItIsCapturedToALevel) {
    // A frame that can have changed all over is made straight in the window, and so is the next if it paints the whole
    // picture anew; smoothing may then round a few colours a level apart from a picture in memory. The frame after them
    // makes the kept frame whole again, and those after it make it anew in part. The window is painted over before
    // each frame, as its next buffer may hold anything, and each move of the ball takes it clear of where it was, so
    // that a kept frame left behind would show it twice. Smoothed edges, a blur and an overlay that fades all colour
    // pixels of their own.
    ShowVeil();
    ShowMovers();
    Quality::SetAntiAliasing(8);
    const auto lens = Object("Eye")->AddComponent<DepthOfField>();
    lens->SetFocusDistance(6);
    lens->SetFocalLength(100);
    lens->SetAperture(1);
    // The ball's moves change what is kept, or, one after another, are drawn over it, as the movers are.
    enum class Moving { Ball, Movers, Nothing };
    constexpr std::array moving{Moving::Ball, Moving::Nothing, Moving::Nothing, Moving::Movers, Moving::Movers,
                                Moving::Ball, Moving::Ball,    Moving::Nothing, Moving::Movers, Moving::Nothing};
    // Rounding touches a few smoothed pixels: fewer bytes than a row has pixels.
    constexpr int FEW_BYTES = SIDE;
    FrameRenderer shown;
    for (const bool defocused : {false, true}) {
        lens->SetEnabled(defocused);
        float place = -5.8f;
        float step = 0;
        for (std::size_t frame = 0; frame < moving.size(); ++frame) {
            place += moving[frame] == Moving::Ball ? 2.8f : 0;
            step += moving[frame] == Moving::Movers ? 1 : 0;
            Object("Ball")->SetPosition({place, 0, 0});
            MoveMovers(step);
            Gl::Clear({0, Gl::Size(SIDE)}, GL_COLOR_BUFFER_BIT, Colors::MAGENTA);
            shown.Draw();
            Image window(SIDE, SIDE);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glReadPixels(0, 0, SIDE, SIDE, GL_RGBA, GL_UNSIGNED_BYTE, window.Bytes().data());
            window.FlipVertically();
            const Image captured = FrameRenderer().Capture();
            int furthest = 0;
            int differing = 0;
            for (std::size_t byte = 0; byte < captured.Bytes().size(); ++byte) {
                const int apart = std::abs(window.Bytes()[byte] - captured.Bytes()[byte]);
                furthest = std::max(furthest, apart);
                differing += apart > 0 ? 1 : 0;
            }
            EXPECT_LE(furthest, 1) << "defocused " << defocused << ", frame " << frame;
            EXPECT_LE(differing, FEW_BYTES) << "defocused " << defocused << ", frame " << frame;
        }
    }
}

TEST_F(KeptPictureTest, WhileNothingIsKeptTheCallersSpareIsTheRoomForWhatIsSavedAsideUntilNothingCouldBe) {
    // While the view moves nothing is kept and the picture is given whole, so that the caller does not need its spare
    // target then: it becomes the room where what is drawn over the kept meshes is saved aside once the view stops,
    // rather than that room being made anew then, and goes back once nothing that could be kept is drawn.
    Gl::Resources resources;
    Gl::Painter painter(resources);
    Gl::KeptPicture kept;
    Camera& eye = *Object("Eye")->GetComponent<Camera>();
    std::optional<Gl::Target> spare{std::in_place, Gl::Size(SIDE)};
    const auto paint = [&] {
        kept.Paint(painter, DrawList(eye), Environment::Current(), Colors::BLACK, Gl::Size(SIDE), &spare);
    };
    paint();
    EXPECT_FALSE(spare) << "taken in the first frame, which keeps nothing";
    paint();
    spare.emplace(Gl::Size(SIDE));
    Object("Eye")->SetPosition({0.5f, 1, -10});
    paint();
    EXPECT_FALSE(spare) << "let go as the view moves, where the room is held already";
    paint();
    eye.SetCullingMask(LayerMask{});
    paint();
    EXPECT_TRUE(spare) << "given back once nothing that could be kept is drawn";
}

TEST_F(KeptPictureTest, TheTexturesOfWhatIsKeptStayOnTheGpuForAsLongAsItIsKept) {
    // Were they dropped as unseen, the next picture drawn anew would decode them all again at once.
    Gl::Resources resources;
    Gl::Painter painter(resources);
    Gl::KeptPicture kept;
    const Camera& eye = *Object("Eye")->GetComponent<Camera>();
    for (int second = 0; second < 2 * Gl::Resources::UNSEEN_SECONDS; ++second) {
        kept.Paint(painter, DrawList(eye), Environment::Current(), Colors::BLACK, Gl::Size(SIDE));
        StepSeconds(1);
        resources.Sweep();
    }
    EXPECT_EQ(resources.TextureCopies(), 1);
}

} // namespace
} // namespace Engine
