/*
 * Runs the panels of the title menu, which subscribe to their buttons in `SubmenuStart` and pass
 * the player's choice on, mostly as a reservation at `MainTitleManager`. The one-button panels
 * share a path: `Ask` opens the dialog, the answer comes back to `Close`, and Yes normally goes on
 * to `OnClick`, where a click on the button also ends. Continue and the skip notice judge the
 * autosave by the same header and the same test. The load panel and the dialog also poll the pad,
 * but only while they are visible.
 */
#include "title/menu/title_sub_menus.h"

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/localize/localize_manager.h"
#include "data/story/chapter_checker.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "foundation/color_define.h"
#include "foundation/utility/platform_utility.h"
#include "ingame/menu/menu_platform.h"
#include "title/main_title_manager.h"
#include "title/menu/title_menu_controller.h"

namespace Halvern {
namespace {

constexpr float DISABLED_ALPHA = 0.5f;
/// The scenarios that open the two routes.
constexpr std::array PROLOGUES{10000, 20000};

// `at` throws when there is no entry for the autosave, so a missing autosave has to be an entry
// that is marked `IsEmpty`.
const GameFileSave::Header& AutoSaveHeader() {
    return GameData::Instance()->FindHeaders().at(GameData::INDEX_AUTOSAVE);
}

} // namespace

ENGINE_COMPONENT(SubTitleMenuContinue);
ENGINE_COMPONENT(SubTitleMenuNewGame);
ENGINE_COMPONENT(SubTitleMenuQuit);
ENGINE_COMPONENT(SubTitleMenuSkipNotify);
ENGINE_COMPONENT(SubTitleMenuGallery);
ENGINE_COMPONENT(SubTitleMenuStore);
ENGINE_COMPONENT(SubTitleMenuFile);
ENGINE_COMPONENT(SubTitleMenuConfirm);

// Continue

void SubTitleMenuContinue::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("_buttonContinue", _buttonContinue)("_textLabel", _textLabel)("_imageThumgnail", _imageThumgnail);
}

// Only the exact numbers count: 10000 has no thumbnail, while 10001 is looked up like the rest.
bool SubTitleMenuContinue::IsNoThumbSequence(int sequenceID) {
    return std::ranges::find(PROLOGUES, sequenceID) != PROLOGUES.end();
}

void SubTitleMenuContinue::SubmenuStart() {
    _buttonContinue->ClickObservable().Subscribe(*this, [] { MainTitleManager::Instance()->ReserveContinueGame(); });
    _buttonContinue->AcceptedForcusObservable().Subscribe(*this, [this] { PlaySe(&ISoundableMenu::PlaySeSelect); });
    _buttonContinue->PressDownErrorObservable().Subscribe(*this, [this] { PlaySe(&ISoundableMenu::PlaySeError); });
}

void SubTitleMenuContinue::OnOpenMenu() {
    // `exchange` returns the old value: false on the first opening, which fills the panel, and
    // true from then on. A button that has been disabled here is therefore not enabled again by a
    // later opening.
    if (!std::exchange(_uiInitialized, true)) {
        UpdateFileInfos();
    }
}

void SubTitleMenuContinue::UpdateFileInfos() {
    const GameFileSave::Header& header = AutoSaveHeader();
    // Stays null for an autosave that cannot be loaded and for a prologue, and the image is then
    // switched off below.
    std::shared_ptr<Engine::Sprite> thumbnail;
    if (FileInfoUI::CanBeLoaded(header)) {
        _textLabel->SetText(ChapterChecker::GetFormattedChapterNumber(header.SequenceID));
        if (!IsNoThumbSequence(header.SequenceID)) {
            thumbnail = DataManager::Instance()->FindSaveThumbnailSprite(header.SequenceID);
        }
    } else {
        _textLabel->SetText(header.IsEmpty ? "No Auto Save" : FileInfoUI::UnreadableChapter());
        _buttonContinue->ToggleEnabled(false);
        _buttonContinue->ButtonComponent()->TargetGraphic()->SetColor(ColorDefine::White.WithAlpha(DISABLED_ALPHA));
    }
    // Has to come before the sprite is handed over, because the move can leave `thumbnail` null
    // and the image would then be disabled.
    _imageThumgnail->SetEnabled(thumbnail != nullptr);
    _imageThumgnail->SetSprite(std::move(thumbnail));
}

// One button

void SubTitleMenuSingleButton::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("_theButton", _theButton);
}

void SubTitleMenuSingleButton::SubmenuStart() {
    _theButton->ClickObservable().Subscribe(*this, [this] { OnClick(); });
    _theButton->AcceptedForcusObservable().Subscribe(*this, [this] { PlaySe(&ISoundableMenu::PlaySeSelect); });
}

// The answer goes to the virtual `Close`, so a panel changes what Yes does by overriding
// `OnClick`, as Quit does, or `Close` itself, as the store does.
void SubTitleMenuSingleButton::Ask(std::string_view key) {
    MenuPlatform::SuppressKeySelection(true);
    OpenConfirm(LocalizeManager::Instance()->GetLocalizeString(key), [this](bool yes) { Close(yes); });
    MenuPlatform::Select(_theButton->ButtonComponent());
}

// Yes does not hide the panel here. That is left to `OnClick`, whose overrides for a new game and
// for quitting call `CloseMenu`.
void SubTitleMenuSingleButton::Close(bool yes) {
    yes ? OnClick() : SetVisible(false);
}

void SubTitleMenuNewGame::OnClick() {
    MainTitleManager::Instance()->ReserveNewGame();
    CloseMenu();
}

void SubTitleMenuNewGame::OnOpenMenu() {
    // Reserves directly instead of through `OnClick`, so `CloseMenu` is not called from within the
    // opening.
    if (TitleMenuController::IsFirstBoot()) {
        MainTitleManager::Instance()->ReserveNewGame();
        return;
    }
    Ask("NewGame.Message");
    Log::Info("NewGame");
}

void SubTitleMenuQuit::SubmenuStart() {
    Log::Info("QUIT SubmenuStart");
    // The base makes the subscriptions. Without this call the button would neither react to a
    // click nor sound on focus.
    SubTitleMenuSingleButton::SubmenuStart();
}

void SubTitleMenuQuit::OnClick() {
    MainTitleManager::Instance()->ReserveEndGame();
    CloseMenu();
}

void SubTitleMenuQuit::OnOpenMenu() {
    Ask("Quit.Message");
    Log::Info("QUIT");
}

void SubTitleMenuSkipNotify::OnClick() {
    PlaySe(&ISoundableMenu::PlaySeDecide);
    // Set before the choice below, so that both ways out leave with the flag already on.
    GameData::Instance()->SetFlag(GameFlags::SkipNoifyShowed, true);
    MainTitleManager& title = *MainTitleManager::Instance();
    FileInfoUI::CanBeLoaded(AutoSaveHeader()) ? title.ReserveContinueGame() : title.ReserveReload();
}

void SubTitleMenuGallery::OnClick() {
    MainTitleManager::Instance()->ReserveGallery();
    CloseMenu();
}

// Unlike in the base, both answers hide the panel, and Yes first starts the routine. `OnClick`
// keeps its empty body here, so a click on the button itself does nothing.
void SubTitleMenuStore::Close(bool yes) {
    if (yes) {
        StartRoutine(*this, Brannock::EcUtility::OpenStorePage());
    }
    SetVisible(false);
}

// Load

void SubTitleMenuFile::Describe(Engine::Fields& fields) {
    SubMenuFile::Describe(fields);
    fields("confirmButtonFloaters", confirmButtonFloaters);
}

// The base may return no list, which counts as an empty one, so the result has a value in either
// case.
std::optional<SubMenuBase::Buttons> SubTitleMenuFile::GetAllButtons() const {
    Buttons buttons = SubMenuFile::GetAllButtons().value_or(Buttons());
    buttons.insert(buttons.end(), confirmButtonFloaters.begin(), confirmButtonFloaters.end());
    return buttons;
}

void SubTitleMenuFile::StartLoadGame(int fileId) {
    MainTitleManager::Instance()->ReserveLoadGame(fileId);
}

void SubTitleMenuFile::UpdateSubMenuFile() {
    if (!IsVisible()) {
        return;
    }
    // One chain, so a frame carries out one action at most: with L and Right pressed together,
    // only L counts.
    if (MenuPlatform::WasPressed(MenuPlatform::InputCode::L)) {
        // The index is read before the page turns. From page index 3 this selects the button of 2,
        // and at 0 `max` keeps it at 0 instead of -1.
        SelectPageButton(std::max(multiPage->CurrentPageIndex() - 1, 0));
        multiPage->PagePrev();
    } else if (MenuPlatform::WasPressed(MenuPlatform::InputCode::R)) {
        TurnPage(1);
    } else if (MenuPlatform::WasPressed(MenuPlatform::Buttons::Right)) {
        MoveAlongSlots(1);
    } else if (MenuPlatform::WasPressed(MenuPlatform::Buttons::Left)) {
        MoveAlongSlots(-1);
    }
}

// With slots A, B, C, a step right walks back arrow, A, B, C: from B it selects C, and from C it
// turns the page. A step left walks next arrow, C, B, A.
void SubTitleMenuFile::MoveAlongSlots(int step) {
    // The way that the pad walks: from the arrow behind it, over the slots.
    std::vector<Ref<Engine::Button>> way = multiPage->GetCurrentPageButtons();
    if (step < 0) {
        std::ranges::reverse(way);
    }
    way.insert(way.begin(), step < 0 ? nextButton : backButton);

    const auto here = std::ranges::find(way, MenuPlatform::CurrentButton());
    if (here != way.end()) {
        // Slots that cannot be used are passed over. `here + 1` is valid because `here` is not the
        // end, and at most it is the end itself.
        const auto next = std::find_if(here + 1, way.end(), [](const auto& slot) { return slot->IsInteractable(); });
        if (next != way.end()) {
            MenuPlatform::Select(*next);
            return;
        }
    } else if (multiPage->IsValidButtonInCurrentPage()) {
        // The focus is on something outside the way, so the step is ignored. Only a page without a
        // valid button lets such a step turn the page.
        return;
    }
    // Reached past the last usable slot. An inactive arrow blocks the turn.
    if ((step < 0 ? backButton : nextButton)->Object().IsActiveSelf()) {
        TurnPage(step);
    }
}

// The dialog

void SubTitleMenuConfirm::Describe(Engine::Fields& fields) {
    SubMenuConfirm::Describe(fields);
    fields("yesObject", yesObject)("noObject", noObject);
}

void SubTitleMenuConfirm::OnOpenMenu() {
    SubMenuConfirm::OnOpenMenu();
    // Comes after the base call, so that false is what remains whatever the base does with it on
    // opening.
    EnableSelectSE = false;
}

void SubTitleMenuConfirm::Update() {
    SubMenuConfirm::Update();
    // Asked after the base's update, so a dialog that has been hidden by then no longer moves the
    // focus.
    if (!IsVisible()) {
        return;
    }
    // Left is Yes and Right is No wherever the focus is, so a repeated press just selects the same
    // button again.
    if (MenuPlatform::WasPressed(MenuPlatform::Buttons::Left)) {
        MenuPlatform::Select(yesObject->GetComponent<Engine::Button>());
    } else if (MenuPlatform::WasPressed(MenuPlatform::Buttons::Right)) {
        MenuPlatform::Select(noObject->GetComponent<Engine::Button>());
    }
}

} // namespace Halvern
