// Depth of field keeps what it worked out from frame to frame and works anew only where its pictures changed. Wherever
// they change, and however little, what it paints must be what it would have painted having kept nothing, to the byte.

#include "engine/render/gl/filters.h"

#include <random>

#include "engine/render/camera.h"
#include "engine/render/depth_of_field.h"
#include "support/picture_test.h"

namespace Engine::Gl {
namespace {

/// Blur is worked out on a smaller picture, which this does not divide evenly.
const Size SIZE(400, 300);

struct Change {
    const char* what;
    std::vector<PixelBox> boxes;
    float focus = 2;
};

class FiltersTest : public Testing::PictureTest {
protected:
    FiltersTest() {
        LoadScene(R"(
- name: Eye
  components:
    Camera: {m_nearClip: 0.3, m_farClip: 100}
    DepthOfField: {m_focusDistance: 2, m_aperture: 1, m_focalLength: 100}
)");
        const Ref<GameObject> eye = Scenes::FindObject("Eye");
        m_camera = eye->GetComponent<Camera>();
        m_lens = eye->GetComponent<DepthOfField>();
        // Patches of every colour at every depth, so that pixels are blurred as far as any can be, or not at all.
        for (int patch = 0; patch < 300; ++patch) {
            const Size min(m_random() % SIZE.x, m_random() % SIZE.y);
            Repaint({min, min + Size(4 + m_random() % 40, 4 + m_random() % 40)});
        }
    }

    /// Paints the box of the picture one colour at one depth, both new.
    void Repaint(const PixelBox& box) {
        std::uniform_real_distribution<float> share;
        m_picture.View().Bind();
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
        glDepthMask(GL_TRUE);
        glClearColor(share(m_random), share(m_random), share(m_random), 1);
        // Half of them in focus, where the depth buffer's value is that at which the radius is none.
        const float atNear = 1 - m_lens->FocusDistance() / m_camera->NearClip();
        const float atFar = 1 - m_lens->FocusDistance() / m_camera->FarClip();
        glClearDepthf(m_random() % 2 == 0 ? share(m_random) : atNear / (atNear - atFar));
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    static std::vector<std::uint8_t> Read(const Target& target) {
        std::vector<std::uint8_t> bytes(4 * static_cast<std::size_t>(SIZE.x * SIZE.y));
        target.View().Bind();
        glReadPixels(0, 0, SIZE.x, SIZE.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        return bytes;
    }

    /// What the filters paint over the picture having kept nothing.
    std::vector<std::uint8_t> Afresh() {
        Blit(m_picture.View(), m_fresh.View());
        m_afresh.Defocus(m_picture, *m_camera, *m_lens, m_afreshRoom, m_fresh.View());
        return Read(m_fresh);
    }

    std::minstd_rand m_random{7};
    Filters m_afresh;
    Filters::KeptDefocus m_afreshRoom;
    Ref<Camera> m_camera;
    Ref<DepthOfField> m_lens;
    Target m_picture{SIZE};
    Target m_output{SIZE};
    Target m_fresh{SIZE};
};

TEST_F(FiltersTest, DefocusKeptFromFrameToFrameIsWhatItIsAfreshWhereverThePictureChanges) {
    const std::vector<Change> changes{
        {"nothing", {}},
        {"a patch in the middle", {{{180, 130}, {200, 150}}}},
        {"one pixel", {{{91, 211}, {92, 212}}}},
        {"a thin line", {{{0, 77}, {SIZE.x, 78}}}},
        {"a corner", {{{0, 0}, {7, 5}}}},
        {"the far corner", {{SIZE - 3, SIZE}}},
        {"two patches far apart", {{{20, 250}, {40, 260}}, {{330, 40}, {345, 70}}}},
        {"two that overlap once grown", {{{100, 100}, {110, 110}}, {{113, 104}, {120, 118}}}},
        {"the focus moves", {}, 5},
        {"and a patch changes with it", {{{250, 20}, {260, 40}}}, 7},
        {"most of the picture", {{{10, 10}, {390, 290}}}},
        {"then a patch again", {{{60, 190}, {75, 199}}}},
    };
    Filters filters;
    Filters::KeptDefocus kept;
    for (const Change& change : changes) {
        m_lens->SetFocusDistance(change.focus);
        for (const PixelBox& box : change.boxes) {
            Repaint(box);
        }
        // The next frame changes nothing.
        // Unsmoothed, so that the boxes are exactly what changed.
        for (const std::vector<PixelBox>& changed : {change.boxes, std::vector<PixelBox>()}) {
            filters.Defocus(m_picture, changed, false, *m_camera, *m_lens, kept, m_output.View());
            const std::vector<std::uint8_t> drawn = Read(m_output);
            EXPECT_TRUE(drawn == Afresh()) << change.what << (changed.empty() ? ", the frame after" : "");
        }
    }
}

TEST_F(FiltersTest, SmoothingLeavesAPictureOfOneColourAsItIsAndSoftensOneOfPatches) {
    Filters filters;
    const auto smoothed = [&] {
        Blit(m_picture.View(), m_output.View());
        filters.SmoothEdges(m_picture, m_output.View());
        return Read(m_output);
    };
    EXPECT_FALSE(smoothed() == Read(m_picture)) << "patches";
    for (const Color& colour : {Colors::BLACK, Colors::WHITE, Color(0.1f, 0.7f, 0.35f, 1), Color(0.5f, 0.5f, 1, 1)}) {
        Clear(m_picture.View(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, colour);
        EXPECT_TRUE(smoothed() == Read(m_picture)) << colour.r << " " << colour.g << " " << colour.b;
    }
}

} // namespace
} // namespace Engine::Gl
