#pragma once

#include "ingame/menu/panels/file_info.h"
#include "ingame/menu/sub_menu_base.h"

namespace Halvern {

/// The save slots, a few to a page. It saves while the in-game menu is in its `Save` mode, and otherwise loads. Loading
/// and overwriting ask first; a save that fails sounds the error and stays on the panel.
class SubMenuFile : public SubMenuBase {
public:
    /// "Auto Save", "File 12".
    static std::string GetFileName(int fileID);

    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;
    /// The slots of all pages, then the two arrows.
    std::optional<Buttons> GetAllButtons() const override { return _menuButtonFloaters; }

    bool IsMenuSave() const;
    bool IsMenuLoad() const { return !IsMenuSave(); }
    /// Ignored while a question is open.
    void OnSelectFile(int fileID);
    void UpdateFileInfos();
    void ToggleEnablePage(bool flag) { multiPage->SetEnabled(flag); }
    /// For the arrows' clicks, which reach it before the page turns.
    void CallBack_OnClickMoveButton(bool isBackButton);

protected:
    /// In every frame, before the panel's own pad navigation.
    virtual void UpdateSubMenuFile() {}
    virtual void StartLoadGame(int fileId);

    void SubmenuAwake() override;
    void OnFinishOpenAnim() override;
    void OnOpenMenu() override;
    void OnCloseMenu() override;
    void OnSetSoundableMenu(const Ref<ISoundableMenu>& sound) override;

    /// Selects the page's first slot that can be chosen, once the pages have stopped turning.
    void SelectPageButton(int pageIndex);
    /// Turns by one page, -1 or 1, and selects on it.
    void TurnPage(int step);

    Ref<MultiPageContent> multiPage;
    /// The page arrows.
    Ref<Engine::Button> backButton;
    Ref<Engine::Button> nextButton;

private:
    void Update() override;

    void MakeAllComponents();
    void OnDecideSave(bool decide);
    void OnDecideLoad(bool decide);
    void NavigateByPad();
    Ref<Engine::Button> FirstUsableSlot(int pageIndex) const;

    std::shared_ptr<Engine::Prefab> infoPageTemplate;
    std::shared_ptr<Engine::Prefab> infoUITemplate;
    Ref<GameObject> infoPageTransform;
    int fileInfoPerPage = 3;
    std::string _keyConfirmLoad = "ConfirmFileLoad";
    std::string _keyConfirmSave = "ConfirmFileOverride";
    /// Set on the title's copy, which selects and navigates by its own rules.
    bool titleMenu = false;

    bool _isOpenedConfirm = false;
    int _selectedId = 0;
    RoutineHandle selectRoutine;
    std::vector<Ref<FileInfoPage>> _infoPages;
    Buttons _menuButtonFloaters;
};

} // namespace Halvern
