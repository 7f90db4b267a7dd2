#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Engine {

/// The cameras and drawables that are enabled, in the order in which they were. A service that only the engine
/// uses; it also sends the visibility notices, once every pose of a frame is final.
class Scenery : public Owner {
public:
    Scenery();

    void Add(Camera& camera) { m_cameras.emplace_back(camera); }
    void Remove(const Camera& camera) { std::erase(m_cameras, &camera); }
    void Add(Drawable& drawable) { m_drawables.emplace_back(drawable); }
    void Remove(const Drawable& drawable) { std::erase(m_drawables, &drawable); }
    /// For as long as the renderer lives.
    void Watch(Renderer& renderer) { m_watched.emplace_back(renderer); }

    const std::vector<Ref<Camera>>& Cameras() const { return m_cameras; }
    std::vector<const Camera*> CamerasByDepth() const;
    const std::vector<Ref<Drawable>>& Drawables() const { return m_drawables; }

private:
    void NoticeVisibility();

    std::vector<Ref<Camera>> m_cameras;
    std::vector<Ref<Drawable>> m_drawables;
    std::vector<Ref<Renderer>> m_watched;
};

} // namespace Engine
