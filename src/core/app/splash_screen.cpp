/*
 * Plays two videos and then an animation while a coroutine loads the permanent objects, and leaves
 * for the title when both strands are done. The strands start together in Start and share two
 * flags: _isLoadScene, set by Boot, opens skipping, and m_areLogosOver, set by the animation's end
 * or by Skip, lets Boot go on. The end callback of a video hides it and starts what follows.
 */
#include "core/app/splash_screen.h"

#include "core/app/master_manager.h"
#include "core/app/vr_utility.h"
#include "core/input/platform_input_module.h"
#include "core/platform/play_area_manager.h"
#include "engine/platform/application.h"

namespace Halvern {
namespace {

bool IsSkipPressed() {
    using namespace DeviceModule;
    const IDeviceModule& device = PlatformInputModule::Instance()->Module();
    return device.GetButtonDown(HandType::Both, Buttons::PointerAction) || device.GetInputButtonDown(InputCode::A);
}

} // namespace

ENGINE_COMPONENT(SplashScreen);

void SplashScreen::Describe(Engine::Fields& fields) {
    fields("_fenwoldLogo", _fenwoldLogo)("_corbelleLogo", _corbelleLogo)("_animator", _animator);
}

void SplashScreen::DescribeActions(Engine::Actions& actions) {
    actions("OnEndAnimation", &SplashScreen::OnEndAnimation);
}

void SplashScreen::Start() {
    VrUtility::OnLoadEnd(true);
    StartRoutine(*this, Boot());
    PlayVideo(*_fenwoldLogo, &SplashScreen::EndFenwoldReached);
}

void SplashScreen::Update() {
    if (_isLoadScene && IsSkipPressed()) {
        Skip();
    }
}

void SplashScreen::PlayVideo(Engine::VideoPlayer& video, void (SplashScreen::*onEnd)()) {
    video.Object().SetActive(true);
    video.OnEndReached().Subscribe(*this, [this, onEnd] { (this->*onEnd)(); });
    video.Play();
}

void SplashScreen::EndFenwoldReached() {
    _fenwoldLogo->Object().SetActive(false);
    PlayVideo(*_corbelleLogo, &SplashScreen::EndCorbelleReached);
}

void SplashScreen::EndCorbelleReached() {
    _corbelleLogo->Object().SetActive(false);
    _animator->SetEnabled(true);
}

void SplashScreen::OnEndAnimation() {
    m_areLogosOver = true;
}

// Only the step on show is cut short: a press in the first video leaves the second and the
// animation still to come. A press between two steps does nothing.
void SplashScreen::Skip() {
    if (_fenwoldLogo->IsPlaying()) {
        _fenwoldLogo->SetFrame(_fenwoldLogo->FrameCount());
    } else if (_corbelleLogo->IsPlaying()) {
        _corbelleLogo->SetFrame(_corbelleLogo->FrameCount());
    } else if (_animator->IsEnabled()) {
        m_areLogosOver = true;
    }
}

Routine SplashScreen::Boot() {
    try {
        co_await m_loader.LoadPermanentObjectsAsync();
        _isLoadScene = true;
        // The flag stays set, so an animation that ends before the load does is not missed.
        co_await Engine::WaitUntil([this] { return m_areLogosOver; });
        // Awaited inside the try, so an exception during the hand-over also ends in Fail.
        co_await HandOver();
    } catch (const std::exception& failure) {
        Engine::Application::Fail(Format("The game cannot start: {0}", failure.what()));
    }
}

Task<> SplashScreen::HandOver() {
    co_await m_loader.ActivePermanentObjects();
    co_await Engine::NextFrame();
    PlayAreaManager::Instance()->CheckLanguage();
    MasterManager::Instance()->ForceToTitle();
}

} // namespace Halvern
