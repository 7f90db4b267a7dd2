/*
 * Builds pages of save slots from templates as the panel wakes, and refreshes them from the save
 * headers on opening. A chosen slot goes through `OnSelectFile`, which locks the panel with
 * `_isOpenedConfirm` and the raycaster, and on to `OnDecideSave` or `OnDecideLoad`: at once for a
 * save into an empty slot, and through the dialog otherwise. Paging by pad or arrow clears the
 * focus first, and a routine then selects a slot on the new page.
 */
#include "ingame/menu/panels/sub_menu_file.h"

#include "core/app/master_manager.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/localize/localize_manager.h"
#include "ingame/menu/main_menu_manager.h"
#include "ingame/menu/menu_platform.h"

namespace Halvern {

ENGINE_COMPONENT(SubMenuFile);

std::string SubMenuFile::GetFileName(int fileID) {
    return fileID == GameData::INDEX_AUTOSAVE ? "Auto Save" : Format("File {0}", fileID);
}

void SubMenuFile::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("infoPageTemplate", infoPageTemplate)("infoUITemplate", infoUITemplate);
    fields("infoPageTransform", infoPageTransform)("fileInfoPerPage", fileInfoPerPage)("multiPage", multiPage);
    fields("backButton", backButton)("nextButton", nextButton)("titleMenu", titleMenu);
    fields("_keyConfirmLoad", _keyConfirmLoad)("_keyConfirmSave", _keyConfirmSave);
}

void SubMenuFile::DescribeActions(Engine::Actions& actions) {
    SubMenuBase::DescribeActions(actions);
    actions("ToggleEnablePage", &SubMenuFile::ToggleEnablePage);
    actions("CallBack_OnClickMoveButton", &SubMenuFile::CallBack_OnClickMoveButton);
}

bool SubMenuFile::IsMenuSave() const {
    return MainMenuManager::Instance()->Mode() == MainMenuManager::MenuMode::Save;
}

void SubMenuFile::UpdateFileInfos() {
    const std::vector<GameFileSave::Header>& headers = GameData::Instance()->FindHeaders();
    for (int page = 0; page < std::ssize(_infoPages); ++page) {
        // The second argument is the page's first file: with 3 slots to a page, page 2 starts at
        // file 6.
        _infoPages[page]->UpdateInfos(headers, page * fileInfoPerPage, IsMenuLoad());
    }
}

void SubMenuFile::SubmenuAwake() {
    ToggleEnablePage(false);
    // The pages have to exist before a sound provider is set, since `OnSetSoundableMenu` reaches
    // only those already in `_infoPages`.
    MakeAllComponents();
}

void SubMenuFile::MakeAllComponents() {
    // Also keeps the division below from dividing by zero.
    if (!infoPageTemplate || !infoUITemplate || fileInfoPerPage < 1) {
        throw std::runtime_error(Format("{0} needs both templates and at least one slot to a page.", *this));
    }
    // The division rounds down, so only full pages are made: 12 slots at 3 to a page give 4 pages,
    // and 13 would still give 4.
    for (int index = 0; index < GameData::SAVE_FILE_SLOTS / fileInfoPerPage; ++index) {
        const Ref<FileInfoPage> page = infoPageTemplate->Instantiate(infoPageTransform)->GetComponent<FileInfoPage>();
        page->Object().SetName(page->Name() + std::to_string(index));
        page->SetParentFileMenu(this);
        page->MakeFileInfoUI(*infoUITemplate, fileInfoPerPage);
        multiPage->AddPage(*page->PagePart());
        _infoPages.push_back(page);
        std::ranges::copy(page->GetAllButtons(), std::back_inserter(_menuButtonFloaters));
    }
    std::ranges::copy(multiPage->GetAllButtons(), std::back_inserter(_menuButtonFloaters));
}

void SubMenuFile::OnOpenMenu() {
    _isOpenedConfirm = false;
    ToggleEnablePage(true);
    UpdateFileInfos();
    multiPage->InitContent(0);
}

void SubMenuFile::OnFinishOpenAnim() {
    SubMenuBase::OnFinishOpenAnim();
    // The first slot is the autosave's, which cannot be saved into.
    const size_t position = IsMenuLoad() ? 0 : 1;
    const std::vector<Ref<Engine::Button>> slots = multiPage->GetCurrentPageButtons();
    // A page may hold a single slot, in which case saving has no second one to select.
    if (!titleMenu && position < slots.size()) {
        MenuPlatform::Select(slots[position]);
    }
}

void SubMenuFile::OnCloseMenu() {
    GameData::Instance()->SystemData().SetLastShowedFilePage(multiPage->CurrentPageIndex());
    ToggleEnablePage(false);
    // A selection still waiting for the pages to settle would otherwise take the focus after the
    // panel has closed.
    selectRoutine.Dispose();
}

void SubMenuFile::OnSetSoundableMenu(const Ref<ISoundableMenu>& sound) {
    multiPage->SoundableMenu = sound;
    for (const Ref<FileInfoPage>& page : _infoPages) {
        page->SetSoundableMenu(sound);
    }
}

// Saving and loading

void SubMenuFile::OnSelectFile(int fileID) {
    // Sets the lock and tests its old value in one step, so a second choice leaves `_selectedId`
    // alone until the first is decided.
    if (std::exchange(_isOpenedConfirm, true)) {
        return;
    }
    ToggleInterractable(false);
    _selectedId = fileID;
    const bool isSave = IsMenuSave();
    // An empty slot has nothing to overwrite, so the answer is taken as Yes. `at` throws for an ID
    // outside the headers.
    if (isSave && GameData::Instance()->FindHeaders().at(fileID).IsEmpty) {
        PlaySe(&ISoundableMenu::PlaySeDecide);
        OnDecideSave(true);
        return;
    }
    const std::string pattern =
        LocalizeManager::Instance()->GetLocalizeString(isSave ? _keyConfirmSave : _keyConfirmLoad);
    OpenConfirm(Format(pattern, GetFileName(fileID)),
                [this, isSave](bool yes) { isSave ? OnDecideSave(yes) : OnDecideLoad(yes); });
}

void SubMenuFile::OnDecideSave(bool decide) {
    _isOpenedConfirm = false;
    // `SaveGame` runs only after a Yes. On success the raycaster stays off, and the next
    // `SetVisible(true)` turns it on again; a No or a failed save turns it on below, as the panel
    // stays open.
    if (decide && MasterManager::Instance()->SaveGame(_selectedId)) {
        BackToHome();
        return;
    }
    if (decide) {
        PlaySe(&ISoundableMenu::PlaySeError);
    }
    ToggleInterractable(true);
}

void SubMenuFile::OnDecideLoad(bool decide) {
    _isOpenedConfirm = false;
    // After a Yes the slots stay out of the pointer's reach while the load starts.
    decide ? StartLoadGame(_selectedId) : ToggleInterractable(true);
}

void SubMenuFile::StartLoadGame(int fileId) {
    LocalData::Instance()->ChangeCharacter(CharaID::NONE);
    MasterManager::Instance()->StartScenarioFromFileWithFade(fileId);
    CloseMenu();
}

// Selection

void SubMenuFile::Update() {
    UpdateSubMenuFile();
    // An open dialog reads the same Left and Right presses, so the slots must not react to them
    // too.
    if (IsVisible() && !titleMenu && !_isOpenedConfirm) {
        NavigateByPad();
    }
}

void SubMenuFile::NavigateByPad() {
    using MenuPlatform::InputCode;
    // The shoulder keys count as long as they are held, unlike Left and Right, and L wins when
    // both are down.
    if (MenuPlatform::IsHeld(InputCode::L) || MenuPlatform::IsHeld(InputCode::R)) {
        TurnPage(MenuPlatform::IsHeld(InputCode::L) ? -1 : 1);
        return;
    }
    const bool isLeft = MenuPlatform::WasPressed(MenuPlatform::Buttons::Left);
    if (!isLeft && !MenuPlatform::WasPressed(MenuPlatform::Buttons::Right)) {
        return;
    }
    const Ref<Engine::Button>& arrowAhead = isLeft ? backButton : nextButton;
    const Ref<Engine::Button>& arrowBehind = isLeft ? nextButton : backButton;
    const Ref<Engine::Button> slot = FirstUsableSlot(multiPage->CurrentPageIndex());
    // Moving away from an arrow returns to the slots before it can turn a page. With the focus on
    // `backButton`, Right selects a slot, and the next Right turns the page if `nextButton` is
    // active.
    if (slot && MenuPlatform::CurrentButton() == arrowBehind) {
        MenuPlatform::Select(slot);
    } else if (arrowAhead->Object().IsActiveSelf()) {
        TurnPage(isLeft ? -1 : 1);
    }
}

void SubMenuFile::TurnPage(int step) {
    // The target is counted from the page being left, so this comes before the turn: from page 1,
    // a step of 1 aims at page 2.
    SelectPageButton(multiPage->CurrentPageIndex() + step);
    step < 0 ? multiPage->PagePrev() : multiPage->PageNext();
}

void SubMenuFile::CallBack_OnClickMoveButton(bool isBackButton) {
    // Only the selection is prepared here, because the click turns the page by itself; calling
    // `TurnPage` would turn it twice.
    SelectPageButton(multiPage->CurrentPageIndex() + (isBackButton ? -1 : 1));
}

void SubMenuFile::SelectPageButton(int pageIndex) {
    EnableSelectSE = false;
    MenuPlatform::ClearCurrentButton();
    if (const Ref<Engine::Button> slot = FirstUsableSlot(pageIndex)) {
        // Drops the selection still pending from an earlier turn, so that quick paging cannot end
        // with the focus on a page already passed.
        selectRoutine.Dispose();
        selectRoutine = StartRoutine(*this, multiPage->SelectWhenStill(slot));
    }
}

Ref<Engine::Button> SubMenuFile::FirstUsableSlot(int pageIndex) const {
    const std::vector<Ref<Engine::Button>> slots = multiPage->GetPageButtons(pageIndex);
    const auto usable = std::ranges::find_if(slots, [](const auto& slot) { return slot->IsInteractable(); });
    // Null when no slot on the page can be chosen; callers then start no selection.
    return usable == slots.end() ? nullptr : *usable;
}

} // namespace Halvern
