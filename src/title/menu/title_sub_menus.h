#pragma once

#include "ingame/menu/panels/sub_menu_confirm.h"
#include "ingame/menu/panels/sub_menu_file.h"

namespace Engine {
class UIImage;
}

// The small sub-menus of the title. Whatever they start goes through `MainTitleManager`.
namespace Halvern {

/// Shows the autosave, as it was at the first opening, and goes on from it. Its button is disabled when that cannot be
/// loaded.
class SubTitleMenuContinue : public SubMenuBase {
public:
    void Describe(Engine::Fields& fields) override;
    std::optional<Buttons> GetAllButtons() const override { return Buttons{_buttonContinue}; }

private:
    static bool IsNoThumbSequence(int sequenceID);

    void SubmenuStart() override;
    void OnOpenMenu() override;
    void UpdateFileInfos();

    Ref<MenuButtonFloater> _buttonContinue;
    Ref<Engine::Label> _textLabel;
    Ref<Engine::UIImage> _imageThumgnail;
    bool _uiInitialized = false;
};

/// The base of the sub-menus that are one button.
class SubTitleMenuSingleButton : public SubMenuBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    virtual void OnClick() {}
    void SubmenuStart() override;

    /// Puts the question of that key. Yes does what the button does, and No hides the sub-menu.
    void Ask(std::string_view key);
    virtual void Close(bool yes);

    Ref<MenuButtonFloater> _theButton;
};

/// Starts a new game: at once, unless there is an autosave that it would replace.
class SubTitleMenuNewGame : public SubTitleMenuSingleButton {
public:
    std::optional<Buttons> GetAllButtons() const override { return Buttons{_theButton}; }

private:
    void OnClick() override;
    void OnOpenMenu() override;
};

/// Asks, and quits. Phones do not offer it.
class SubTitleMenuQuit : public SubTitleMenuSingleButton {
private:
    void SubmenuStart() override;
    void OnClick() override;
    void OnOpenMenu() override;
};

/// Tells a player who has reached the first ending that scenes can now be skipped, once, and goes on from the autosave.
/// When that cannot be loaded the title is reloaded instead.
class SubTitleMenuSkipNotify : public SubTitleMenuSingleButton {
private:
    void OnClick() override;
};

class SubTitleMenuGallery : public SubTitleMenuSingleButton {
private:
    void OnClick() override;
};

/// Asks whether to open the store's page. Its main button is always hidden.
class SubTitleMenuStore : public SubTitleMenuSingleButton {
private:
    void OnOpenMenu() override { Ask("Store.Message"); }
    void Close(bool yes) override;
};

/// The save slots, for loading. A pad moves along the slots of a page and on to the next.
class SubTitleMenuFile : public SubMenuFile {
public:
    void Describe(Engine::Fields& fields) override;
    std::optional<Buttons> GetAllButtons() const override;

private:
    void StartLoadGame(int fileId) override;
    void UpdateSubMenuFile() override;

    /// `step` is -1 for left and 1 for right.
    void MoveAlongSlots(int step);

    Buttons confirmButtonFloaters;
};

/// The title's yes/no dialog, whose first focus is silent.
class SubTitleMenuConfirm : public SubMenuConfirm {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnOpenMenu() override;
    void Update() override;

    Ref<GameObject> yesObject;
    Ref<GameObject> noObject;
};

} // namespace Halvern
