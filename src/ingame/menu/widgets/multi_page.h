#pragma once

#include "engine/ui/canvas_group.h"
#include "ingame/menu/soundable_menu.h"
#include "ingame/menu/widgets/menu_button_floater.h"

namespace Halvern {

/// Slides and fades one page. Its value is 0 for the page in place, and -1 or 1 for gone to one side. It is enabled
/// only while it moves.
class MultiPageFader : public UpdateableComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float delta) override;

    bool IsFading() const { return IsActiveAndEnabled(); }
    void StartFade(float target);
    void StartFade(float target, float start);
    /// May be empty.
    void SetOnFadeEnd(std::function<void()> callback) { _onEndFade = std::move(callback); }
    /// Shows the value at once, and ends any fade there.
    void ForceSetFade(float fade);

private:
    void Awake() override { _originPosition = moveTarget->LocalPosition(); }

    void UpdateVisual() const;

    Ref<GameObject> moveTarget;
    Ref<Engine::CanvasGroup> canvasGroup;
    Vector3 fadeDistance{50, 0, 0};
    /// Per second.
    float fadeSpeed = 4;

    Vector3 _originPosition{0};
    float _fadeValue = 0;
    float _targetFade = 0;
    std::function<void()> _onEndFade;
};

/// One page of a `MultiPageContent`. Its object is active only while it can be seen.
class MultiPagePart : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("canvasGroup", canvasGroup)("fader", fader); }

    /// `isNext`: the pages are turning forwards.
    void ToggleVisible(bool flag, bool isNext, bool isInstant);
    void ResetPageState() { ToggleVisible(false, false, true); }
    bool IsFading() const { return fader->IsFading(); }
    /// The arrows pass over a page that is not enabled.
    bool IsEnable() const { return _isEnable; }
    void SetUnable() { _isEnable = false; }

private:
    void SetPresent(bool isPresent) const;

    Ref<Engine::CanvasGroup> canvasGroup;
    Ref<MultiPageFader> fader;
    bool _visible = true;
    bool _isEnable = true;
};

/// Shows one of several pages, with arrows to turn them and a subtitle for each. Pointers do not reach it while a page
/// is turning.
class MultiPageContent : public UpdateableComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float delta) override;

    void AddPage(MultiPagePart& page) { pages.emplace_back(page); }
    /// Has the arrows pass over a page, counted from 1. Nothing for a number out of range.
    void RemovePage(int pageNo);
    int PageNum() const { return static_cast<int>(pages.size()); }
    int CurrentPageIndex() const { return _currentPageIndex; }
    bool IsFading() const;

    /// Shows that page at once, and hides the others.
    void InitContent(int firstPage);
    /// Nothing for the current page, or for one out of range.
    void GoToPage(int destPage, bool isInstant);
    void PagePrev() { TurnTo(NeighbourIndex(-1)); }
    void PageNext() { TurnTo(NeighbourIndex(1)); }
    /// Makes `button` the platform's selection in the first later frame in which no page is turning.
    Routine SelectWhenStill(Ref<Engine::Button> button) const;

    /// Inactive ones included; none for an index out of range.
    std::vector<Ref<Engine::Button>> GetPageButtons(int index) const;
    std::vector<Ref<Engine::Button>> GetCurrentPageButtons() const { return GetPageButtons(_currentPageIndex); }
    bool IsValidButtonInCurrentPage() const;
    /// The two arrows, Previous first.
    std::vector<Ref<MenuButtonFloater>> GetAllButtons() const { return {buttonPrev, buttonNext}; }

    Ref<ISoundableMenu> SoundableMenu;

private:
    void Initialize() override;

    bool HasPage(int index) const { return index >= 0 && index < PageNum(); }
    /// The nearest enabled page in that direction, or else the current one.
    int NeighbourIndex(int step) const;
    void TurnTo(int destPage);
    void UpdatePageSubTitle() const;
    void UpdatePageButton() const;

    std::vector<Ref<MultiPagePart>> pages;
    Ref<MenuButtonFloater> buttonPrev;
    Ref<MenuButtonFloater> buttonNext;
    Ref<Engine::CanvasGroup> canvasGroup;
    /// Optional, with a localization key for each page.
    Ref<Engine::Label> subTitle;
    std::vector<std::string> subTitleText;
    /// Optional: reads "2 / 10".
    Ref<Engine::Label> _pageNumber;
    int _currentPageIndex = 0;
};

} // namespace Halvern
