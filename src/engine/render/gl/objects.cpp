/*
 * Wraps the OpenGL calls that make, bind, clear and copy framebuffers, and does the arithmetic on
 * pixel boxes that limits a redraw to part of a picture. Merged() is where the box helpers meet:
 * it joins the boxes in two ways, cuts one result apart with Outside(), and gives back the
 * cheaper. The OpenGL functions leave their bindings as they last set them, so a caller that draws
 * after a copy or after making a target has to bind its own viewport first.
 */
#include "engine/render/gl/objects.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Engine::Gl {
namespace {

// Attaches to whichever framebuffer is bound, so the caller binds its own first. The storage is
// immutable with a single level: another size needs another texture, and a filter that reads
// mipmaps would not fit.
void AttachTexture(GLenum attachment, const TextureObject& texture, GLenum format, GLint filter, Size size) {
    BindTexture(0, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
}

void AttachSamples(GLenum attachment, const RenderbufferObject& buffer, GLenum format, int samples, Size size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

} // namespace

void Viewport::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void BindTexture(GLuint unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Upside down, the target's rows are given from top to bottom: for a height of 720 they run from
// 720 to 0, which flips the copy. Linear filtering is allowed because only colours are copied;
// OpenGL refuses it for depth.
void Blit(const Viewport& from, const Viewport& to, bool upsideDown) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    glBlitFramebuffer(0, 0, from.size.x, from.size.y, 0, upsideDown ? to.size.y : 0, to.size.x,
                      upsideDown ? 0 : to.size.y, GL_COLOR_BUFFER_BIT, from.size == to.size ? GL_NEAREST : GL_LINEAR);
}

void CopyColors(const Viewport& from, const Viewport& to, const PixelBox& box) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    glBlitFramebuffer(box.min.x, box.min.y, box.max.x, box.max.y, box.min.x, box.min.y, box.max.x, box.max.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Without a box, the whole of the source is copied. Depth can only be copied with nearest sampling
// and between equal depth formats, so the rectangles on both sides are the same.
void CopyWhole(const Viewport& from, const Viewport& to, const std::optional<PixelBox>& box) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    const PixelBox copied = box.value_or(PixelBox{Size(0), from.size});
    glBlitFramebuffer(copied.min.x, copied.min.y, copied.max.x, copied.max.y, copied.min.x, copied.min.y, copied.max.x,
                      copied.max.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

// As the upper edge is not part of a box, boxes that only touch share nothing: 0 to 10 and 10 to
// 20 fail on 10 < 10. Empty boxes are ruled out first, as one from 5 to 5 inside 0 to 10 would
// pass the comparisons.
bool Overlap(const PixelBox& a, const PixelBox& b) {
    return !a.IsEmpty() && !b.IsEmpty() && glm::all(glm::lessThan(a.min, b.max)) &&
           glm::all(glm::lessThan(b.min, a.max));
}

namespace {

// Each box costs a few draws and copies, as much as making about this many pixels more of the frame anew: measured
// on a software rasteriser at 1280x720, where a box cut into more bands of the same pixels cost that much for each.
constexpr long PIXELS_A_BOX = 64 * 32;

// Two boxes of 100x100 cost 2 * (10000 + 2048) = 24096.
long Cost(const std::vector<PixelBox>& boxes) {
    long cost = 0;
    for (const PixelBox& box : boxes) {
        cost += box.Area() + PIXELS_A_BOX;
    }
    return cost;
}

/// Two become the box around both where that covers little more than they do together, or, when told, where they
/// overlap; until no two do, as one that has grown may now overlap any other.
void Join(std::vector<PixelBox>& boxes, bool overlapping) {
    // Each join removes a box, so the passes come to an end; the last one is a pass that joined
    // nothing.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t first = 0; first < boxes.size(); ++first) {
            for (std::size_t second = first + 1; second < boxes.size(); ++second) {
                const PixelBox both{glm::min(boxes[first].min, boxes[second].min),
                                    glm::max(boxes[first].max, boxes[second].max)};
                // Comes out inverted where the two do not meet, and its area then counts as 0.
                const PixelBox shared{glm::max(boxes[first].min, boxes[second].min),
                                      glm::min(boxes[first].max, boxes[second].max)};
                // Two 32x32 boxes with a gap of 8 between them have 72 * 32 = 2304 around them,
                // within 1024 + 1024 + 2048 = 4096, and become one. With a gap of 168 it is 232 *
                // 32 = 7424, and they stay two.
                if ((overlapping && Overlap(boxes[first], boxes[second])) ||
                    both.Area() <= boxes[first].Area() + boxes[second].Area() - shared.Area() + PIXELS_A_BOX) {
                    boxes[first] = both;
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
                    joined = true;
                    // The erased box's place now holds the next one, which the loop's increment
                    // would skip.
                    --second;
                }
            }
        }
    }
}

/// Each box without what the ones before it cover.
std::vector<PixelBox> CutApart(const std::vector<PixelBox>& boxes) {
    std::vector<PixelBox> apart;
    for (const PixelBox& box : boxes) {
        // Cutting against the pieces gathered so far keeps them all disjoint. Earlier boxes stay
        // whole and later ones lose the shared pixels.
        const std::vector<PixelBox> pieces = Outside(box, apart);
        apart.insert(apart.end(), pieces.begin(), pieces.end());
    }
    return apart;
}

} // namespace

std::vector<PixelBox> Outside(const PixelBox& box, std::span<const PixelBox> covering) {
    std::vector<PixelBox> pieces;
    if (!box.IsEmpty()) {
        pieces.push_back(box);
    }
    // Each cover cuts what the covers before it have left, so the pieces stay disjoint throughout.
    for (const PixelBox& cover : covering) {
        std::vector<PixelBox> left;
        for (const PixelBox& piece : pieces) {
            if (!Overlap(piece, cover)) {
                left.push_back(piece);
                continue;
            }
            // The bands below and above the cover, and the pieces to its left and right.
            const int low = std::max(piece.min.y, cover.min.y);
            const int high = std::min(piece.max.y, cover.max.y);
            // The bands take the piece's full width and the sides only the rows between them, so
            // no pixel is given twice. A cover from 4 to 6 both ways in a 10x10 piece leaves 40 +
            // 40 + 8 + 8 = 96 pixels, the 100 without its 4. Where the cover reaches the piece's
            // edge or beyond, the part on that side is empty and is dropped.
            const std::array<PixelBox, 4> around{{
                {piece.min, {piece.max.x, low}},
                {{piece.min.x, high}, piece.max},
                {{piece.min.x, low}, {cover.min.x, high}},
                {{cover.max.x, low}, {piece.max.x, high}},
            }};
            std::ranges::copy_if(around, std::back_inserter(left),
                                 [](const PixelBox& part) { return !part.IsEmpty(); });
        }
        pieces = std::move(left);
    }
    return pieces;
}

std::vector<PixelBox> Merged(std::vector<PixelBox> boxes, int reach, Size size) {
    constexpr double MOST = 0.6;
    for (PixelBox& box : boxes) {
        // A box wholly outside collapses here: in a picture 640 wide, 800 to 820 becomes 640 to
        // 640, and is erased below as empty.
        box = {glm::clamp(box.min - reach, Size(0), size), glm::clamp(box.max + reach, Size(0), size)};
    }
    std::erase_if(boxes, [](const PixelBox& box) { return box.IsEmpty(); });
    // Those that overlap, as figures standing side by side do, are cut apart, unless the box around them costs less
    // than the pieces.
    std::vector<PixelBox> joined = boxes;
    Join(joined, true);
    Join(boxes, false);
    // Boxes that were joined only for nearness may still overlap, so they are cut. Take 1000x100
    // and 100x1000 sharing a corner of 100x100: the pieces cost 190000 + 2 * 2048 = 194096, the
    // box around both 1002048, so the pieces win.
    std::vector<PixelBox> apart = CutApart(boxes);
    std::vector<PixelBox>& cheaper = Cost(apart) < Cost(joined) ? apart : joined;
    long area = 0;
    for (const PixelBox& box : cheaper) {
        area += box.Area();
    }
    // Neither result has overlaps, so the sum counts no pixel twice. At 1280x720 the whole picture
    // is given once the boxes cover more than 552960 pixels. No boxes give none back.
    if (static_cast<double>(area) > MOST * size.x * size.y) {
        return {{Size(0), size}};
    }
    return std::move(cheaper);
}

// The test also clips clears and the copies above, not just draws. The box must not be inverted,
// as OpenGL rejects a negative width or height.
Scissor::Scissor(const std::optional<PixelBox>& box) {
    if (box) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box->min.x, box->min.y, box->max.x - box->min.x, box->max.y - box->min.y);
    }
}

// Turns the test off whether or not this one turned it on, so scissors must not be nested: the end
// of an inner one also ends the outer one's limit.
Scissor::~Scissor() {
    glDisable(GL_SCISSOR_TEST);
}

void Clear(const Viewport& viewport, GLbitfield buffers, const Color& color) {
    viewport.Bind();
    // A depth clear obeys the depth mask, so a pass that had turned depth writes off would
    // otherwise keep the old depths. The mask stays on afterwards.
    glDepthMask(GL_TRUE);
    // Red 1 and green 0.5 at alpha 0.5 are stored as 0.5 and 0.25.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

Target::Target(Size size) : m_size(size) {
    // Bound first, as both attachments go to the bound framebuffer. It stays bound afterwards.
    View().Bind();
    AttachTexture(GL_COLOR_ATTACHMENT0, m_color, GL_RGBA8, GL_LINEAR, size);
    // Nearest, because a 24-bit depth texture cannot be sampled with linear filtering. The format
    // matches that of MultisampleTarget, which copying depth in Resolve() needs.
    AttachTexture(GL_DEPTH_ATTACHMENT, m_depth, GL_DEPTH_COMPONENT24, GL_NEAREST, size);
}

// A match keeps its pixels. Otherwise the old target is destroyed with its textures, so views and
// texture names taken from it earlier no longer hold, and the new one has no defined content until
// it is cleared or drawn.
Target& Sized(std::optional<Target>& target, Size size) {
    return target && target->View().size == size ? *target : target.emplace(size);
}

MultisampleTarget::MultisampleTarget(Size size, int samples) : m_size(size), m_samples(samples) {
    View().Bind();
    AttachSamples(GL_COLOR_ATTACHMENT0, m_color, GL_RGBA8, samples, size);
    AttachSamples(GL_DEPTH_ATTACHMENT, m_depth, GL_DEPTH_COMPONENT24, samples, size);
}

// OpenGL resolves samples only between equal rectangles and matching formats, so this copy can
// neither stretch nor flip.
void MultisampleTarget::Resolve(const Target& target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.View().framebuffer);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

} // namespace Engine::Gl
