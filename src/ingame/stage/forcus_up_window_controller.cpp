/*
 * Turns scenario commands into openings, picture changes and closings of a set of picture windows.
 * An opening finds its loaded picture, takes a window from the group, picks a duration by the kind
 * of fade, and passes on either a fixed world point or the position of a character's head. The
 * windows themselves carry the ids, so a later change or closing searches the group for the id
 * that was given at the opening.
 */
#include "ingame/stage/forcus_up_window_controller.h"

#include "characters/characters_manager.h"
#include "commands/screen/picture_commands.h"

namespace Halvern {
namespace {

/// Nothing, after an error, when there is no such character.
std::optional<Vector3> FindHeadPosition(CharaID id) {
    const int scenarioID = LocalData::Instance()->NextScenarioID();
    const Ref<AdvChara> chara = CharactersManager::Instance()->GetChara(id);
    if (!chara) {
        Log::Error("フォーカスアップ対象のキャラが存在しません！ Chara = {0}, Scenario = {1}", id, scenarioID);
        return std::nullopt;
    }
    // Someone who is hidden may never have been posed.
    if (!chara->Object().IsActiveSelf()) {
        // The motion is set between Enable and Disable, before the head is read below, since the
        // position comes from the pose.
        chara->Enable();
        chara->Model()->PlayAnimation(AdvCharaModel::_DEFAULT_MOTION_ID, false, true);
        chara->Disable();
        Log::Info("フォーカスアップでキャラのアニメーション設定しています！ Chara = {0}, Scenario = {1}", id,
                  scenarioID);
    }
    return chara->Head()->Position();
}

} // namespace

ENGINE_COMPONENT(FocusUpWindowGroup);
ENGINE_COMPONENT(ForcusUpWindowController);

// A list that is already filled is kept. Otherwise direct children are taken in their order, which
// then decides the window that is reused when all are taken.
void FocusUpWindowGroup::Start() {
    if (!m_windows.empty()) {
        return;
    }
    Log::Warning("FocusUpGroup: I have no windows so I'm trying to find windows.");
    for (const std::unique_ptr<GameObject>& child : Object().Children()) {
        if (const auto window = child->GetComponent<ForcusUpWindow>()) {
            m_windows.push_back(window);
        }
    }
}

// The first match in list order wins. Searching for INVALID_VALUE finds a free window, which is
// how FindNextWindow uses it.
Ref<ForcusUpWindow> FocusUpWindowGroup::GetWindow(int id) const {
    const auto found = std::ranges::find(m_windows, id, &ForcusUpWindow::ID);
    return found != m_windows.end() ? *found : nullptr;
}

// With ids 4, -1, 7 this gives the second window; with 4, 5, 7 it gives the first, whose picture
// is then replaced. Null comes back only from an empty list.
Ref<ForcusUpWindow> FocusUpWindowGroup::FindNextWindow() const {
    const Ref<ForcusUpWindow> free = GetWindow(GameDefine::INVALID_VALUE);
    return free || m_windows.empty() ? free : m_windows.front();
}

void FocusUpWindowGroup::ForEachAll(const std::function<void(ForcusUpWindow&)>& action) const {
    for (const Ref<ForcusUpWindow>& window : m_windows) {
        action(*window);
    }
}

// The id is tested just before each call and the list itself stays unchanged, so an action may
// free the window it is given, as closing does.
void FocusUpWindowGroup::ForEachActives(const std::function<void(ForcusUpWindow&)>& action) const {
    for (const Ref<ForcusUpWindow>& window : m_windows) {
        if (window->HasID()) {
            action(*window);
        }
    }
}

void ForcusUpWindowController::Describe(Engine::Fields& fields) {
    fields("m_windowGroup", m_windowGroup)("m_windowAnimationDuration", m_windowAnimationDuration);
    fields("m_windowCloseAnimationDuration", m_windowCloseAnimationDuration);
    fields("m_ditherFadeDuration", m_ditherFadeDuration)("m_windowMoveDuration", m_windowMoveDuration);
}

// Drops the pictures only: the windows keep their ids and are not closed by this.
void ForcusUpWindowController::Clear() {
    m_windowGroup->Clear();
    m_textures.Clear();
}

void ForcusUpWindowController::OpenWindow(const CommandForcusUpWindow& command) const {
    const ForcusUpWindow::Picture texture = m_textures.Find(command.ID);
    if (!texture) {
        return;
    }
    // Choosing a window does not reserve it. It takes its id when it opens, so a character that is
    // not found leaves it as it was.
    ForcusUpWindow& window = *FindNextWindow();
    const ForcusUpWindow::Transition transition{command.FadeType, GetFadeDuration(command.FadeType, true),
                                                command.MoveEaseType};
    if (command.Source == SourceType::Point) {
        window.OpenWorldPoint(texture, transition, command.WindowID, command.TargetPoint, command.Scale);
    } else if (const std::optional<Vector3> head = FindHeadPosition(command.Chara)) {
        window.Open(texture, transition, command.WindowID, *head, command.Distance, command.Offset, command.Scale);
    }
}

void ForcusUpWindowController::ChangeTexture(int windowID, int pictureID, float fadeSeconds) const {
    const Ref<ForcusUpWindow> window = GetWindow(windowID);
    const ForcusUpWindow::Picture texture = m_textures.Find(pictureID);
    if (window && texture) {
        window->ChangeTexture(texture, fadeSeconds);
    }
}

void ForcusUpWindowController::CloseWindow(FadeType fadeType, const Ref<ForcusUpWindow>& window, Engine::Ease ease,
                                           bool isSkip) const {
    if (window) {
        window->Close({fadeType, isSkip ? 0.0f : GetFadeDuration(fadeType, false), ease});
    } else {
        Log::Error("OOPS: FocusUpWindow is NULL!!");
    }
}

// An id that is not found is passed over without the error that CloseWindow logs, so closing the
// same window twice is harmless.
void ForcusUpWindowController::CloseWindowByID(FadeType fadeType, int windowID, Engine::Ease ease, bool isSkip) const {
    if (const Ref<ForcusUpWindow> window = GetWindow(windowID)) {
        CloseWindow(fadeType, window, ease, isSkip);
    }
}

// Windows that are already closing have given up their id and are left out. The fade is a dither
// for all, 0.3 seconds by default or 0 when skipping.
void ForcusUpWindowController::CloseAll(bool isSkip, Engine::Ease ease) const {
    m_windowGroup->ForEachActives([&](ForcusUpWindow& window) { CloseWindow(FadeType::Dither, window, ease, isSkip); });
}

float ForcusUpWindowController::GetFadeDuration(FadeType fadeType, bool isOpen) const {
    switch (fadeType) {
        case FadeType::Move: return m_windowMoveDuration;
        case FadeType::Dither: return m_ditherFadeDuration;
        default: return isOpen ? m_windowAnimationDuration : m_windowCloseAnimationDuration;
    }
}

// Reaches free windows too, and leaves ids and pictures alone.
void ForcusUpWindowController::SetAllWindowVisible(bool isVisible) const {
    m_windowGroup->ForEachAll([isVisible](ForcusUpWindow& window) { window.SetVisible(isVisible); });
}

} // namespace Halvern
