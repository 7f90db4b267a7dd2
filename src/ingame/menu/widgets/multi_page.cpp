/*
 * Turns between pages by sliding the old one out while the new one slides in. `MultiPageContent`
 * picks the page and tells the two `MultiPagePart`s to hide or show; each drives its
 * `MultiPageFader`, which moves a value to its target and disables itself on arrival. That enabled
 * state is what `IsFading` reads, and from it the content decides whether pointers get through.
 */
#include "ingame/menu/widgets/multi_page.h"

#include <algorithm>

#include "data/localize/localize_manager.h"
#include "engine/ui/label.h"
#include "ingame/menu/menu_platform.h"

namespace Halvern {

ENGINE_COMPONENT(MultiPageFader);
ENGINE_COMPONENT(MultiPagePart);
ENGINE_COMPONENT(MultiPageContent);

void MultiPageFader::Describe(Engine::Fields& fields) {
    fields("moveTarget", moveTarget)("canvasGroup", canvasGroup)("fadeDistance", fadeDistance)("fadeSpeed", fadeSpeed);
}

void MultiPageFader::OnUpdate(float delta) {
    // At the default speed of 4, the way from 1 to 0 takes a quarter of a second.
    _fadeValue = Engine::MoveTowards(_fadeValue, _targetFade, delta * fadeSpeed);
    UpdateVisual();
    if (_fadeValue == _targetFade) {
        // Disabled before the callback, so that a new fade started by the callback stays enabled.
        SetEnabled(false);
        // Runs a copy, since the callback may replace `_onEndFade` through `SetOnFadeEnd` while it
        // is running.
        if (const std::function<void()> onEnd = _onEndFade) {
            onEnd();
        }
    }
}

void MultiPageFader::StartFade(float target) {
    _targetFade = target;
    SetEnabled(true);
}

void MultiPageFader::StartFade(float target, float start) {
    _fadeValue = start;
    StartFade(target);
}

// Does not call the end callback, so the caller must set the page's presence itself.
void MultiPageFader::ForceSetFade(float fade) {
    _fadeValue = _targetFade = fade;
    UpdateVisual();
    SetEnabled(false);
}

void MultiPageFader::UpdateVisual() const {
    // Multiplying by the magnitude squares the value but keeps its sign. With the default
    // distance, 0.5 gives an offset of 12.5 and -0.5 gives -12.5, both at half opacity.
    moveTarget->SetLocalPosition(_originPosition + fadeDistance * _fadeValue * std::abs(_fadeValue));
    canvasGroup->SetAlpha(1 - std::abs(_fadeValue));
}

void MultiPagePart::ToggleVisible(bool flag, bool isNext, bool isInstant) {
    const bool wasVisible = std::exchange(_visible, flag);
    // Turning forwards, the new page comes from 1 to 0 and the old one leaves for -1; turning back
    // mirrors this.
    const float sideAhead = isNext ? 1 : -1;
    if (isInstant) {
        // Also when nothing changes: a page that was still turning as its panel closed must not go on when it reopens.
        SetPresent(flag);
        fader->ForceSetFade(0);
    } else if (flag && !wasVisible) {
        SetPresent(true);
        // The fader first draws in its next update; until then the page would show at its old
        // opacity.
        canvasGroup->SetAlpha(0);
        // Drops the callback of an earlier hiding, which would otherwise deactivate the page as it
        // arrives.
        fader->SetOnFadeEnd({});
        fader->StartFade(0, sideAhead);
    } else if (!flag && wasVisible) {
        // The page stays active until it has slid out, or its leaving would not be seen.
        fader->SetOnFadeEnd([this] { SetPresent(false); });
        fader->StartFade(-sideAhead);
    }
}

void MultiPagePart::SetPresent(bool isPresent) const {
    Object().SetActive(isPresent);
    canvasGroup->SetInteractable(isPresent);
}

void MultiPageContent::Describe(Engine::Fields& fields) {
    fields("pages", pages)("buttonPrev", buttonPrev)("buttonNext", buttonNext)("canvasGroup", canvasGroup);
    fields("subTitle", subTitle)("subTitleText", subTitleText)("_pageNumber", _pageNumber);
}

void MultiPageContent::OnUpdate(float) {
    canvasGroup->SetBlocksRaycasts(!IsFading());
}

void MultiPageContent::RemovePage(int pageNo) {
    if (pageNo >= 1 && pageNo <= PageNum()) {
        // The page stays in the list, so the indices of the others and their subtitles do not
        // shift.
        pages[pageNo - 1]->SetUnable();
    }
}

bool MultiPageContent::IsFading() const {
    return std::ranges::any_of(pages, [](const Ref<MultiPagePart>& page) { return page->IsFading(); });
}

void MultiPageContent::InitContent(int firstPage) {
    _currentPageIndex = firstPage;
    for (int index = 0; index < PageNum(); ++index) {
        pages[index]->ToggleVisible(index == firstPage, false, true);
    }
    UpdatePageSubTitle();
    UpdatePageButton();
}

void MultiPageContent::GoToPage(int destPage, bool isInstant) {
    if (!HasPage(destPage) || destPage == _currentPageIndex) {
        return;
    }
    const int oldPage = std::exchange(_currentPageIndex, destPage);
    // `InitContent` takes its number unchecked, so the old index may name no page.
    if (HasPage(oldPage)) {
        pages[oldPage]->ToggleVisible(false, oldPage < destPage, isInstant);
    }
    pages[destPage]->ToggleVisible(true, oldPage < destPage, isInstant);
    UpdatePageSubTitle();
    UpdatePageButton();
}

Routine MultiPageContent::SelectWhenStill(Ref<Engine::Button> button) const {
    // Waits at least one frame, even if nothing is turning.
    do {
        co_await Engine::NextFrame();
    } while (IsFading());
    MenuPlatform::Select(button);
}

std::vector<Ref<Engine::Button>> MultiPageContent::GetPageButtons(int index) const {
    if (!HasPage(index)) {
        return {};
    }
    return pages[index]->Object().GetComponentsInChildren<Engine::Button>(Engine::Search::IncludeInactive);
}

bool MultiPageContent::IsValidButtonInCurrentPage() const {
    return std::ranges::any_of(GetCurrentPageButtons(), [](const auto& button) { return button->IsInteractable(); });
}

void MultiPageContent::Initialize() {
    InitContent(_currentPageIndex);
    buttonPrev->ClickObservable().Subscribe(*this, [this] { PagePrev(); });
    buttonNext->ClickObservable().Subscribe(*this, [this] { PageNext(); });
    buttonPrev->AcceptedForcusObservable().Merge(buttonNext->AcceptedForcusObservable()).Subscribe(*this, [this] {
        // Looked up at the time of the event, because the menu may supply the sound after this has
        // been initialized.
        if (SoundableMenu) {
            SoundableMenu->PlaySeSelect();
        }
    });
}

// On page 0 of three with page 1 disabled, a step of 1 answers 2, and a step of -1 answers 0.
// Callers take the current index to mean that there is nowhere to turn.
int MultiPageContent::NeighbourIndex(int step) const {
    for (int index = _currentPageIndex + step; HasPage(index); index += step) {
        if (pages[index]->IsEnable()) {
            return index;
        }
    }
    return _currentPageIndex;
}

void MultiPageContent::TurnTo(int destPage) {
    if (destPage == _currentPageIndex) {
        return;
    }
    GoToPage(destPage, false);
    if (SoundableMenu) {
        SoundableMenu->PlaySePaging();
    }
}

void MultiPageContent::UpdatePageSubTitle() const {
    // There may be fewer keys than pages; an index past them leaves the label as it is.
    if (subTitle && _currentPageIndex >= 0 && _currentPageIndex < std::ssize(subTitleText)) {
        subTitle->SetText(LocalizeManager::Instance()->GetLocalizeString(subTitleText[_currentPageIndex]));
    }
    if (_pageNumber) {
        _pageNumber->SetText(Format("{0} / {1}", _currentPageIndex + 1, PageNum()));
    }
}

void MultiPageContent::UpdatePageButton() const {
    buttonPrev->Object().SetActive(NeighbourIndex(-1) != _currentPageIndex);
    buttonNext->Object().SetActive(NeighbourIndex(1) != _currentPageIndex);
}

} // namespace Halvern
