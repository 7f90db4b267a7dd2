#pragma once

#include "foundation/engine_types.h"

namespace Engine {
class Camera;
}

namespace Halvern {

class CommandFadeWithoutText;
class IFader;

/// Hides the stage behind a plain colour while the message windows stay visible. The screen fades to the colour; under
/// that cover the camera's background takes it and the stage stops being drawn; then the cover lifts. The scenario
/// player owns one.
class MoverFadeSequencer : public Engine::Owner {
public:
    MoverFadeSequencer(Ref<IFader> fader, Ref<Engine::Camera> camera, Color backgroundColour);

    void Play(const CommandFadeWithoutText& command);
    /// Brings the stage back, fading from the command's end colour to its start colour.
    void End(const CommandFadeWithoutText& command);
    /// Brings the stage back at once.
    void Reset();
    /// The same, but it leaves the camera alone unless the stage is hidden.
    void CutShort();
    void ResetCameraSettings();
    void OnEndFadeEnd() { ResetCameraSettings(); }

    /// Also while the fader runs a fade that someone else started.
    bool IsBusy() const;
    /// From `Play` until `End`'s fade is over; at first true, so that the first reset puts the camera in order.
    bool IsPlaying() const { return m_isPlaying; }
    Color BackgroundColor() const { return m_backgroundColour; }
    Color PreviousBackgroundColor() const { return m_previousBackgroundColour; }

private:
    void SetupStates();
    void OnStartFadeEnd();
    void OnCoverLifted();
    void OnStageShown();
    /// The fader outlives play, and so may an end action that it still holds.
    std::function<void()> WhileAlive(void (MoverFadeSequencer::*step)());

    Ref<IFader> m_fader;
    Ref<Engine::Camera> m_camera;
    Color m_backgroundColour;
    Color m_previousBackgroundColour = Colors::CLEAR;
    float m_fadeDurationAction = 0.0f;
    bool m_isBusy = false;
    bool m_isStageHidden = false;
    bool m_isPlaying;
};

} // namespace Halvern
