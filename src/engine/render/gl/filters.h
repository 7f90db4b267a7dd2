#pragma once

#include <optional>

#include "engine/render/gl/program.h"

namespace Engine {
class Camera;
class DepthOfField;
} // namespace Engine

namespace Engine::Gl {

/// What is done to a camera's finished picture. Each filter reads `picture` and paints over a copy of it in `output`.
class Filters {
public:
    Filters();

    /// How far from a changed pixel of the picture a smoothed one can change.
    static constexpr int SMOOTHING_REACH = 4;

    /// Uses up the depth buffer of `output`. With a box, only the pixels inside it are painted.
    void SmoothEdges(const Target& picture, const Viewport& output, const std::optional<PixelBox>& box = {});
    void Defocus(const Target& picture, const Camera& camera, const DepthOfField& lens, const Viewport& output);

private:
    enum class DefocusStep { Shrink, Blur, Mix };

    Program& Use(DefocusStep step);
    void Run(GLuint texture, const Viewport& output, bool blended = false) const;

    ProgramFamily m_smoothEdges;
    ProgramFamily m_defocus;
    VertexArrayObject m_noVertices;
    std::optional<Target> m_small;
    std::optional<Target> m_halfBlurred;
};

} // namespace Engine::Gl
