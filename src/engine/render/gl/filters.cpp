#include "engine/render/gl/filters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/depth_of_field.h"
#include "engine/render/gl/shaders.h"

namespace Engine::Gl {
namespace {

/// Blur is worked out on a picture of this many rows, whatever the screen's size.
constexpr int BLUR_ROWS = 180;
/// Radii, as shares of the picture's height.
constexpr float GREATEST_BLUR = 0.014f;
constexpr float UNNOTICED_BLUR = 0.002f;
constexpr GLuint DEPTH_UNIT = 1;

/// The blur radius is (1 - focus / distance) times that at infinity, and 1 / distance is linear in the depth buffer's
/// value: this gives the offset and slope of the radius as a share of the greatest.
Vector2 RadiusByDepth(const Camera& camera, const DepthOfField& lens) {
    const float atNear = 1 - lens.FocusDistance() / camera.NearClip();
    const float atFar = 1 - lens.FocusDistance() / camera.FarClip();
    return Vector2(atNear, atFar - atNear) * lens.FarBlurRadius() / GREATEST_BLUR;
}

/// The small picture on which blur is worked out.
Size SmallSize(Size picture) {
    const int rows = std::min(BLUR_ROWS, picture.y);
    return {std::max(1, picture.x * rows / picture.y), rows};
}

/// Around the pixels of a picture of size `to` that read the boxes' pixels of one of size `from`, or that those read,
/// when one is filtered into the other.
std::vector<PixelBox> Rescaled(std::span<const PixelBox> boxes, Size from, Size to) {
    const Vector2 scale = Vector2(to) / Vector2(from);
    std::vector<PixelBox> rescaled;
    rescaled.reserve(boxes.size());
    for (const PixelBox& box : boxes) {
        const Size low(glm::floor(Vector2(box.min - 1) * scale) - 1.0f);
        const Size high(glm::ceil(Vector2(box.max + 1) * scale) + 1.0f);
        rescaled.push_back({glm::clamp(low, Size(0), to), glm::clamp(high, Size(0), to)});
    }
    return rescaled;
}

std::vector<PixelBox> Grown(std::vector<PixelBox> boxes, Size reach) {
    for (PixelBox& box : boxes) {
        box = {box.min - reach, box.max + reach};
    }
    return boxes;
}

} // namespace

Filters::Filters()
    : m_smoothEdges(std::string(Shaders::FILTER).append(Shaders::SMOOTH_EDGES)),
      m_defocus(std::string(Shaders::FILTER).append(Shaders::DEFOCUS)) {}

void Filters::SmoothEdges(const Target& picture, const Viewport& output, const std::optional<PixelBox>& box) {
    // A software rasteriser runs a shader to its end even for a pixel that it discards, but does skip what fails the
    // depth test. So a cheap step marks the edges in the depth buffer, and the costly one runs only there.
    const Vector2 pixel = 1.0f / Vector2(picture.View().size);
    const bool aligned = picture.View().size == output.size;
    output.Bind();
    if (box) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box->min.x, box->min.y, box->max.x - box->min.x, box->max.y - box->min.y);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    m_smoothEdges.Use({{"FIND", true}, {"ALIGNED", aligned}}).Set("uPixel", pixel);
    Run(picture.ColorTexture(), output);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_EQUAL);
    m_smoothEdges.Use({{"FIND", false}, {"ALIGNED", aligned}}).Set("uPixel", pixel);
    Run(picture.ColorTexture(), output);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_SCISSOR_TEST);
}

void Filters::Defocus(const Target& picture, const Camera& camera, const DepthOfField& lens, KeptDefocus& room,
                      const Viewport& output) {
    const KeptDefocus::Lens settings{RadiusByDepth(camera, lens), camera.Aspect(), output.size};
    const PixelBox whole{Size(0), output.size};
    Blur(picture, settings, std::nullopt, room);
    Mix(picture, room, {&whole, 1}, output);
    // The sharp picture that the blur was mixed into is not kept.
    room.m_lens.reset();
    // Only a picture of the output's size is blurred in part, into a sharp picture kept aside.
    if (picture.View().size != output.size) {
        room.m_sharp.reset();
    }
}

std::vector<PixelBox> Filters::Defocus(const Target& picture, std::span<const PixelBox> changed, bool smoothed,
                                       const Camera& camera, const DepthOfField& lens, KeptDefocus& kept,
                                       const Viewport& output) {
    const KeptDefocus::Lens settings{RadiusByDepth(camera, lens), camera.Aspect(), output.size, smoothed};
    const std::vector<PixelBox> whole{{Size(0), output.size}};
    const bool asBefore = kept.m_lens == settings && kept.m_blurred && kept.m_sharp;
    const std::span<const PixelBox> sharpened = asBefore ? changed : std::span(whole);
    const Target& sharp = Sized(kept.m_sharp, output.size);
    for (const PixelBox& box : sharpened) {
        CopyColors(picture.View(), sharp.View(), box);
    }
    for (const PixelBox& box : smoothed ? sharpened : std::span<const PixelBox>()) {
        SmoothEdges(picture, sharp.View(), box);
    }
    const std::vector<PixelBox> blurred = Blur(picture, settings, std::optional(sharpened), kept);
    std::vector<PixelBox> mixed =
        asBefore ? Merged(Rescaled(blurred, SmallSize(output.size), output.size), 0, output.size) : whole;
    for (const PixelBox& box : mixed) {
        CopyColors(sharp.View(), output, box);
    }
    Mix(picture, kept, mixed, output);
    return mixed;
}

std::vector<PixelBox> Filters::Blur(const Target& picture, const KeptDefocus::Lens& lens,
                                    std::optional<std::span<const PixelBox>> changed, KeptDefocus& kept) {
    const Size size = SmallSize(lens.size);
    kept.m_lens = lens;
    std::vector<PixelBox> boxes = changed ? Rescaled(*changed, lens.size, size) : std::vector{PixelBox{Size(0), size}};
    // How far a blurred pixel reads from its middle across the rows, and up and down the columns, its filtering
    // included.
    const Size reach(glm::ceil(GREATEST_BLUR * Vector2(size) / Vector2(lens.aspect, 1)) + 2.0f);
    const std::vector<PixelBox> shrunk = Merged(std::move(boxes), 0, size);
    const std::vector<PixelBox> halfBlurred = Merged(Grown(shrunk, {reach.x, 0}), 0, size);
    std::vector<PixelBox> blurred = Merged(Grown(halfBlurred, {0, reach.y}), 0, size);

    BindTexture(DEPTH_UNIT, picture.DepthTexture());
    glDisable(GL_DEPTH_TEST);
    Program& shrink = Use(DefocusStep::Shrink);
    shrink.Set("uRadius", lens.radius);
    shrink.Set("uStep", 0.25f / Vector2(size));
    RunInside(picture.ColorTexture(), Sized(kept.m_shrunk, size).View(), shrunk);

    Program& blur = Use(DefocusStep::Blur);
    blur.Set("uStep", Vector2(GREATEST_BLUR / lens.aspect, 0));
    RunInside(kept.m_shrunk->ColorTexture(), Sized(kept.m_halfBlurred, size).View(), halfBlurred);
    blur.Set("uStep", Vector2(0, GREATEST_BLUR));
    RunInside(kept.m_halfBlurred->ColorTexture(), Sized(kept.m_blurred, size).View(), blurred);
    return blurred;
}

void Filters::Mix(const Target& picture, const KeptDefocus& kept, std::span<const PixelBox> boxes,
                  const Viewport& output) {
    BindTexture(DEPTH_UNIT, picture.DepthTexture());
    glDisable(GL_DEPTH_TEST);
    Program& mix = Use(DefocusStep::Mix);
    mix.Set("uRadius", kept.m_lens->radius);
    mix.Set("uSharpBelow", UNNOTICED_BLUR / GREATEST_BLUR);
    RunInside(kept.m_blurred->ColorTexture(), output, boxes, true);
}

void Filters::KeptDefocus::Drop() {
    m_lens.reset();
    m_shrunk.reset();
    m_halfBlurred.reset();
    m_blurred.reset();
    m_sharp.reset();
}

Program& Filters::Use(DefocusStep step) {
    Program& program = m_defocus.Use({{"SHRINK", step == DefocusStep::Shrink}, {"BLUR", step == DefocusStep::Blur}});
    program.Set("uDepth", static_cast<int>(DEPTH_UNIT));
    return program;
}

void Filters::RunInside(GLuint texture, const Viewport& output, std::span<const PixelBox> boxes, bool blended) const {
    glEnable(GL_SCISSOR_TEST);
    for (const PixelBox& box : boxes) {
        glScissor(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
        Run(texture, output, blended);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Filters::Run(GLuint texture, const Viewport& output, bool blended) const {
    output.Bind();
    BindTexture(0, texture);
    blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m_noVertices.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Engine::Gl
