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

/// Grown by the reach and kept inside the picture; those that overlap become one. Where they would cover most of the
/// picture, the whole of it is one box, which costs less than several.
std::vector<Gl::PixelBox> Merged(std::vector<Gl::PixelBox> boxes, int reach, Gl::Size size) {
    constexpr double MOST = 0.6;
    for (Gl::PixelBox& box : boxes) {
        box = {glm::clamp(box.min - reach, Gl::Size(0), size), glm::clamp(box.max + reach, Gl::Size(0), size)};
    }
    std::erase_if(boxes, [](const Gl::PixelBox& box) { return box.IsEmpty(); });
    const auto overlap = [](const Gl::PixelBox& a, const Gl::PixelBox& b) {
        return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
    };
    for (std::size_t first = 0; first < boxes.size(); ++first) {
        for (std::size_t second = first + 1; second < boxes.size(); ++second) {
            if (overlap(boxes[first], boxes[second])) {
                boxes[first] = {glm::min(boxes[first].min, boxes[second].min),
                                glm::max(boxes[first].max, boxes[second].max)};
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
                second = first; // What has grown may now overlap those passed over.
            }
        }
    }
    long area = 0;
    for (const Gl::PixelBox& box : boxes) {
        area += box.Area();
    }
    if (static_cast<double>(area) > MOST * size.x * size.y) {
        return {{Gl::Size(0), size}};
    }
    return boxes;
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
    void DrawIntoTexture(const Camera& camera);
    /// The index tells the cameras that draw a picture apart, in the order in which they draw.
    void DrawPicture(const Camera& camera, const Gl::Viewport& output, std::size_t index);
    const Gl::MultisampleTarget& Multisampled(Gl::Size size, int samples);
    /// Without a background it draws over what is there.
    void Paint(const Camera& camera, const Gl::Viewport& viewport, std::optional<Color> background);

    Limits m_limits = MeasureLimits();
    Gl::Resources m_resources;
    Gl::Painter m_painter{m_resources};
    Gl::Filters m_filters;
    std::optional<Gl::Target> m_picture;
    /// What one camera's picture keeps from frame to frame.
    struct Kept {
        Gl::KeptPicture picture;
        /// The picture of the frame before with its edges smoothed.
        std::optional<Gl::Target> smoothed;
        /// What was drawn over the kept part in the frame before.
        std::vector<Gl::PixelBox> live;
    };

    /// Smooths the edges of the picture into the kept smoothed one, anew only where the picture can have changed.
    void SmoothOnlyWhatChanged(const Gl::Target& picture, const Gl::KeptPicture::Painted& painted, Kept& kept);

    std::vector<Kept> m_kept;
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

    if (cameras.empty() || cameras.front()->IsOverlay()) {
        Gl::Clear(output, GL_COLOR_BUFFER_BIT, Colors::BLACK);
    }
    std::size_t pictures = 0;
    for (const Camera* camera : cameras) {
        if (camera->IsOverlay()) {
            Paint(*camera, output, std::nullopt);
        } else {
            DrawPicture(*camera, output, pictures++);
        }
    }
    // What a camera that no longer draws had kept is dropped.
    m_kept.resize(pictures);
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

void FrameRenderer::Pipeline::DrawPicture(const Camera& camera, const Gl::Viewport& output, std::size_t index) {
    const float scale = Clamp(Quality::RenderScale(), LEAST_RENDER_SCALE, m_limits.renderScale);
    const Gl::Size size = glm::clamp(Gl::Size(Vector2(output.size) * scale), 1, m_limits.sidePixels);
    const int samples = std::min(Quality::AntiAliasing(), m_limits.samples);
    const Color background = camera.ClearColor().WithAlpha(1);
    const Gl::Target& picture = Gl::Sized(m_picture, size);
    m_kept.resize(std::max(m_kept.size(), index + 1));
    Kept& kept = m_kept[index];
    if (samples > 1) {
        const Gl::MultisampleTarget& multisampled = Multisampled(size, samples);
        Paint(camera, multisampled.View(), background);
        multisampled.Resolve(picture);
        kept.smoothed.reset();
    } else {
        const Gl::KeptPicture::Painted painted =
            kept.picture.Paint(m_painter, DrawList(camera), Environment::Current(), background, picture);
        if (Quality::AntiAliasing() > 1 && size == output.size && painted.anyKept) {
            SmoothOnlyWhatChanged(picture, painted, kept);
        } else {
            kept.smoothed.reset();
        }
    }

    if (kept.smoothed) {
        Gl::Blit(kept.smoothed->View(), output);
    } else {
        Gl::Blit(picture.View(), output);
        if (Quality::AntiAliasing() > 1 && samples <= 1) {
            m_filters.SmoothEdges(picture, output);
        }
    }
    if (const auto lens = camera.Object().GetComponentInParent<DepthOfField>(); lens && lens->IsEnabled()) {
        m_filters.Defocus(picture, camera, *lens, output);
    }
}

void FrameRenderer::Pipeline::SmoothOnlyWhatChanged(const Gl::Target& picture, const Gl::KeptPicture::Painted& painted,
                                                    Kept& kept) {
    const Gl::Size size = picture.View().size;
    std::vector<Gl::PixelBox> boxes{{Gl::Size(0), size}};
    if (kept.smoothed && painted.keptAsBefore) {
        // Only what was drawn over the kept part, this frame or the one before, differs from the picture before.
        boxes = kept.live;
        boxes.insert(boxes.end(), painted.live.begin(), painted.live.end());
        boxes = Merged(std::move(boxes), Gl::Filters::SMOOTHING_REACH, size);
    }
    kept.live = painted.live;
    const Gl::Target& smoothed = Gl::Sized(kept.smoothed, size);
    for (const Gl::PixelBox& box : boxes) {
        Gl::CopyColors(picture.View(), smoothed.View(), box);
        m_filters.SmoothEdges(picture, smoothed.View(), box);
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
