#pragma once

#include "ingame/menu/sub_menu_base.h"
#include "title/menu/chapter_select_group.h"

namespace Halvern {

/// Chapter select: asks before it starts the chapter or the bonus scene that is chosen in one of its groups. Phones
/// show one group to a page, and other platforms two.
class SubTitleMenuChapter : public SubMenuBase {
public:
    void Describe(Engine::Fields& fields) override;
    void DescribeActions(Engine::Actions& actions) override;
    std::optional<Buttons> GetAllButtons() const override;

    /// Leaves the title. The sub-menu takes no input after this.
    void OnConfirmed(const NewGameData::ChapterSetting& setting);
    /// Selects the button once the pages have stopped turning. Both do nothing on phones.
    void PageMoveSelect(const Ref<Engine::Button>& button);
    void CallBack_OnClickPageMoveButton();

private:
    using Groups = std::vector<Ref<ChapterSelectGroup>>;

    void SubmenuStart() override;
    void OnOpenMenu() override;
    void OnCloseMenu() override;
    void OnSetSoundableMenu(const Ref<ISoundableMenu>& sound) override;
    void Update() override;

    MultiPageContent& Panel() const { return GameDefine::IsMobile() ? *multiPageMobile : *multiPageNormal; }
    void MakeSubscribes();
    void Ask(const NewGameData::ChapterSetting& setting);

    /// None for a group that is not there.
    std::span<const Ref<MenuButtonFloater>> ButtonsOf(int group) const;
    Ref<Engine::Button> FirstButtonOf(int group) const;
    Ref<Engine::Button> FirstButtonOfSecondPage() const;
    void FindCurrentButton();
    void NavigateByPad();
    void TurnPage(const Ref<Engine::Button>& target, void (MultiPageContent::*turn)());
    void MoveAcross(int step) const;
    void MoveWithinGroup(const Vector3& direction) const;

    /// In page order.
    Groups _chapterSelectNormalGroups;
    Groups _chapterSelectMobileGroups;
    std::string _confirmKeyNormal = "ConfirmChapter";
    std::string _confirmKeyExtra = "ConfirmExtra";
    Ref<MultiPageContent> multiPageNormal;
    Ref<MultiPageContent> multiPageMobile;
    /// Of the normal layout.
    Ref<GameObject> _nextPageObject;

    /// Those of the layout in use.
    Groups _chapterSelectGroups;
    Stream<NewGameData::ChapterSetting> _obChapterSelected;
    bool isOpenedConfirm = false;
    bool isConfirme = false;
    /// The group of the platform's current button, and its position there.
    int chapterCategoryIndex = 0;
    int chapterIndex = 0;
    RoutineHandle selectRoutine;
};

} // namespace Halvern
