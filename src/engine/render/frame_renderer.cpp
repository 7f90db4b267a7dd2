#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/services.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/depth_of_field.h"
#include "engine/render/gl/filters.h"
#include "engine/render/gl/kept_picture.h"
#include "engine/render/gl/overlay_changes.h"
#include "engine/render/gl/painter.h"
#include "engine/render/quality.h"
#include "engine/render/scenery.h"

namespace Engine {
namespace {

constexpr float LEAST_RENDER_SCALE = 0.1f;
constexpr float GREATEST_RENDER_SCALE = 2;
constexpr std::array<std::string_view, 2> SOFTWARE_RASTERISERS{"llvmpipe", "softpipe"};

/// What the graphics device can do at a playable speed.
struct Limits {
    int samples = 0;
    int sidePixels = 0;
    float renderScale = 1;
};

Limits MeasureLimits() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto isNamed = [name](std::string_view software) { return name.starts_with(software); };
    Limits limits;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limits.sidePixels);
    if (std::ranges::none_of(SOFTWARE_RASTERISERS, isNamed)) {
        glGetIntegerv(GL_MAX_SAMPLES, &limits.samples);
        limits.renderScale = GREATEST_RENDER_SCALE;
    }
    return limits;
}

Gl::Size ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

} // namespace

class FrameRenderer::Pipeline {
public:
    void Draw(const Gl::Viewport& output);
    Image Capture();

private:
    /// How the frame was made from the picture, which its pixels depend on besides those of the picture.
    struct Look {
        bool picture = false;
        Gl::Size pictureSize{0};
        bool smoothed = false;
        bool defocused = false;

        bool operator==(const Look&) const = default;
    };

    void DrawIntoTexture(const Camera& camera);
    /// Paints the camera's picture, and gives the pixels of the frame that can differ from those of the frame before
    /// because of it: the whole frame where that cannot be told.
    std::vector<Gl::PixelBox> DrawPicture(const Camera& camera, Gl::Size frameSize);
    /// Makes the pixels inside the changed boxes of `frame` anew from the picture, or black where there is none, and
    /// paints the overlays over them. A frame made straight in the output keeps nothing for the next.
    void Finish(const Camera* camera, std::span<const DrawList> overlays, std::span<const Gl::PixelBox> changed,
                const Gl::Viewport& frame, bool straight);
    const Gl::MultisampleTarget& Multisampled(Gl::Size size, int samples);
    /// Without a background it draws over what is there.
    void Paint(const Camera& camera, const Gl::Viewport& viewport, std::optional<Color> background);

    Limits m_limits = MeasureLimits();
    Gl::Resources m_resources;
    Gl::Painter m_painter{m_resources};
    Gl::Filters m_filters;
    /// Where multisampled pictures are resolved.
    std::optional<Gl::Target> m_resolved;
    /// Of the camera that draws the picture without multisampling. A frame with no camera drawing a picture leaves it
    /// forgetting what it kept but keeping room for its picture; a multisampled one drops it.
    std::optional<Gl::KeptPicture> m_kept;
    /// The picture that the last camera to draw one drew.
    const Gl::Target* m_picture = nullptr;
    /// The frame last shown, while `m_frameKept`, kept to be made anew only where it can have changed. A frame made
    /// straight in the output leaves it behind, and the kept picture may take it as room while it keeps none of the
    /// meshes that it draws; the next frame made in it is made whole there.
    std::optional<Gl::Target> m_frame;
    /// Whether the kept frame holds the frame last shown.
    bool m_frameKept = false;
    /// Whether all of the frame last shown could have changed.
    bool m_wasWhole = false;
    std::optional<Look> m_look;
    Gl::Filters::KeptDefocus m_defocus;
    Gl::OverlayChanges m_overlayChanges;
    std::optional<Gl::MultisampleTarget> m_multisampled;
    std::optional<Gl::Target> m_texturePicture;
    std::optional<Gl::Target> m_capture;
};

void FrameRenderer::Pipeline::Draw(const Gl::Viewport& output) {
    // What is gone goes before anything new is copied, so that a scene that replaces another is never held beside it.
    m_resources.Sweep();
    std::vector<const Camera*> cameras = Service<Scenery>().CamerasByDepth();
    for (const Camera* camera : cameras) {
        if (camera->TargetTexture()) {
            DrawIntoTexture(*camera);
        }
    }
    std::erase_if(cameras, [](const Camera* camera) { return camera->TargetTexture() != nullptr; });

    // A picture covers the whole frame, so that only the last one and the overlays after it are seen.
    const auto last = std::ranges::find_if(cameras.rbegin(), cameras.rend(),
                                           [](const Camera* camera) { return !camera->IsOverlay(); });
    const Camera* camera = last == cameras.rend() ? nullptr : *last;
    std::vector<DrawList> overlays;
    overlays.reserve(cameras.size());
    for (auto after = last.base(); after != cameras.end(); ++after) {
        overlays.emplace_back(**after);
    }
    const Gl::Size size = output.size;
    const std::vector<Gl::PixelBox> whole{{Gl::Size(0), size}};
    std::vector<Gl::PixelBox> changed;
    Look look;
    bool paintedAnew = false;
    if (camera) {
        changed = DrawPicture(*camera, size);
        paintedAnew = m_kept && m_kept->IsPaintedAnew();
        const auto lens = camera->Object().GetComponentInParent<DepthOfField>();
        look = {.picture = true,
                .pictureSize = m_picture->View().size,
                .smoothed = Quality::AntiAliasing() > 1 && m_kept,
                .defocused = lens && lens->IsEnabled()};
    } else if (m_kept) {
        m_kept->Forget();
    }
    const std::vector<Gl::PixelBox> overlaid = m_overlayChanges.Compare(overlays, Environment::Current(), size);
    changed.insert(changed.end(), overlaid.begin(), overlaid.end());
    const bool sameLook = m_look == look;
    m_look = look;
    const std::vector<Gl::PixelBox> boxes = sameLook ? Gl::Merged(std::move(changed), 0, size) : whole;
    const bool isWhole = boxes.size() == 1 && boxes.front().Area() == whole.front().Area();
    // A frame that can have changed all over is made straight in the output, as before frames were kept, which costs
    // no copy. So is the next if it paints the whole picture anew, as when the camera stops or where nothing can be
    // kept: the first frame after them to be made in the kept frame makes it whole. After the camera stops, that frame
    // paints less; where nothing can be kept, it paints no more, and a stage of two frames whose second is painted
    // anew, as between two scenes, never makes it whole. A window may round a colour that a step gives apart from a
    // picture in memory, but what is captured is made in memory either way.
    const bool straight = isWhole || (m_wasWhole && paintedAnew);
    m_wasWhole = isWhole;
    if (straight) {
        m_frameKept = false;
        Finish(camera, overlays, whole, output, true);
    } else {
        const bool asBefore = m_frameKept && m_frame && m_frame->View().size == size;
        m_frameKept = true;
        Finish(camera, overlays, asBefore ? boxes : whole, Gl::Sized(m_frame, size).View(), false);
        Gl::Blit(m_frame->View(), output);
    }
    // What is not drawn again is still shown, so that its textures stay.
    for (const DrawList& overlay : overlays) {
        m_painter.MarkSeen(overlay);
    }
}

Image FrameRenderer::Pipeline::Capture() {
    Image image(Screen::Width(), Screen::Height());
    const Gl::Viewport output = Gl::Sized(m_capture, ScreenSize()).View();
    Draw(output);
    output.Bind();
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    image.FlipVertically();
    return image;
}

void FrameRenderer::Pipeline::DrawIntoTexture(const Camera& camera) {
    // Not straight into the texture, which the camera may itself be seeing.
    const Gl::Viewport picture = Gl::Sized(m_texturePicture, Gl::Size(camera.PixelSize())).View();
    Paint(camera, picture, camera.ClearColor());
    m_resources.CopyInto(camera.TargetTexture(), picture);
}

std::vector<Gl::PixelBox> FrameRenderer::Pipeline::DrawPicture(const Camera& camera, Gl::Size frameSize) {
    const float scale = Clamp(Quality::RenderScale(), LEAST_RENDER_SCALE, m_limits.renderScale);
    const Gl::Size size = glm::clamp(Gl::Size(Vector2(frameSize) * scale), 1, m_limits.sidePixels);
    const int samples = std::min(Quality::AntiAliasing(), m_limits.samples);
    const Color background = camera.ClearColor().WithAlpha(1);
    std::vector<Gl::PixelBox> whole{{Gl::Size(0), frameSize}};
    if (samples > 1) {
        m_kept.reset();
        const Gl::MultisampleTarget& multisampled = Multisampled(size, samples);
        Paint(camera, multisampled.View(), background);
        m_picture = &Gl::Sized(m_resolved, size);
        multisampled.Resolve(*m_picture);
        return whole;
    }
    if (!m_kept) {
        m_kept.emplace();
    }
    std::vector<Gl::PixelBox> changed =
        m_kept->Paint(m_painter, DrawList(camera), Environment::Current(), background, size, &m_frame);
    m_picture = &m_kept->Picture();
    if (size != frameSize) {
        return whole;
    }
    // A smoothed pixel depends on those around it.
    return Gl::Merged(std::move(changed), Quality::AntiAliasing() > 1 ? Gl::Filters::SMOOTHING_REACH : 0, size);
}

void FrameRenderer::Pipeline::Finish(const Camera* camera, std::span<const DrawList> overlays,
                                     std::span<const Gl::PixelBox> changed, const Gl::Viewport& frame, bool straight) {
    // The boxes do not overlap, so that each step may do all of them before the next: a software rasteriser then
    // works through each step's draws at once, rather than waiting on each box in turn.
    const bool aligned = camera && m_picture->View().size == frame.size;
    std::span<const Gl::PixelBox> boxes = changed;
    std::vector<Gl::PixelBox> defocused;
    if (m_look->defocused && aligned && !straight) {
        // Depth of field reaches further than what changed, and says how far.
        defocused = m_filters.Defocus(*m_picture, changed, m_look->smoothed, *camera,
                                      *camera->Object().GetComponentInParent<DepthOfField>(), m_defocus, frame);
        boxes = defocused;
    } else {
        // Nothing of the blur is kept for a frame made straight, which is blurred in place, a copy less than mixing
        // the blur into a sharp picture kept aside: the first frame after it made in the kept frame is made whole,
        // and makes that anew.
        if (!m_look->defocused) {
            m_defocus.Drop();
        }
        for (const Gl::PixelBox& box : boxes) {
            if (aligned) {
                // Copied as a rectangle, which costs less than a copy cut by the scissor.
                Gl::CopyColors(m_picture->View(), frame, box);
            } else {
                const Gl::Scissor inside(box);
                camera ? Gl::Blit(m_picture->View(), frame) : Gl::Clear(frame, GL_COLOR_BUFFER_BIT, Colors::BLACK);
            }
        }
        // A picture of the background alone has no edges, and smoothing would leave it as it is.
        const bool smoothed = m_look->smoothed && !m_kept->IsPlain();
        for (const Gl::PixelBox& box : smoothed ? boxes : std::span<const Gl::PixelBox>()) {
            m_filters.SmoothEdges(*m_picture, frame, box);
        }
        if (m_look->defocused) {
            m_filters.Defocus(*m_picture, *camera, *camera->Object().GetComponentInParent<DepthOfField>(), m_defocus,
                              frame);
        }
    }
    for (const Gl::PixelBox& box : boxes) {
        const Gl::Scissor inside(box);
        for (std::size_t index = 0; index < overlays.size(); ++index) {
            Gl::Clear(frame, GL_DEPTH_BUFFER_BIT, Colors::CLEAR);
            m_painter.Paint(overlays[index], Environment::Current(), m_overlayChanges.Touching(index, box));
        }
    }
}

const Gl::MultisampleTarget& FrameRenderer::Pipeline::Multisampled(Gl::Size size, int samples) {
    const bool fits = m_multisampled && m_multisampled->View().size == size && m_multisampled->Samples() == samples;
    return fits ? *m_multisampled : m_multisampled.emplace(size, samples);
}

void FrameRenderer::Pipeline::Paint(const Camera& camera, const Gl::Viewport& viewport,
                                    std::optional<Color> background) {
    Gl::Clear(viewport, GL_DEPTH_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0),
              background.value_or(Colors::CLEAR));
    m_painter.Paint(DrawList(camera), Environment::Current());
}

FrameRenderer::FrameRenderer() : m_pipeline(std::make_unique<Pipeline>()) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw() {
    m_pipeline->Draw({0, ScreenSize()});
}

Image FrameRenderer::Capture() {
    return m_pipeline->Capture();
}

} // namespace Engine
