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

    /// Uses up the depth buffer of `output`.
    void SmoothEdges(const Target& picture, const Viewport& output);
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
