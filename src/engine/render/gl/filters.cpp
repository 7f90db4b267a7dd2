#include "engine/render/gl/filters.h"

#include <algorithm>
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

void Filters::Defocus(const Target& picture, const Camera& camera, const DepthOfField& lens, const Viewport& output) {
    const float aspect = camera.Aspect();
    const int rows = std::min(BLUR_ROWS, output.size.y);
    const Size size(std::max(1, output.size.x * rows / output.size.y), rows);
    const Target& small = Sized(m_small, size);
    const Target& halfBlurred = Sized(m_halfBlurred, size);
    const Vector2 radius = RadiusByDepth(camera, lens);
    BindTexture(DEPTH_UNIT, picture.DepthTexture());
    glDisable(GL_DEPTH_TEST);

    Program& shrink = Use(DefocusStep::Shrink);
    shrink.Set("uRadius", radius);
    shrink.Set("uStep", 0.25f / Vector2(size));
    Run(picture.ColorTexture(), small.View());

    Program& blur = Use(DefocusStep::Blur);
    blur.Set("uStep", Vector2(GREATEST_BLUR / aspect, 0));
    Run(small.ColorTexture(), halfBlurred.View());
    blur.Set("uStep", Vector2(0, GREATEST_BLUR));
    Run(halfBlurred.ColorTexture(), small.View());

    Program& mix = Use(DefocusStep::Mix);
    mix.Set("uRadius", radius);
    mix.Set("uSharpBelow", UNNOTICED_BLUR / GREATEST_BLUR);
    Run(small.ColorTexture(), output, true);
}

Program& Filters::Use(DefocusStep step) {
    Program& program = m_defocus.Use({{"SHRINK", step == DefocusStep::Shrink}, {"BLUR", step == DefocusStep::Blur}});
    program.Set("uDepth", static_cast<int>(DEPTH_UNIT));
    return program;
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
