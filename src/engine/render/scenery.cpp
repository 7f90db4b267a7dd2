/*
 * Lists the cameras by depth and, in each frame's Prepare phase, lets the watched renderers report
 * changes of visibility.
 */
#include "engine/render/scenery.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Engine {

Scenery::Scenery() {
    OnPhase(FramePhase::Prepare).Subscribe(*this, [this] { NoticeVisibility(); });
}

std::vector<const Camera*> Scenery::CamerasByDepth() const {
    std::vector<const Camera*> cameras(m_cameras.size());
    std::ranges::transform(m_cameras, cameras.begin(), &Ref<Camera>::Get);
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

void Scenery::NoticeVisibility() {
    // Drops the renderers that are gone before any is called.
    std::erase(m_watched, nullptr);
    // By index, since whoever is told may begin to watch another.
    for (size_t i = 0, count = m_watched.size(); i < count; ++i) {
        Guarded([this, i] { m_watched[i]->NoticeVisibility(); });
    }
}

} // namespace Engine
