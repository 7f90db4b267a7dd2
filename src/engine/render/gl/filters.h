#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/program.h"

namespace Engine {
class Camera;
class DepthOfField;
} // namespace Engine

namespace Engine::Gl {

/// What is done to a camera's finished picture. Each filter reads `picture` and paints over a copy of it in `output`.
class Filters {
public:
    /// What depth of field keeps of one camera's pictures from frame to frame, so as to work anew only where they
    /// changed.
    class KeptDefocus {
    public:
        /// Forgets what was kept, for a frame that did not give it.
        void Drop();

    private:
        friend class Filters;

        /// What the whole of each step depends on besides the pictures.
        struct Lens {
            Vector2 radius{0};
            float aspect = 0;
            Size size{0}; ///< Of the picture.
            bool smoothed = false;

            bool operator==(const Lens&) const = default;
        };

        std::optional<Lens> m_lens;
        std::optional<Target> m_shrunk;
        std::optional<Target> m_halfBlurred;
        std::optional<Target> m_blurred;
        /// The picture with its edges smoothed, to mix the blur into.
        std::optional<Target> m_sharp;
    };

    Filters();

    /// How far from a changed pixel of the picture a smoothed one can change.
    static constexpr int SMOOTHING_REACH = 4;

    /// Uses up the depth buffer of `output`. With a box, only the pixels inside it are painted.
    void SmoothEdges(const Target& picture, const Viewport& output, const std::optional<PixelBox>& box = {});
    /// Paints the picture, with what is out of focus blurred, over a copy of it in `output`, all of it, working the
    /// blur out in the pictures of `room`, which then keeps nothing.
    void Defocus(const Target& picture, const Camera& camera, const DepthOfField& lens, KeptDefocus& room,
                 const Viewport& output);
    /// Paints the picture, its edges smoothed or not, with what is out of focus blurred into `output` of the same
    /// size, inside the boxes that it gives. Those hold the changed boxes of the picture, the only ones where it can
    /// differ from what it was in the frame before, when it was given with the same `kept`: the rest of `output` must
    /// still hold what this painted then.
    std::vector<PixelBox> Defocus(const Target& picture, std::span<const PixelBox> changed, bool smoothed,
                                  const Camera& camera, const DepthOfField& lens, KeptDefocus& kept,
                                  const Viewport& output);

private:
    enum class DefocusStep { Shrink, Blur, Mix };

    Program& Use(DefocusStep step);
    void Run(GLuint texture, const Viewport& output, bool blended = false) const;
    /// Runs the step over the viewport inside each box.
    void RunInside(GLuint texture, const Viewport& output, std::span<const PixelBox> boxes, bool blended = false) const;
    /// Works out the blurred small picture anew where it can have changed with the boxes of the picture, or whole
    /// without them, and says where that is.
    std::vector<PixelBox> Blur(const Target& picture, const KeptDefocus::Lens& lens,
                               std::optional<std::span<const PixelBox>> changed, KeptDefocus& kept);
    /// Blends the blurred small picture over `output`, which holds the sharp one, inside each box.
    void Mix(const Target& picture, const KeptDefocus& kept, std::span<const PixelBox> boxes, const Viewport& output);

    ProgramFamily m_smoothEdges;
    ProgramFamily m_defocus;
    VertexArrayObject m_noVertices;
};

} // namespace Engine::Gl
