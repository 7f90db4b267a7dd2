/*
 * Turns a DrawList into OpenGL calls. Paint first stores what the whole list shares in m_view and
 * sends the flat geometry in one go, then draws the items in their order. A flat item is a range
 * of those shared buffers, while a mesh item binds the buffers of its own pose and draws one or
 * two passes from them. Each draw first puts a shader variant to use and then sets its uniforms,
 * texture and raster state. The blend and depth functions are set just once, in the constructor,
 * so Paint relies on their still being in force.
 */
#include "engine/render/gl/painter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/gl/shaders.h"

namespace Engine::Gl {
namespace {

// Keeps the fog's slope finite when its end is not beyond its start. With both at 10 the fog is a
// step, from none at 10 to full at 10.001.
constexpr float LEAST_FOG_DEPTH = 0.001f;
// GLSL leaves smoothstep undefined when its two edges meet. A threshold of 0.5 with no softness
// still gives the edges 0.499 and 0.501.
constexpr float LEAST_SHADE_SOFTNESS = 0.001f;
// The value in a distance field's texture at which the shape ends, before it is dilated.
constexpr float FIELD_EDGE = 0.5f;

// The arguments of one glVertexAttribPointer call; the location is the entry's index in its array.
// A normalized byte of 255 reaches the shader as 1.0, while a bone's number, not normalized,
// arrives as 7.0 for 7 and is turned back into an integer there.
struct Attribute {
    GLint components;
    GLenum type;
    GLboolean normalized;
    std::size_t offset;
};

// In the order of the shaders' locations.
constexpr std::array MESH_ATTRIBUTES{
    Attribute{3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, position)},
    Attribute{3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, normal)},
    Attribute{3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, hullNormal)},
    Attribute{2, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, uv)},
    Attribute{4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(MeshVertex, color)},
    Attribute{4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(MeshVertex, bones)},
    Attribute{4, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, boneWeights)},
};
// Position, uv, colour and clip take the locations 0 to 3 that FLAT declares, so an entry moved
// here must move there too. The colour goes as floats, which the vertex shader clamps to between 0
// and 1.
constexpr std::array FLAT_ATTRIBUTES{
    Attribute{3, GL_FLOAT, GL_FALSE, offsetof(DrawList::FlatVertex, position)},
    Attribute{2, GL_FLOAT, GL_FALSE, offsetof(DrawList::FlatVertex, uv)},
    Attribute{4, GL_FLOAT, GL_FALSE, offsetof(DrawList::FlatVertex, color)},
    Attribute{2, GL_FLOAT, GL_FALSE, offsetof(DrawList::FlatVertex, clip)},
};

/// OpenGL takes offsets into buffers as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// Records the layout in the bound vertex array, and with it the buffer bound to GL_ARRAY_BUFFER at
// this moment. Both must therefore be bound before the call.
void PointAttributes(std::span<const Attribute> attributes, GLsizei stride) {
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const Attribute& attribute = attributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, attribute.type, attribute.normalized, stride,
                              BufferOffset(attribute.offset));
    }
}

// Reads 32-bit indices from the element buffer of the bound vertex array. The offset is in bytes,
// so a first index of 6 starts at byte 24.
void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetRasterState(bool blended, bool depthTest, Cull cull) {
    Switch(GL_BLEND, blended);
    Switch(GL_DEPTH_TEST, depthTest);
    // A blended draw leaves the depth alone, so it does not hide what is drawn later behind it.
    // With the depth test off OpenGL writes no depth, whatever the mask says.
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    Switch(GL_CULL_FACE, cull != Cull::None);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

// A negative determinant means that the transform flips the triangles' winding, as a scale of (-1,
// 1, 1) does. A skinned pose is judged by its first bone alone, so all its bones must agree in
// this; toWorld does not count there, as the skinned shader does not read it either.
bool IsMirrored(const MeshPose& pose) {
    return glm::determinant(glm::mat3(pose.bones.empty() ? pose.toWorld : pose.bones.front())) < 0;
}

} // namespace

// Needs a current context, though no shader is compiled until a draw asks for its variant. The
// text that begins SCENE is a line break, which ends the MAX_BONES define; without it the define
// would swallow what follows. SCENE goes ahead of MESH and FLAT because they call its functions.
Painter::Painter(Resources& resources)
    : m_resources(resources),
      m_meshPrograms(
          ("#define MAX_BONES " + std::to_string(Mesh::MAX_BONES)).append(Shaders::SCENE).append(Shaders::MESH)),
      m_flatPrograms(std::string(Shaders::SCENE).append(Shaders::FLAT)) {
    // Fragments arrive multiplied by their alpha, so one function serves both kinds of blending.
    // Red at half alpha comes as (0.5, 0, 0, 0.5) and keeps half of what is beneath; as added
    // light its alpha is 0, and all of what is beneath stays.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // At equal depth the later draw wins, so the list's order decides between surfaces that
    // coincide.
    glDepthFunc(GL_LEQUAL);
}

// The choice must be empty or hold a flag for each item, as it is indexed without a check.
void Painter::Paint(const DrawList& list, const Atmosphere& atmosphere, const std::vector<bool>& choice, bool chosen) {
    const Camera& camera = list.Viewer();
    // Set before any draw, since the uniforms are read from it. At zero angles the light shines
    // along +Z, so the way towards it is -Z, turned by the angles.
    m_view = {
        .viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
        .eye = list.Eye(),
        .heightAtUnitDistance = camera.ViewSizeAt(1).y,
        .toLight = FromEuler(Vector3(atmosphere.lightAngles, 0)) * Vector3(0, 0, -1),
        .atmosphere = atmosphere,
    };
    // Sent whole even when a choice leaves items out, because each item's first index counts from
    // the start of the list's indices.
    SendFlatGeometry(list);
    const std::span<const DrawList::Item> items = list.Items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (choice.empty() || choice[index] == chosen) {
            std::visit([this](const auto& draw) { Draw(draw); }, items[index].draw);
        }
    }
}

void Painter::MarkSeen(const DrawList& list, const std::vector<bool>& choice) {
    const std::span<const DrawList::Item> items = list.Items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const auto* mesh = std::get_if<DrawList::MeshDraw>(&items[index].draw);
        const auto* flat = std::get_if<DrawList::FlatDraw>(&items[index].draw);
        // Whatever is not a mesh is taken to be flat, so a third kind of draw would need a case of
        // its own here.
        const std::shared_ptr<const Texture> texture =
            mesh ? mesh->material->Settings().mainTexture : flat->style.texture;
        if ((choice.empty() || choice[index]) && texture) {
            m_resources.MarkSeen(texture);
        }
    }
}

void Painter::SendFlatGeometry(const DrawList& list) {
    // The vertex array comes first because it is what remembers the element buffer. Bound the
    // other way round, the indices would land in whichever array was bound before.
    glBindVertexArray(m_flatLayout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_flatVertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_flatIndices.Name());
    Fill(GL_ARRAY_BUFFER, list.FlatVertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.FlatIndices(), GL_STREAM_DRAW);
    PointAttributes(FLAT_ATTRIBUTES, sizeof(DrawList::FlatVertex));
}

void Painter::Draw(const DrawList::FlatDraw& draw) {
    const DrawList::FlatDraw::Style& style = draw.style;
    // FIELD takes precedence over TEXTURED in the shader. A distance field without a texture is
    // drawn as a plain colour, and the uniforms set for it below are ignored, as that variant
    // lacks them.
    Program& program = m_flatPrograms.Use({
        {"TEXTURED", style.texture != nullptr},
        {"FIELD", style.texture && style.distanceField},
        {"CLIPPED", style.clipped},
    });
    SetSceneUniforms(program, style.additive, style.fog);
    if (style.texture) {
        m_resources.Bind(style.texture);
    }
    if (const auto& field = style.distanceField) {
        // Dilating lowers the edge, so more of the field lies inside. A dilation of 0.1 and an
        // outline of 0.15 put the shape's edge at 0.4 and the outline's at 0.25.
        const float edge = FIELD_EDGE - field->dilate;
        program.Set("uField", Vector3(edge, edge - field->outlineWidth, field->softness));
        program.Set("uOutlineColor", field->outlineColor);
    }
    SetRasterState(true, style.depthTest, Cull::None);
    // A mesh drawn since SendFlatGeometry has left its own vertex array bound.
    glBindVertexArray(m_flatLayout.Name());
    DrawTriangles(draw.firstIndex, draw.indexCount);
}

void Painter::Draw(const DrawList::MeshDraw& draw) {
    const Surface& surface = draw.material->Settings();
    // Once for both passes, which differ in program, uniforms and raster state but share their
    // buffers.
    BindPose(*draw.pose);
    DrawPass(draw, Pass::Surface);
    // The outline is the back of a swollen copy, which only a surface that writes depth can hide the middle of.
    if (surface.shader == Shader::Toon && surface.blend == Blend::Opaque && surface.depthTest &&
        surface.outline * surface.outlineScale > 0) {
        DrawPass(draw, Pass::Outline);
    }
}

void Painter::BindPose(const MeshPose& pose) {
    glBindVertexArray(m_meshLayout.Name());
    m_resources.BindVertices(pose.vertices);
    m_resources.BindIndices(pose.mesh);
    // Repeated for each pose, as one vertex array serves all meshes and keeps pointing at the
    // vertex buffer it was last given.
    PointAttributes(MESH_ATTRIBUTES, sizeof(MeshVertex));
    // An upright mesh has clockwise front faces. Mirroring reverses them, and without this the
    // culling and the toon shader would take the wrong side for the front.
    glFrontFace(IsMirrored(pose) ? GL_CCW : GL_CW);
    if (!pose.bones.empty()) {
        // The shader's block holds the three upper rows of each bone as columns, 48 bytes instead
        // of 64, and transposes them back; the dropped row of an affine matrix is always (0, 0, 0,
        // 1). A pose must not have more than MAX_BONES bones, or the copy would run past the
        // array.
        std::array<glm::mat3x4, Mesh::MAX_BONES> rows{};
        std::ranges::transform(pose.bones, rows.begin(),
                               [](const Matrix4& bone) { return glm::mat3x4(glm::transpose(bone)); });
        // Bound where the shaders read them each time, as another painter of the same context may have bound its own.
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_bones.Name());
        // The whole array goes, zeros included, because the buffer must be as large as the block
        // that the shader declares.
        Fill<glm::mat3x4>(GL_UNIFORM_BUFFER, rows, GL_STREAM_DRAW);
    }
}

void Painter::DrawPass(const DrawList::MeshDraw& draw, Pass pass) {
    const Surface& surface = draw.material->Settings();
    const bool outline = pass == Pass::Outline;
    const bool toon = !outline && surface.shader == Shader::Toon;
    const bool textured = !outline && surface.mainTexture;
    const bool blended = surface.blend != Blend::Opaque;
    // An opaque surface fades by dropping pixels in a pattern, and a blended one by its colour's
    // alpha below, so the alpha counts once in either case. The outline is dithered along with its
    // surface.
    const float ditherAlpha = blended ? 1 : surface.alpha;
    // The outline has no texture to cut holes with, and a cutoff of 0 discards nothing.
    const float cutoff = outline ? 0 : surface.cutoff;
    Program& program = m_meshPrograms.Use({
        {"SKINNED", !draw.pose->bones.empty()},
        {"OUTLINE", outline},
        {"TOON", toon},
        {"TEXTURED", textured},
        {"HOLES", ditherAlpha < 1 || cutoff > 0},
    });

    Color color = outline ? surface.outlineColor : surface.color;
    color.a *= blended ? std::min(surface.alpha, 1.0f) : 1;
    SetSceneUniforms(program, surface.blend == Blend::Additive, surface.fog);
    program.Set("uBlended", blended ? 1 : 0);
    program.Set("uToWorld", draw.pose->toWorld);
    program.Set("uEye", m_view.eye);
    program.Set("uColor", color);
    program.Set("uAlpha", ditherAlpha);
    program.Set("uCutoff", cutoff);
    // The shader multiplies this by a distance to get a width in world units. It is sent in both
    // passes, and the surface's variant ignores it.
    program.Set("uOutline",
                surface.outline * surface.outlineScale * OUTLINE_HEIGHT_SHARE * m_view.heightAtUnitDistance);
    if (toon) {
        SetToonUniforms(program, surface);
    }
    if (textured) {
        m_resources.Bind(surface.mainTexture);
    }
    // With its front faces culled, the swollen hull shows just its far side, which the surface
    // covers except around the rim.
    SetRasterState(blended, surface.depthTest, outline ? Cull::Front : surface.cull);
    DrawTriangles(draw.subMesh.firstIndex, draw.subMesh.indexCount);
}

// The program must already be in use, as glUniform acts on the current one. Fog from 10 to 30
// gives (-0.5, 0.05), which makes 0 at 10, 0.5 at 20 and 1 at 30; the shader clamps the rest. The
// sampler is not set, for it starts at 0, the unit that Resources::Bind uses.
void Painter::SetSceneUniforms(Program& program, bool additive, bool fogged) const {
    const Fog& fog = m_view.atmosphere.fog;
    program.Set("uViewProjection", m_view.viewProjection);
    // Where there is to be no fog, none gathers with distance.
    program.Set("uFog", fogged && fog.enabled ? Vector2(-fog.start, 1) / std::max(fog.end - fog.start, LEAST_FOG_DEPTH)
                                              : Vector2(0));
    program.Set("uFogColor", fog.color);
    // With no coverage, added light also takes on none of the fog's colour and fades to black in
    // it.
    program.Set("uCoverage", additive ? 0.0f : 1.0f);
}

void Painter::SetToonUniforms(Program& program, const Surface& surface) const {
    const float softness = std::max(surface.shadeSoftness, LEAST_SHADE_SOFTNESS);
    program.Set("uToLight", m_view.toLight);
    program.Set("uLit", m_view.atmosphere.lightColor);
    program.Set("uShaded", m_view.atmosphere.ambientColor * surface.shadeColor);
    // The cosine to the light at which shade begins to give way and that at which it is gone: 0.4
    // and 0.6 for a threshold of 0.5 and a softness of 0.1.
    program.Set("uShadeEdge", surface.shadeThreshold + Vector2(-softness, softness));
    program.Set("uRim", surface.rim);
}

} // namespace Engine::Gl
