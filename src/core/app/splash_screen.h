#pragma once

#include "core/app/permanent_object_loader.h"
#include "engine/animation/animator.h"
#include "engine/video/video_player.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// The first thing that runs. It shows the publisher's video, the developer's and the game's logo while the permanent
/// scenes load, and then hands over to the title. Once the data has been preloaded, a tap skips what is showing.
///
/// When anything that the game needs cannot be loaded or set up, the program says why and ends with status 1.
class SplashScreen : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;

    /// Called by the logo's animation at its end.
    void OnEndAnimation();

private:
    void Start() override;
    void Update() override;

    void PlayVideo(Engine::VideoPlayer& video, void (SplashScreen::*onEnd)());
    void EndFenwoldReached();
    void EndCorbelleReached();
    void Skip();
    Routine Boot();
    Task<> HandOver();

    Ref<Engine::VideoPlayer> _fenwoldLogo;
    Ref<Engine::VideoPlayer> _corbelleLogo;
    /// Disabled until the videos are over.
    Ref<Engine::Animator> _animator;

    PermanentObjectLoader m_loader;
    /// The data has been preloaded, and the permanent scenes are on their way.
    bool _isLoadScene = false;
    bool m_areLogosOver = false;
};

} // namespace Halvern
