#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/resources.h"

namespace Engine::Gl {

/// Draws a DrawList into the framebuffer that is bound.
class Painter {
public:
    /// The share of the picture's height that an "_Outline" of 1 covers, at most.
    static constexpr float OUTLINE_HEIGHT_SHARE = 0.022f;

    /// The resources must outlive it.
    explicit Painter(Resources& resources);

    /// With a choice, only the items whose flag equals `chosen`, in the list's order.
    void Paint(const DrawList& list, const Atmosphere& atmosphere, const std::vector<bool>& choice = {},
               bool chosen = true);
    /// Counts the textures of the chosen items, or of all, as seen, where their picture was kept and they are not drawn
    /// again.
    void MarkSeen(const DrawList& list, const std::vector<bool>& choice = {});

private:
    enum class Pass { Surface, Outline };

    /// What all the draws of one list share.
    struct View {
        Matrix4 viewProjection{1};
        Vector3 eye{0};
        float heightAtUnitDistance = 1;
        Vector3 toLight{0};
        Atmosphere atmosphere;
    };

    void SendFlatGeometry(const DrawList& list);
    void Draw(const DrawList::FlatDraw& draw);
    void Draw(const DrawList::MeshDraw& draw);
    void BindPose(const MeshPose& pose);
    void DrawPass(const DrawList::MeshDraw& draw, Pass pass);
    void SetSceneUniforms(Program& program, bool additive, bool fogged) const;
    void SetToonUniforms(Program& program, const Surface& surface) const;

    Resources& m_resources;
    ProgramFamily m_meshPrograms;
    ProgramFamily m_flatPrograms;
    VertexArrayObject m_meshLayout;
    VertexArrayObject m_flatLayout;
    BufferObject m_flatVertices;
    BufferObject m_flatIndices;
    BufferObject m_bones;
    View m_view;
};

} // namespace Engine::Gl
