/*
 * Shows a picture and an animation while the application is busy. The busy signal from
 * `MasterManager` starts a delay, after which `Show` picks the picture, joins the busy set for a
 * minimum time and turns the renderers on. Because the indicator is itself in that set, the signal
 * to hide comes once both the real work and this hold have ended.
 */
#include "core/app/loading_object.h"

#include "core/app/master_manager.h"
#include "data/data_manager.h"
#include "data/local_data.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"

namespace Halvern {

ENGINE_COMPONENT(LoadingObject);

void LoadingObject::Describe(Engine::Fields& fields) {
    fields("_animator", _animator)("_renderer", _renderer)("_specificRenderer", _specificRenderer);
    fields("_delayToShow", _delayToShow)("_minimumShowingTime", _minimumShowingTime);
    fields("_specificMode", _specificMode)("_defaultSprite", _defaultSprite)("_randomSpriteList", _randomSpriteList);
}

void LoadingObject::Start() {
    Object().SetParent(Engine::Camera::Main()->Object());
    MasterManager::Instance()->OnToggleBusyProcess().Subscribe(*this, [this](bool isBusy) { OnToggleBusy(isBusy); });
}

void LoadingObject::OnToggleBusy(bool isBusy) {
    // A delay that is still running is dropped on either signal, so with a delay of 0.5 seconds,
    // 0.3 seconds of work show nothing.
    m_delay.Dispose();
    if (!isBusy) {
        SetVisible(false);
    } else if (_delayToShow > 0) {
        m_delay = AfterSeconds(*this, _delayToShow, [this] { Show(); });
    } else {
        Show();
    }
}

void LoadingObject::Show() {
    if (!_isVisible) {
        RefreshSprite();
        EmitBusy();
    }
    SetVisible(true);
}

void LoadingObject::SetVisible(bool isVisible) {
    // The flag starts as false, so the components keep the state the scene gave them until the
    // first `Show`.
    if (std::exchange(_isVisible, isVisible) != isVisible) {
        _renderer->SetEnabled(isVisible);
        _animator->SetEnabled(isVisible);
        _specificRenderer->SetEnabled(isVisible);
    }
}

void LoadingObject::EmitBusy() {
    MasterManager::Instance()->AddBusy(*this);
    // With both times at 0.5, work that lasts 0.6 seconds shows the indicator from 0.5 to 1.0;
    // work of 2 seconds outlasts the hold and hides it at 2.
    AfterSeconds(*this, _minimumShowingTime, [this] { MasterManager::Instance()->RemoveBusy(*this); });
}

void LoadingObject::RefreshSprite() {
    _specificRenderer->SetSprite(_specificMode ? FindSpecificLoadingSprite(LocalData::Instance()->NextScenarioID())
                                               : GetRandomLoadingSprite());
}

LoadingObject::Picture LoadingObject::FindSpecificLoadingSprite(int scenarioId) const {
    const Picture picture = DataManager::Instance()->FindLoadingSprite(scenarioId);
    return picture ? picture : _defaultSprite;
}

LoadingObject::Picture LoadingObject::GetRandomLoadingSprite() const {
    const int count = static_cast<int>(_randomSpriteList.size());
    return count > 0 ? _randomSpriteList.at(Engine::Random::Range(0, count)) : _defaultSprite;
}

} // namespace Halvern
