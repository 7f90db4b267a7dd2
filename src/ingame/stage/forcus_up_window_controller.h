#pragma once

#include <algorithm>

#include "ingame/stage/forcus_up_window.h"
#include "ingame/stage/preloaded_assets.h"

namespace Halvern {

class CommandForcusUpWindow;

/// The picture windows that a scenario can have open at one time: those listed, or else its children.
class FocusUpWindowGroup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("m_windows", m_windows); }

    const std::vector<Ref<ForcusUpWindow>>& Windows() const { return m_windows; }
    /// Empty when no window has that id.
    Ref<ForcusUpWindow> GetWindow(int id) const;
    /// The first free window or, when all are in use, the first of all.
    Ref<ForcusUpWindow> FindNextWindow() const;
    bool IsBusy() const { return std::ranges::any_of(m_windows, &ForcusUpWindow::IsBusy); }

    void ForEachAll(const std::function<void(ForcusUpWindow&)>& action) const;
    /// Those that have an id.
    void ForEachActives(const std::function<void(ForcusUpWindow&)>& action) const;
    void ResetAll() const { ForEachAll(&ForcusUpWindow::ResetSetting); }
    void Clear() const { ForEachAll(&ForcusUpWindow::ClearTexture); }

private:
    void Start() override;

    std::vector<Ref<ForcusUpWindow>> m_windows;
};

/// Shows the scenario's close-up pictures in the windows of its group. A request for a picture that is not loaded, or
/// for a window that is not open, does nothing.
class ForcusUpWindowController : public Engine::Component {
public:
    ENGINE_NESTED_ENUM(SourceType, Point, Chara);
    using FadeType = ForcusUpWindow::FadeType;

    void Describe(Engine::Fields& fields) override;

    void LoadAllTextures(const std::vector<int>& ids) { m_textures.LoadAll(ids); }
    bool IsLoading() const { return m_textures.IsLoading(); }
    bool IsBusy() const { return IsLoading() || m_windowGroup->IsBusy(); }
    /// Empties the windows, and lets go of the pictures.
    void Clear();

    void OpenWindow(const CommandForcusUpWindow& command) const;
    void ChangeTexture(int windowID, int pictureID, float fadeSeconds) const;
    void CloseWindow(FadeType fadeType, const Ref<ForcusUpWindow>& window, Engine::Ease ease, bool isSkip) const;
    void CloseWindowByID(FadeType fadeType, int windowID, Engine::Ease ease, bool isSkip) const;
    void CloseAll(bool isSkip, Engine::Ease ease) const;

    Ref<ForcusUpWindow> GetWindow(int id) const { return m_windowGroup->GetWindow(id); }
    Ref<ForcusUpWindow> FindNextWindow() const { return m_windowGroup->FindNextWindow(); }
    float GetFadeDuration(FadeType fadeType, bool isOpen) const;
    void SetAllWindowVisible(bool isVisible) const;
    void ResetAll() const { m_windowGroup->ResetAll(); }

private:
    Ref<FocusUpWindowGroup> m_windowGroup;
    // In seconds.
    float m_windowAnimationDuration = 0.6f;
    float m_windowCloseAnimationDuration = 0.6f;
    float m_ditherFadeDuration = 0.3f;
    float m_windowMoveDuration = 1.25f;

    PreloadedAssets<Engine::Texture> m_textures{EVENT_PICTURE_ADDRESS,
                                                "フォーカスアップ画像の読み込みに失敗しました!!"};
};

} // namespace Halvern
