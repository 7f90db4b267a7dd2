#pragma once

#include "foundation/engine_types.h"

namespace Engine {
class VideoPlayer;
} // namespace Engine

namespace Halvern {

class AdvCutScene;

/// Prepares a cut-scene's video, and holds the timeline until that is done. From then on the video pauses and stops
/// with the timeline. A video that cannot be opened is logged, and the timeline plays without it.
class VideoPreloader : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void StartPrepareVideo() const;
    void OnStartTimeline();
    void OnEndPrepareVideo();

private:
    void Start() override;

    void FollowTimeline();

    Ref<AdvCutScene> _cutScene;
    Ref<Engine::VideoPlayer> _videoPlayer;

    bool m_isVideoHeld = false;
};

} // namespace Halvern
