/*
 * Lets the player pick a chapter, asks for confirmation and hands the choice to the title manager.
 * At the start it settles on the phone's or the normal layout and merges the choices of that
 * layout's groups into one stream. While the menu is visible and no question is open, each frame
 * finds the selected button and then moves from it by the pad. The normal layout has groups 0 and
 * 1 on its first page and 2 and 3 on its second, and the navigation relies on that order.
 */
#include "title/menu/sub_title_menu_chapter.h"

#include "core/platform/phone/vr_platform_none.h"
#include "data/story/chapter_checker.h"
#include "ingame/menu/menu_platform.h"
#include "title/main_title_manager.h"

namespace Halvern {
namespace {

using ChapterSetting = NewGameData::ChapterSetting;

/// In the normal layout, which has two pages.
constexpr int GROUPS_PER_PAGE = 2;

} // namespace

ENGINE_COMPONENT(SubTitleMenuChapter);

void SubTitleMenuChapter::Describe(Engine::Fields& fields) {
    SubMenuBase::Describe(fields);
    fields("_chapterSelectNormalGroups", _chapterSelectNormalGroups);
    fields("_chapterSelectMobileGroups", _chapterSelectMobileGroups);
    fields("_confirmKeyNormal", _confirmKeyNormal)("_confirmKeyExtra", _confirmKeyExtra);
    fields("multiPageNormal", multiPageNormal)("multiPageMobile", multiPageMobile)("_nextPageObject", _nextPageObject);
}

void SubTitleMenuChapter::DescribeActions(Engine::Actions& actions) {
    SubMenuBase::DescribeActions(actions);
    actions("CallBack_OnClickPageMoveButton", &SubTitleMenuChapter::CallBack_OnClickPageMoveButton);
}

// Goes group by group and includes the disabled, nameless buttons. Before `SubmenuStart` no groups
// are chosen, and the list is empty.
std::optional<SubMenuBase::Buttons> SubTitleMenuChapter::GetAllButtons() const {
    Buttons buttons;
    for (const Ref<ChapterSelectGroup>& group : _chapterSelectGroups) {
        std::ranges::copy(group->MenuButtonFloaters(), std::back_inserter(buttons));
    }
    return buttons;
}

void SubTitleMenuChapter::SubmenuStart() {
    multiPageMobile->Object().SetActive(GameDefine::IsMobile());
    multiPageNormal->Object().SetActive(!GameDefine::IsMobile());
    _chapterSelectGroups = GameDefine::IsMobile() ? _chapterSelectMobileGroups : _chapterSelectNormalGroups;
    Panel().SetEnabled(false);
    for (const Ref<ChapterSelectGroup>& group : _chapterSelectGroups) {
        // `Merge` yields a new stream each time, so all groups must be joined before
        // `MakeSubscribes` subscribes to the result.
        _obChapterSelected = _obChapterSelected.Merge(group->ChapterSelectedObservable());
        group->SoundableMenu = SoundableMenu();
    }
    _obChapterSelected = _obChapterSelected.Share();
    MakeSubscribes();
}

void SubTitleMenuChapter::OnOpenMenu() {
    Panel().InitContent(0);
    Panel().SetEnabled(true);
    // If the menu was closed over an unanswered question, a flag left set would keep `Update`
    // idle. `isConfirme` is not reset, because after a Yes the title is being left.
    isOpenedConfirm = false;
    MenuPlatform::SuppressKeySelection(true);
}

void SubTitleMenuChapter::OnCloseMenu() {
    Panel().SetEnabled(false);
    MenuPlatform::SuppressKeySelection(false);
}

// Works on either side of `SubmenuStart`: called earlier, it finds no groups yet, and
// `SubmenuStart` hands them the sound itself.
void SubTitleMenuChapter::OnSetSoundableMenu(const Ref<ISoundableMenu>& sound) {
    multiPageMobile->SoundableMenu = sound;
    for (const Ref<ChapterSelectGroup>& group : _chapterSelectGroups) {
        group->SoundableMenu = sound;
    }
}

// Choosing

void SubTitleMenuChapter::MakeSubscribes() {
    _obChapterSelected.Subscribe(*this, [this](const ChapterSetting& setting) { Ask(setting); });
}

void SubTitleMenuChapter::Ask(const ChapterSetting& setting) {
    const bool isExtra = setting.Category == ScenarioListData::Categories::Special;
    const std::string nameKey = isExtra ? ChapterChecker::GetSpecialSceneLocalizeKey(setting.Index)
                                        : ChapterChecker::GetChapterLocalizeKey(setting.Category, setting.Index);
    const LocalizeManager& texts = *LocalizeManager::Instance();
    const std::string pattern = texts.GetLocalizeString(isExtra ? _confirmKeyExtra : _confirmKeyNormal);
    // The buttons stay inert and `Update` idle until the answer comes. Only No wakes the buttons
    // again, since Yes leaves the scene. The setting is copied into the handler because the answer
    // comes after this method has returned.
    ToggleInterractable(false);
    isOpenedConfirm = true;
    OpenConfirm(Format(pattern, texts.GetLocalizeString(nameKey)), [this, setting](bool yes) {
        isOpenedConfirm = false;
        yes ? OnConfirmed(setting) : ToggleInterractable(true);
    });
}

void SubTitleMenuChapter::OnConfirmed(const ChapterSetting& setting) {
    isConfirme = true;
    OnCloseMenu();
    MainTitleManager& title = *MainTitleManager::Instance();
    // A chapter without a scenario number is a bonus scene, which is a scene of its own.
    setting.StartSqid == GameDefine::INVALID_VALUE ? title.ReserveBonusScene(setting.BonusScene)
                                                   : title.ReserveSqidGame(setting.StartSqid);
}

// The pad

void SubTitleMenuChapter::Update() {
    if (!IsVisible() || isOpenedConfirm || isConfirme) {
        return;
    }
    // The control for the next page goes when neither group of the second page has a button. With
    // fewer than four groups there is no such page to judge, and the control is left alone.
    if (_nextPageObject && std::ssize(_chapterSelectGroups) >= 2 * GROUPS_PER_PAGE && !FirstButtonOfSecondPage()) {
        _nextPageObject->SetActive(false);
    }
    MenuPlatform::SuppressKeySelection(true);
    FindCurrentButton();
    NavigateByPad();
}

// An index out of range gives an empty span, so callers may ask for a neighbouring group without
// checking.
std::span<const Ref<MenuButtonFloater>> SubTitleMenuChapter::ButtonsOf(int group) const {
    if (group < 0 || group >= std::ssize(_chapterSelectGroups)) {
        return {};
    }
    return _chapterSelectGroups[group]->MenuButtonFloaters();
}

Ref<Engine::Button> SubTitleMenuChapter::FirstButtonOf(int group) const {
    return ButtonsOf(group).empty() ? nullptr : ButtonsOf(group).front()->ButtonComponent();
}

// The second page may lack its left group, in which case the right one supplies the button.
Ref<Engine::Button> SubTitleMenuChapter::FirstButtonOfSecondPage() const {
    const Ref<Engine::Button> left = FirstButtonOf(GROUPS_PER_PAGE);
    return left ? left : FirstButtonOf(GROUPS_PER_PAGE + 1);
}

// If the selected button belongs to no group, or nothing is selected, both indices keep their last
// values, and the pad goes on from there.
void SubTitleMenuChapter::FindCurrentButton() {
    const Ref<Engine::Button> current = MenuPlatform::CurrentButton();
    for (int group = 0; group < std::ssize(_chapterSelectGroups); ++group) {
        const auto buttons = ButtonsOf(group);
        const auto found = std::ranges::find(buttons, current, &MenuButtonFloater::ButtonComponent);
        if (found != buttons.end()) {
            chapterCategoryIndex = group;
            chapterIndex = static_cast<int>(found - buttons.begin());
        }
    }
}

void SubTitleMenuChapter::NavigateByPad() {
    using MenuPlatform::InputCode;
    using MenuPlatform::WasPressed;
    using Pad = MenuPlatform::Buttons;
    // The first match wins, so a frame makes one move at most. The cases at the inner page edges,
    // Left in group 2 and Right in group 1, must come before the general sideways move, which
    // would select a button on the other page without turning to it.
    const int group = chapterCategoryIndex;
    const bool turns = WasPressed(group < GROUPS_PER_PAGE ? InputCode::R : InputCode::L);
    if (turns && group < GROUPS_PER_PAGE) {
        TurnPage(FirstButtonOfSecondPage(), &MultiPageContent::PageNext);
    } else if (turns || (group == GROUPS_PER_PAGE && WasPressed(Pad::Left))) {
        TurnPage(FirstButtonOf(0), &MultiPageContent::PagePrev);
    } else if (group == GROUPS_PER_PAGE - 1 && WasPressed(Pad::Right)) {
        TurnPage(FirstButtonOf(GROUPS_PER_PAGE), &MultiPageContent::PageNext);
    } else if (WasPressed(Pad::Right) || WasPressed(Pad::Left)) {
        MoveAcross(WasPressed(Pad::Right) ? 1 : -1);
    } else if (WasPressed(Pad::Up) && chapterIndex > 0) {
        // The ends are checked here because `MoveWithinGroup` searches by direction alone and
        // knows nothing of the group.
        MoveWithinGroup(Engine::UP);
    } else if (WasPressed(Pad::Down) && chapterIndex + 1 < std::ssize(ButtonsOf(group))) {
        MoveWithinGroup(-Engine::UP);
    }
}

void SubTitleMenuChapter::TurnPage(const Ref<Engine::Button>& target, void (MultiPageContent::*turn)()) {
    // Without a button to land on, the page does not turn, so the pad cannot lead to an empty
    // page.
    if (target) {
        PageMoveSelect(target);
        std::invoke(turn, Panel());
    }
}

void SubTitleMenuChapter::MoveAcross(int step) const {
    const Ref<Engine::Button> current = MenuPlatform::CurrentButton();
    if (!current) {
        return;
    }
    const auto distance = [&](const Ref<Engine::Button>& button) {
        return glm::distance(button->Object().Position(), current->Object().Position());
    };
    Ref<Engine::Button> nearest;
    // Goes outward from the current group and stops at the first one with a usable button, passing
    // over groups that have none. Within that group the nearest button wins: of two at distances 3
    // and 1, the second.
    for (int group = chapterCategoryIndex + step; !nearest && group >= 0 && group < std::ssize(_chapterSelectGroups);
         group += step) {
        for (const Ref<MenuButtonFloater>& floater : ButtonsOf(group)) {
            const Ref<Engine::Button>& button = floater->ButtonComponent();
            if (button->IsInteractable() && (!nearest || distance(button) < distance(nearest))) {
                nearest = button;
            }
        }
    }
    MenuPlatform::Select(nearest);
}

void SubTitleMenuChapter::MoveWithinGroup(const Vector3& direction) const {
    VRPlatformNone& platform = *VRPlatformNone::Current();
    const Ref<Engine::Button> neighbour = platform.FindButton(direction);
    // The search may also find a button of the title's main menu. Such a move is dropped, so that
    // Up and Down do not leave the chapters.
    if (std::ranges::count(platform.TitleMainButtons(), neighbour) == 0) {
        platform.SetSelectButton(neighbour);
    }
}

void SubTitleMenuChapter::PageMoveSelect(const Ref<Engine::Button>& button) {
    if (GameDefine::IsMobile() || !button) {
        return;
    }
    // A wait left over from an earlier turn is ended first, or it could still select its own
    // button after this one. Until the new wait is over, nothing is selected.
    selectRoutine.Dispose();
    MenuPlatform::ClearCurrentButton();
    selectRoutine = StartRoutine(*this, Panel().SelectWhenStill(button));
}

// Moves only the selection to the other page; no page is turned here.
void SubTitleMenuChapter::CallBack_OnClickPageMoveButton() {
    PageMoveSelect(chapterCategoryIndex >= GROUPS_PER_PAGE ? FirstButtonOf(0) : FirstButtonOfSecondPage());
}

} // namespace Halvern
