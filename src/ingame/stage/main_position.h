#pragma once

#include <algorithm>

#include "foundation/singleton_component.h"

namespace Engine {
class AudioSource;
class Camera;
} // namespace Engine

namespace Halvern {

class GameWindowPositioner;
class PlayerAvater;

/// The anchor that stands for the player on the stage, and hands out what travels with them. It exists only during
/// play, for which time the in-game menu and the player rig hang under it.
class MainPosition : public SingletonComponent<MainPosition> {
public:
    void Describe(Engine::Fields& fields) override;

    /// What commands move, and place characters and pictures by.
    static Ref<GameObject> MainTransform() { return Instance()->Object(); }
    /// The child that is raised by the player's height option.
    static Ref<GameObject> ContentsTransform() { return Instance()->_contentsTransform; }
    /// Where the menu and held props hang.
    static Ref<GameObject> AttachTransform() { return Instance()->_attachTransform; }
    static Ref<GameObject> CameraTransform();
    static Ref<Engine::Camera> MainCamera();
    /// Where the voices of memory mode come from.
    static Ref<GameObject> FrontVoiceLocator() { return Instance()->_frontVoiceLocator; }
    static Ref<Engine::AudioSource> AudioSourceEffect() { return Instance()->_audioSourceEffect; }
    static Ref<Engine::AudioSource> AudioSourceVoice() { return Instance()->_audioSourceVoice; }
    static Ref<PlayerAvater> Avater() { return Instance()->_playerAvater; }
    static Ref<GameWindowPositioner> WindowPositioner() { return Instance()->_windowPositioner; }

    /// While true, the height option is set aside.
    bool ProhibitHeightChange() const { return _prohibitHeightChange.Value(); }
    void SetProhibitHeightChange(bool isProhibited) { _prohibitHeightChange.SetValue(isProhibited); }
    /// The steps of the height option that the anchor follows; a stored step beyond them counts as the nearest one,
    /// so that a damaged config file cannot lift the view out of the stage.
    static constexpr int MIN_HEIGHT_STEP = -5;
    static constexpr int MAX_HEIGHT_STEP = 5;

    /// How far the height option raises the view.
    float PlayerHeight() const;
    float GetMultipliedPlayerHeight(int step) const {
        return _playerHeightMultiply * static_cast<float>(std::clamp(step, MIN_HEIGHT_STEP, MAX_HEIGHT_STEP));
    }
    /// A flash hides the jump, unless it is skipped.
    void SetPlayerHeight(int step, bool skipFade);

    void ClearScenarioRelations();

private:
    void Start() override;
    static void ReleaseMenuAndRig();

    Ref<GameObject> _contentsTransform;
    Ref<GameObject> _attachTransform;
    Ref<GameObject> _frontVoiceLocator;
    Ref<Engine::AudioSource> _audioSourceEffect;
    Ref<Engine::AudioSource> _audioSourceVoice;
    Ref<PlayerAvater> _playerAvater;
    Ref<GameWindowPositioner> _windowPositioner;
    /// Units of height to a step of the option.
    float _playerHeightMultiply = 0.2f;
    Ref<Engine::Camera> _mainCamera;
    Property<bool> _prohibitHeightChange;
};

} // namespace Halvern
