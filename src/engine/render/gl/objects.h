#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/base/color.h"
#include "engine/base/math.h"

/// The OpenGL side of the renderer. Only the render module's own source files include these headers, and everything in
/// them needs a current context.
namespace Engine::Gl {

/// Owns the name of one OpenGL object.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &m_name); }
    Object(Object&& other) noexcept : m_name(std::exchange(other.m_name, 0)) {}
    Object& operator=(Object&&) = delete;
    ~Object() { Delete(1, &m_name); }

    GLuint Name() const { return m_name; }

private:
    GLuint m_name = 0;
};

using BufferObject = Object<glGenBuffers, glDeleteBuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using FramebufferObject = Object<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferObject = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArrayObject = Object<glGenVertexArrays, glDeleteVertexArrays>;

using Size = glm::ivec2;

/// Pixels from `min` up to but not including `max`.
struct PixelBox {
    Size min{0};
    Size max{0};

    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    long Area() const { return IsEmpty() ? 0 : static_cast<long>(max.x - min.x) * (max.y - min.y); }
};

/// Whether they share a pixel.
bool Overlap(const PixelBox& a, const PixelBox& b);

/// The pixels of the box that none of the others cover, in boxes that do not overlap.
std::vector<PixelBox> Outside(const PixelBox& box, std::span<const PixelBox> covering);

/// Grown by the reach and kept inside a picture of that size, and none of those given back overlap. Those that lie so
/// near that one box around both costs less than the two become one; those that overlap become one too, or are cut
/// apart where the pieces cost less. Where they would cover most of the picture, the whole of it is one box, which
/// costs less than several.
std::vector<PixelBox> Merged(std::vector<PixelBox> boxes, int reach, Size size);

/// Only the pixels inside the box are drawn, until it goes; none marks no box.
class Scissor {
public:
    explicit Scissor(const std::optional<PixelBox>& box);
    Scissor(const Scissor&) = delete;
    Scissor& operator=(const Scissor&) = delete;
    ~Scissor();
};

/// Somewhere to draw; it does not own the framebuffer.
struct Viewport {
    GLuint framebuffer = 0;
    Size size{0};

    void Bind() const;
};

void BindTexture(GLuint unit, GLuint texture);

/// Of the bound texture.
void SetSampling(GLint minFilter, GLint magFilter, GLint wrap);

/// Copies colours, stretching them if the sizes differ.
void Blit(const Viewport& from, const Viewport& to, bool upsideDown = false);
/// Copies the colours inside the box between framebuffers of the same size.
void CopyColors(const Viewport& from, const Viewport& to, const PixelBox& box);
/// Copies colours and depths between framebuffers of the same size and formats, all or inside the box.
void CopyWhole(const Viewport& from, const Viewport& to, const std::optional<PixelBox>& box = {});
/// Binds the viewport and clears those of its buffers, to a colour that is then multiplied by its alpha.
void Clear(const Viewport& viewport, GLbitfield buffers, const Color& color);

/// A framebuffer whose colour and depth can be read back as textures.
class Target {
public:
    explicit Target(Size size);

    Viewport View() const { return {m_framebuffer.Name(), m_size}; }
    GLuint ColorTexture() const { return m_color.Name(); }
    GLuint DepthTexture() const { return m_depth.Name(); }

private:
    Size m_size;
    FramebufferObject m_framebuffer;
    TextureObject m_color;
    TextureObject m_depth;
};

/// Keeps `target` if it has that size, and makes it anew otherwise.
Target& Sized(std::optional<Target>& target, Size size);

/// A framebuffer with several samples a pixel.
class MultisampleTarget {
public:
    MultisampleTarget(Size size, int samples);

    Viewport View() const { return {m_framebuffer.Name(), m_size}; }
    int Samples() const { return m_samples; }

    /// Into a target of the same size.
    void Resolve(const Target& target) const;

private:
    Size m_size;
    int m_samples;
    FramebufferObject m_framebuffer;
    RenderbufferObject m_color;
    RenderbufferObject m_depth;
};

} // namespace Engine::Gl
