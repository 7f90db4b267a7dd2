/*
 * Draws small scenes into a square picture and checks the colours and the number of pixels that
 * come out. Each test adds its scene to the rig's camera, captures a picture, then often changes
 * one property and captures again, so that the difference shows what the property does. Positions
 * are given in units of the plane z = 0 and turned into pixels by one helper. Batches that no
 * component would produce are fed in through a drawable made for the tests.
 */
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/depth_of_field.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/sprite_renderer.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using namespace Colors;
using Testing::ColorNear;
using Testing::CountPixels;

constexpr int SIDE = 200;
constexpr int MIDDLE = SIDE / 2;

/// Draws whatever batches the test gives it.
class Sketch : public Drawable {
public:
    void Add(Vector2 min, Vector2 max, const Color& color, const Batch& batch) {
        // The new pair is built in place with empty triangles, and the rectangle goes into those,
        // so each call keeps a part of its own with its own batch.
        m_parts.emplace_back(Triangles(), batch).first.AddRectangle(min, max, color);
    }
    void Draw(DrawList& list) override {
        for (const auto& part : m_parts) {
            list.Add(part.first, part.second);
        }
    }

private:
    std::vector<std::pair<Triangles, Batch>> m_parts;
};

/// The camera looks at the origin from 10 units away, where one unit covers 10 pixels. Its background is blue.
class FrameRendererTest : public Testing::PictureTest {
protected:
    FrameRendererTest() {
        Screen::Resize(SIDE, SIDE);
        LoadScene(R"(
- name: Eye
  position: [0, 0, -10]
  components: {Camera: {m_fieldOfView: 90, m_clearColor: [0, 0, 1], m_cullingMask: {except: [UI]}}}
)",
                  "Rig");
    }

    template <class T>
    static Ref<T> Find(std::string_view name) {
        return Scenes::FindObject(name)->GetComponent<T>();
    }

    /// What is seen at a place in the plane z = 0.
    static Color At(const Image& picture, float x, float y) {
        // World y goes up while picture rows go down, hence the minus: (-2, 2) is read at pixel
        // (80, 80).
        return picture.Pixel(MIDDLE + RoundToInt(x * 10), MIDDLE - RoundToInt(y * 10));
    }

    /// Square, with one colour in its top left quarter and another elsewhere.
    void WritePicture(const std::string& name, const Color& corner, const Color& rest) {
        constexpr int PIXELS = 20;
        Image image(PIXELS, PIXELS);
        auto byte = image.Bytes().begin();
        for (int index = 0; index < PIXELS * PIXELS; ++index) {
            // The index runs row by row from the top, so the remainder is the column and the
            // quotient the row. The corner takes the first 10 of 20 in both.
            const Color& color = index % PIXELS < PIXELS / 2 && index / PIXELS < PIXELS / 2 ? corner : rest;
            for (const float channel : {color.r, color.g, color.b, color.a}) {
                *byte++ = static_cast<std::uint8_t>(channel * 255);
            }
        }
        image.SavePng(m_content.Path() / (name + ".png"));
    }
};

TEST_F(FrameRendererTest, ShowsTheFrontOfATexturedQuadUprightAndMirrorsItUnderANegativeScale) {
    WritePicture("Flag", RED, GREEN);
    LoadScene(
        "- {name: Quad, scale: 8, components: {MeshRenderer: {m_mesh: Quad, "
        "m_materials: [{shader: Unlit, _MainTex: Flag}]}}}");
    const Ref<GameObject> quad = Scenes::FindObject("Quad");
    const Image plain = Capture();
    EXPECT_THAT(At(plain, -2, 2), ColorNear(RED));
    EXPECT_THAT(At(plain, -2, -2), ColorNear(GREEN));
    // A scale of 8 covers 80 pixels each way, and everything around it is background.
    EXPECT_EQ(CountPixels(plain, ColorNear(BLUE)), SIDE * SIDE - 80 * 80);

    quad->SetLocalScale({-8, 8, 8});
    EXPECT_THAT(At(Capture(), 2, 2), ColorNear(RED));

    // Turned half round, the quad shows only its back, which is not drawn, even with the mirroring
    // scale still set.
    quad->SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(CountPixels(Capture(), ColorNear(BLUE)), SIDE * SIDE);
}

TEST_F(FrameRendererTest, ToonShadingTakesTheLightAndAmbientColoursOfTheActiveScene) {
    const Ref<Scene> stage = LoadScene(R"(
- name: Ball
  scale: 10
  components:
    MeshRenderer: {m_mesh: Sphere, m_materials: [{_Color: [0.75, 0.75, 0.75], _Rim: 0}]}
    Environment: {m_lightAngles: [0, 90], m_lightColor: [1, 1, 0], m_ambientColor: [0, 0.4, 0.4]}
)");
    // The scene's own ambient colour has no red, so red on this side shows that its environment is
    // not in use yet.
    EXPECT_GT(At(Capture(), 3, 0).r, 0.4f) << "daylight, while the scene is not the active one";

    Scenes::SetActive(stage);
    // A mirrored ball must still be lit from the same side of the world, so both scales expect the
    // same colours.
    for (const float mirror : {1.0f, -1.0f}) {
        Scenes::FindObject("Ball")->SetLocalScale({10 * mirror, 10, 10});
        const Image picture = Capture();
        // The light travels along +x and reaches the left side: 0.75 * (1, 1, 0). The right side
        // gets the ambient colour alone, 0.75 * (0, 0.4, 0.4).
        EXPECT_THAT(At(picture, -3, 0), ColorNear({0.75f, 0.75f, 0}));
        EXPECT_THAT(At(picture, 3, 0), ColorNear({0, 0.3f, 0.3f}));
    }
}

TEST_F(FrameRendererTest, AnOutlineRingsTheModelAndDithersAwayWithIt) {
    LoadScene(
        "- {name: Ball, scale: 8, components: {MeshRenderer: {m_mesh: Sphere, "
        "m_materials: [{_Color: [0, 1, 0], _Rim: 0, _OutlineColor: [1, 0, 0]}]}}}");
    const auto material = Find<Renderer>("Ball")->OwnMaterial();
    // Green tells the ball from both the red outline and the blue background, in its lit part and
    // its shaded one.
    const auto isBall = testing::Field(&Color::g, testing::Gt(0.3f));
    const int ball = CountPixels(Capture(), isBall);
    EXPECT_EQ(CountPixels(Capture(), ColorNear(RED)), 0);

    material->SetFloat("_Outline", 1);
    const Image outlined = Capture();
    const int ring = CountPixels(outlined, ColorNear(RED));
    EXPECT_EQ(CountPixels(outlined, isBall), ball);
    // Seen from 10 units away, a sphere of radius 4 reaches to about 4.36 in this plane, so 4.55
    // is in the ring and 5.2 beyond it.
    EXPECT_THAT(At(outlined, 4.55f, 0), ColorNear(RED));
    EXPECT_THAT(At(outlined, 5.2f, 0), ColorNear(BLUE));

    for (const float alpha : {0.75f, 0.25f, 0.0f}) {
        material->SetFloat("_Alpha", alpha);
        const Image faded = Capture();
        // Fading leaves out pixels and does not blend them: at 0.75 about three quarters of them
        // remain, still in a colour that counts.
        EXPECT_NEAR(CountPixels(faded, isBall), ball * alpha, ball * 0.02);
        EXPECT_NEAR(CountPixels(faded, ColorNear(RED)), ring * alpha, ring * 0.05);
    }
}

TEST_F(FrameRendererTest, FogThickensWithDistanceOnWhatDoesNotOptOut) {
    LoadScene(R"(
- {name: Near, position: [-5, 0, 0], components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit}]}}}
- {name: Far, position: [0, 0, 30], scale: 4, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit}]}}}
- name: Clear
  position: [5, 0, 0]
  components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit, fog: false}]}}
)");
    Environment::Current().fog = {.enabled = true, .color = RED, .start = 5, .end = 25};
    const Image picture = Capture();
    // At a depth of 10 the fog is (10 - 5) / (25 - 5) = 0.25, so white keeps 0.75 of its green and
    // blue. The far quad, at a depth of 40, is past the end and wholly red.
    EXPECT_THAT(At(picture, -5, 0), ColorNear({1, 0.75f, 0.75f}));
    EXPECT_THAT(At(picture, 0, 0), ColorNear(RED));
    EXPECT_THAT(At(picture, 5, 0), ColorNear(WHITE));

    Environment::Current().fog.enabled = false;
    EXPECT_THAT(At(Capture(), 0, 0), ColorNear(WHITE));
}

TEST_F(FrameRendererTest, BonesAndBlendShapesMoveTheirVerticesEvenIntoViewFromOutside) {
    Mesh::Data data = Testing::QuadOfTwoBones();
    data.blendShapes = {{"tall", {{1, {0, 8, 0}}, {2, {0, 8, 0}}}}};
    LoadScene(R"(
- {name: Left}
- {name: Right, position: [4, 0, 0]}
- name: Skin
  position: [500, 0, 0]
  components: {SkinnedMeshRenderer: {m_bones: [/Left, /Right], m_materials: [{shader: Unlit}]}}
)");
    const auto skin = Find<SkinnedMeshRenderer>("Skin");
    skin->SetSharedMesh(std::make_shared<Mesh>(data));
    // The bones alone place the vertices: the quad spans 5 units by 1 around them, although the
    // renderer's own object is far outside the view.
    EXPECT_EQ(CountPixels(Capture(), ColorNear(WHITE)), 50 * 10);

    for (const int weight : {50, 25, 0}) {
        skin->SetBlendShapeWeight(0, static_cast<float>(weight));
        // The weight is a percentage of the shape's 8 units. At 50 the quad grows by 4 units, or
        // 40 pixels, to 50 by 50.
        EXPECT_EQ(CountPixels(Capture(), ColorNear(WHITE)), 50 * (10 + 80 * weight / 100));
    }

    Scenes::FindObject("Right")->Destroy();
    Step();
    // The vertices of the lost bone go to the renderer's object at x = 500, so the quad now
    // stretches past the right edge of the picture.
    EXPECT_THAT(At(Capture(), 9, 0), ColorNear(WHITE)) << "the renderer's object stands in for the lost bone";
}

TEST_F(FrameRendererTest, DepthOfFieldBlursOnlyWhatIsOutOfFocus) {
    LoadScene(R"(
- {name: Near, position: [-5, 0, 0], scale: 4, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit}]}}}
- {name: Wall, position: [-5, 0, 0.1], scale: 8, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit, _Color: "#000"}]}}}
- {name: Far, position: [50, 0, 90], scale: 40, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit}]}}}
)");
    const auto lens = Scenes::FindObject("Eye")->AddComponent<DepthOfField>();
    lens->SetFocalLength(150);
    lens->SetAperture(1.4f);
    // Both quads reach 2 units to each side as seen in this plane, so this looks just past the
    // edge. Neither the black wall nor the blue background has any red, so red there must have
    // spread from the quad.
    const auto blurredBeside = [this](float x) { return At(Capture(), x + 2.1f, 0).r > 0.1f; };

    lens->SetFocusDistance(10);
    EXPECT_FALSE(blurredBeside(-5));
    EXPECT_TRUE(blurredBeside(5));

    // The focus is now at the far quad's depth, which puts the near one, at 10, out of focus.
    lens->SetFocusDistance(100);
    EXPECT_TRUE(blurredBeside(-5));

    lens->SetEnabled(false);
    EXPECT_FALSE(blurredBeside(-5));
}

TEST_F(FrameRendererTest, AntiAliasingSoftensSlantedEdgesAndRenderScaleKeepsTheFraming) {
    LoadScene(
        "- {name: Quad, scale: 10, rotation: [0, 0, 20], components: {MeshRenderer: {m_mesh: Quad, "
        "m_materials: [{shader: Unlit}]}}}");
    // Red is 1 on the quad and 0 on the background, so values between them mark softened edge
    // pixels.
    const auto isBetween = testing::Field(&Color::r, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));
    const auto isQuad = testing::Field(&Color::r, testing::Gt(0.5f));
    EXPECT_EQ(CountPixels(Capture(), isBetween), 0);

    // This is far more samples than graphics drivers offer, so the setting has to cope with a
    // request it cannot meet in full.
    Quality::SetAntiAliasing(1000);
    EXPECT_GT(CountPixels(Capture(), isBetween), 200);

    // Switched off again, so that the soft edges below come from enlarging the small picture
    // alone.
    Quality::SetAntiAliasing(0);
    Quality::SetRenderScale(0.25f);
    const Image coarse = Capture();
    EXPECT_GT(CountPixels(coarse, isBetween), 800);
    // The quad keeps its area of 100 by 100 pixels, which shows that the smaller picture still
    // fills the whole frame.
    EXPECT_NEAR(CountPixels(coarse, isQuad), 100 * 100, 200);
}

TEST_F(FrameRendererTest, AnOverlayCameraDrawsItsOwnLayersOverWhateverIsNearer) {
    LoadScene(R"(
- {name: Overlay, position: [0, 0, -10], components: {Camera: {m_overlay: true, m_depth: 1, m_fieldOfView: 90, m_cullingMask: [UI]}}}
- {name: Wall, position: [0, 0, -5], scale: 4, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit}]}}}
- {name: Panel, layer: UI, scale: 2, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit, _Color: "#F00"}]}}}
)");
    // The wall is nearer than the panel and covers 4 units to each side in this plane. The panel
    // still shows, as the overlay is drawn later and does not test against the wall's depth.
    const Image picture = Capture();
    EXPECT_THAT(At(picture, 0, 0), ColorNear(RED));
    EXPECT_THAT(At(picture, 3, 0), ColorNear(WHITE));

    // Drawn before the eye's picture, the panel is painted over.
    Find<Camera>("Overlay")->SetDepth(-1);
    EXPECT_THAT(At(Capture(), 0, 0), ColorNear(WHITE));

    Find<Camera>("Eye")->SetEnabled(false);
    // With no camera beneath it the overlay starts from black, not from the eye's blue.
    EXPECT_THAT(At(Capture(), 3, 0), ColorNear(BLACK));
}

TEST_F(FrameRendererTest, ARenderTextureShowsWhatItsCameraSeesUpright) {
    m_content.Write("Mirror.target.yaml", "{width: 64, height: 64}");
    LoadScene(R"(
- {name: Glass, scale: 10, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit, _MainTex: Mirror}]}}}
- name: Watcher
  position: [500, 0, -10]
  components: {Camera: {m_depth: 5, m_fieldOfView: 90, m_clearColor: "#0F0", m_targetTexture: Mirror}}
- {name: Seen, position: [495, 5, 0], scale: 6, components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit}]}}}
)");
    const Image picture = Capture();
    // The watcher sees 10 units to each side and the glass shows that at half size, so the quad at
    // (-5, 5) from its centre appears at (-2.5, 2.5). Upside down, the two checks would swap
    // colours.
    EXPECT_THAT(At(picture, -2.5f, 2.5f), ColorNear(WHITE));
    EXPECT_THAT(At(picture, -2.5f, -2.5f), ColorNear(GREEN));
    EXPECT_THAT(At(picture, 7, 0), ColorNear(BLUE));
}

TEST_F(FrameRendererTest, BlendedThingsGoBySortingOrderAndThenFromFarToNear) {
    WritePicture("White", WHITE, WHITE);
    LoadScene(R"(
- {name: Front, position: [0, 0, -1], scale: 20, components: {SpriteRenderer: {m_sprite: White, m_color: [1, 0, 0, 0.5]}}}
- name: Back
  scale: 10
  components: {MeshRenderer: {m_mesh: Quad, m_materials: [{shader: Unlit, blend: Transparent, _Color: "#0F0", _Alpha: 0.5}]}}
)");
    // Green goes over blue first, giving (0, 0.5, 0.5), then the nearer red halves that and adds
    // its own 0.5.
    EXPECT_THAT(At(Capture(), 0, 0), ColorNear({0.5f, 0.25f, 0.25f}));

    const auto back = Find<Renderer>("Back");
    back->SetSortingOrder(1);
    // The higher order puts green last in spite of its distance: (0.5, 0, 0.5) is halved and gains
    // 0.5 of green.
    EXPECT_THAT(At(Capture(), 0, 0), ColorNear({0.25f, 0.5f, 0.25f}));

    back->OwnMaterial()->Settings().blend = Blend::Additive;
    // Additive blending leaves what is beneath at full strength, so (0.5, 0, 0.5) only gains the
    // green.
    EXPECT_THAT(At(Capture(), 0, 0), ColorNear({0.5f, 0.5f, 0.5f}));
}

TEST_F(FrameRendererTest, ASpriteHangsFromItsPivotAndKeepsItsBorderWhenResized) {
    WritePicture("Flag", RED, GREEN);
    LoadScene(
        "- {name: Flag, components: {SpriteRenderer: {m_sprite: "
        "{texture: Flag, pivot: [0, 1], pixelsPerUnit: 5, border: [12, 0, 0, 12]}}}}");
    const Image natural = Capture();
    EXPECT_THAT(At(natural, 1, -1), ColorNear(RED));
    // The 20 pixels of the texture at 5 per unit make 4 units, or 40 pixels on screen, right of
    // and below the pivot at the origin.
    EXPECT_EQ(CountPixels(natural, ColorNear(BLUE)), SIDE * SIDE - 40 * 40);

    Find<SpriteRenderer>("Flag")->SetSize({9, 8});
    const Image stretched = Capture();
    // The red corner is 10 texture pixels wide and lies wholly within the 12 of the border, so
    // resizing must not stretch it.
    EXPECT_EQ(CountPixels(stretched, ColorNear(RED)), CountPixels(natural, ColorNear(RED)));
    EXPECT_EQ(CountPixels(stretched, ColorNear(BLUE)), SIDE * SIDE - 90 * 80);
}

TEST_F(FrameRendererTest, ALineTapersAndChangesColourAlongItsPoints) {
    LoadScene(R"(
- name: Line
  rotation: [0, 90, 0]
  components:
    LineRenderer: {m_positions: [[0, 0, -8], [0, 0, 8]], m_startWidth: 4, m_endWidth: 1, m_startColor: "#F00", m_endColor: "#0F0"}
)");
    const Image picture = Capture();
    // The object's turn lays its local z along world x, so the line runs from -8 to 8. This close
    // to its start it is nearly 2 units wide to each side, but only about 0.5 near its end.
    EXPECT_THAT(At(picture, -7.8f, 1.5f), ColorNear(RED, 0.05f));
    EXPECT_THAT(At(picture, 7.8f, 0), ColorNear(GREEN, 0.05f));
    EXPECT_THAT(At(picture, 7.8f, 1.5f), ColorNear(BLUE));
}

TEST_F(FrameRendererTest, BatchesAreClippedDepthTestedAndMergedInTheOrderGiven) {
    LoadScene(
        "- {name: Post, position: [0, 0, -1], components: {MeshRenderer: {m_mesh: Quad, "
        "m_materials: [{shader: Unlit}]}}}");
    const auto sketch = GameObject::Create("Sketch")->AddComponent<Sketch>();
    Batch clipped;
    // The matrix takes a world position into the clip's own space, here x - 1, so the clip lets
    // through x from -3 to 5 and y from -1 to 1.
    clipped.clip = {Compose({-1, 0, 0}, NO_ROTATION, Vector3(1)), {-4, -1}, {4, 1}};
    sketch->Add(Vector2(-9), Vector2(9), GREEN, clipped);
    sketch->Add({2, -9}, Vector2(9), RED, clipped);
    const Image picture = Capture();
    // Red begins at x = 2 and is cut at 5, which leaves 3 units by 2. It lies over the green
    // because it was added later.
    EXPECT_EQ(CountPixels(picture, ColorNear(RED)), 30 * 20);
    EXPECT_THAT(At(picture, 0, 0), ColorNear(WHITE));
    // One item is the post; the two rectangles share the same batch and become the other.
    EXPECT_EQ(DrawList(*Find<Camera>("Eye")).Items().size(), 2);

    Batch onTop;
    onTop.depthTest = false;
    sketch->Add(Vector2(-1), Vector2(1), BLACK, onTop);
    EXPECT_THAT(At(Capture(), 0, 0), ColorNear(BLACK));
}

TEST_F(FrameRendererTest, ADistanceFieldStaysSharpWhenEnlargedAndFollowsEditsOfItsTexture) {
    // A new alpha picture holds zeros, which is outside the shape everywhere, so nothing of the
    // rectangle is drawn at first.
    const auto field = std::make_shared<Texture>(Image(2, 1, PixelFormat::Alpha));
    Batch batch;
    batch.texture = field;
    batch.distanceField = DistanceField{.outlineWidth = 0.25f, .outlineColor = RED};
    GameObject::Create("Sketch")->AddComponent<Sketch>()->Add(Vector2(-8), Vector2(8), WHITE, batch);
    EXPECT_EQ(CountPixels(Capture(), ColorNear(BLUE)), SIDE * SIDE);

    field->EditPixels().Bytes()[1] = 255;
    const Image picture = Capture();
    // The texel centres lie at x = -4 and 4, and the value rises evenly between them: 0.525 here,
    // past the edge at 0.5. At -0.2 it is 0.475, within the outline's 0.25 below the edge, and at
    // -2.2 it is 0.225, outside both.
    EXPECT_THAT(At(picture, 0.2f, 0), ColorNear(WHITE));
    EXPECT_THAT(At(picture, -0.2f, 0), ColorNear(RED));
    EXPECT_THAT(At(picture, -2.2f, 0), ColorNear(BLUE));
}

} // namespace
} // namespace Engine
