/*
 * Replaces the stage with a plain colour and brings it back. Play covers the view with the fader,
 * changes the camera's clear colour and layer mode behind the cover, then lifts it. End covers the
 * view again, restores the camera and fades the cover away. The steps of a timed fade are chained
 * through the fader's callbacks.
 */
#include "scenario/engine/mover_fade_sequencer.h"

#include "commands/screen/fade_commands.h"
#include "core/platform/play_area_manager.h"
#include "engine/render/camera.h"
#include "foundation/fader.h"

namespace Halvern {

MoverFadeSequencer::MoverFadeSequencer(Ref<IFader> fader, Ref<Engine::Camera> camera, Color backgroundColour)
    : m_fader(std::move(fader)),
      m_camera(std::move(camera)),
      m_backgroundColour(backgroundColour),
      m_isPlaying(m_fader) {}

void MoverFadeSequencer::Play(const CommandFadeWithoutText& command) {
    m_isBusy = true;
    m_isPlaying = true;
    m_fadeDurationAction = command.Duration;
    m_backgroundColour = command.EndColour;
    // The duration counts for each half: 0.5 takes half a second to cover the view and as long
    // again to lift the cover. At zero or less, the same end state is set directly, without
    // callbacks.
    if (command.Duration > 0.0f) {
        m_fader->StartFade(command.StartColour, command.EndColour, command.Duration, false,
                           WhileAlive(&MoverFadeSequencer::OnStartFadeEnd));
        return;
    }
    SetupStates();
    m_fader->SetColour(command.StartColour);
    OnCoverLifted();
}

void MoverFadeSequencer::End(const CommandFadeWithoutText& command) {
    m_isBusy = true;
    m_fadeDurationAction = command.Duration;
    // The cover must be in place before the camera is restored, or the stage would show at once
    // instead of fading in.
    m_fader->SetColour(command.EndColour);
    ResetCameraSettings();
    m_fader->StartFade(command.EndColour, command.StartColour, command.Duration, true,
                       WhileAlive(&MoverFadeSequencer::OnStageShown));
}

void MoverFadeSequencer::Reset() {
    OnStageShown();
    ResetCameraSettings();
}

void MoverFadeSequencer::CutShort() {
    // The camera is restored only if SetupStates has run. Before that, no earlier clear colour has
    // been saved for this fade, so just the flags are cleared.
    m_isStageHidden ? Reset() : OnStageShown();
}

void MoverFadeSequencer::ResetCameraSettings() {
    m_isStageHidden = false;
    m_camera->SetClearColor(m_previousBackgroundColour);
    PlayAreaManager::Instance()->DisposeLayerMode(*this, PlayAreaManager::LayerModes::InFade);
}

bool MoverFadeSequencer::IsBusy() const {
    return m_isBusy || m_fader->IsFading();
}

void MoverFadeSequencer::SetupStates() {
    m_isStageHidden = true;
    // Read before it is overwritten, since ResetCameraSettings puts this colour back.
    m_previousBackgroundColour = m_camera->ClearColor();
    m_camera->SetClearColor(m_backgroundColour);
    PlayAreaManager::Instance()->RequestLayerMode(*this, PlayAreaManager::LayerModes::InFade);
}

void MoverFadeSequencer::OnStartFadeEnd() {
    SetupStates();
    m_fader->StartReverseFade(m_fadeDurationAction, false, WhileAlive(&MoverFadeSequencer::OnCoverLifted));
}

void MoverFadeSequencer::OnCoverLifted() {
    // The command is done, but m_isPlaying stays set because the stage is still hidden;
    // OnStageShown clears it.
    m_isBusy = false;
    m_fader->SetActive(false);
}

void MoverFadeSequencer::OnStageShown() {
    m_isBusy = false;
    m_isPlaying = false;
}

// The callback holds a Ref and tests it before the step, so a fade that outlasts this object does
// not call into it.
std::function<void()> MoverFadeSequencer::WhileAlive(void (MoverFadeSequencer::*step)()) {
    return [self = Ref<MoverFadeSequencer>(this), step] {
        if (self) {
            ((*self).*step)();
        }
    };
}

} // namespace Halvern
