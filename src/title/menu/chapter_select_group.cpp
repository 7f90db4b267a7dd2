/*
 * Builds the chapter buttons of a category and passes on which chapter was pressed. On waking, a
 * group first reads its chapters and then makes buttons from its template, or switches itself off
 * if there is nothing to offer. The phone's variant runs the same steps on a slice of the category
 * that its page number selects. Whether a chapter is open is decided once, while the buttons are
 * made.
 */
#include "title/menu/chapter_select_group.h"

#include "data/game_data.h"
#include "data/story/chapter_checker.h"

namespace Halvern {
namespace {

using Categories = ScenarioListData::Categories;

// `firstChapter` is a position in the category's list, not a chapter's own index.
struct PhonePage {
    Categories category = Categories::Other;
    size_t firstChapter = 0;
};

constexpr size_t CHAPTERS_PER_PHONE_PAGE = 5;
// Page 4 is the fourth row, so it shows positions 5 to 9 of `RouteSecond`. A category reaches only
// as far as its rows do: two rows cover ten chapters, and a longer list needs another row.
constexpr std::array<PhonePage, 7> PHONE_PAGES{{
    {Categories::RouteFirst, 0},
    {Categories::RouteFirst, 5},
    {Categories::RouteSecond, 0},
    {Categories::RouteSecond, 5},
    {Categories::RouteSecond, 10},
    {Categories::Character, 0},
    {Categories::Special, 0},
}};

// A number outside 1 to 7 gives the default page, category `Other` from position 0.
PhonePage PhonePageOf(int pageNo) {
    return pageNo >= 1 && pageNo <= std::ssize(PHONE_PAGES) ? PHONE_PAGES[pageNo - 1] : PhonePage();
}

bool IsOpened(const NewGameData::ChapterSetting& setting) {
    return GameData::Instance()->GetFlag(setting.ConditionToSelect);
}

} // namespace

ENGINE_COMPONENT(LocalizerChapterText);
ENGINE_COMPONENT(ChapterSelectButton);
ENGINE_COMPONENT(ChapterSelectGroup);
ENGINE_COMPONENT(ChapterSelectMobileGroup);

// The prefix is joined on at each update, so it survives a change of language. Assigning
// `PrefixText` does not itself redraw the label, which is why `ListButton` sets the prefix before
// the key.
void LocalizerChapterText::UpdateLocalize(Languages language) {
    _target->SetText(PrefixText + LocalizeParent()->GetLocalizeString(LocalizeKey(), language));
}

void ChapterSelectButton::Describe(Engine::Fields& fields) {
    fields("_buttonComponent", _buttonComponent)("_textComponent", _textComponent)("_localizer", _localizer);
    fields("_prefixText", _prefixText)("_fontNormal", _fontNormal)("_fontFocused", _fontFocused);
}

void ChapterSelectButton::SetPrefixText(std::string text) {
    if (_prefixText) {
        _prefixText->SetText(std::move(text));
    } else {
        _localizer->PrefixText = std::move(text);
    }
}

void ChapterSelectButton::Start() {
    if (!GameDefine::IsMobile()) {
        _buttonComponent->OnFocusStart().Subscribe(*this, [this] { _textComponent->SetEffect(_fontFocused); });
    }
    _buttonComponent->OnFocusEnd().Subscribe(*this, [this] { _textComponent->SetEffect(_fontNormal); });
}

void ChapterSelectGroup::Describe(Engine::Fields& fields) {
    fields("_buttonTemplate", _buttonTemplate)("_headerText", _headerText)("_category", _category);
}

// Must run before `MakeInstances`, which works on the list filled here. A repeated call replaces
// the list instead of adding to it.
bool ChapterSelectGroup::CheckAvailable() {
    if (!_buttonTemplate) {
        Log::Warning("{0} has no button template.", *this);
        return false;
    }
    const std::span<const ChapterSetting> chapters = ChapterChecker::GetChapterListData(_category);
    _chapterSettings.assign(chapters.begin(), chapters.end());
    return ChapterChecker::IsHiddenChapterRevealed() || std::ranges::any_of(chapters, IsOpened);
}

// A closed chapter is listed only after the reveal, and `ListButton` then makes it nameless.
// `IgnoreListUp` overrules both conditions.
bool ChapterSelectGroup::IsListed(const ChapterSetting& setting) {
    return !setting.IgnoreListUp && (ChapterChecker::IsHiddenChapterRevealed() || IsOpened(setting));
}

void ChapterSelectGroup::Awake() {
    CheckAvailable() ? MakeInstances() : Object().SetActive(false);
}

void ChapterSelectGroup::MakeInstances() {
    if (_headerText) {
        _headerText->SetText(ChapterChecker::GetChapterCategoryString(_category));
    }
    // Every position gets a button, but only listed ones enter `_menuButtonFloaters`. If position
    // 1 of three is not listed, entry 1 there is the button of position 2, so the two lists must
    // not share an index.
    for (size_t position = 0; position < _chapterSettings.size(); ++position) {
        const Ref<ChapterSelectButton> button = MakeButton(position);
        if (IsListed(_chapterSettings[position])) {
            ListButton(*button, _chapterSettings[position]);
        } else {
            button->Button()->ToggleEnabled(false);
        }
    }
}

Ref<ChapterSelectButton> ChapterSelectGroup::MakeButton(size_t position) const {
    const Ref<GameObject> copy = _buttonTemplate->Instantiate(Object());
    copy->SetName(copy->Name() + std::to_string(position));
    return copy->GetComponent<ChapterSelectButton>();
}

void ChapterSelectGroup::ListButton(ChapterSelectButton& button, const ChapterSetting& setting) {
    MenuButtonFloater& floater = *button.Button();
    _menuButtonFloaters.emplace_back(floater);
    // A closed chapter leaves before the click is subscribed, so pressing it can only sound the
    // error. It must not hide when disabled, or the player would not see that it exists.
    if (!IsOpened(setting)) {
        button.SetLocalizeKey("ChapterNameHidden");
        floater.SetHideIfDisabled(false);
        floater.ToggleEnabled(false);
        floater.PressDownErrorObservable().Subscribe(*this, [this] { PlaySe(&ISoundableMenu::PlaySeError); });
        return;
    }
    if (_category == Categories::Special) {
        button.SetLocalizeKey(ChapterChecker::GetSpecialSceneLocalizeKey(setting.Index));
    } else {
        button.SetPrefixText(ChapterChecker::GetChapterNumber(setting.Category, setting.Index) + ". ");
        button.SetLocalizeKey(ChapterChecker::GetChapterLocalizeKey(_category, setting.Index));
    }
    button.StartSequence = setting.StartSqid;
    // The setting is copied into the handler, because `CheckAvailable` may refill the vector that
    // the reference points into.
    floater.ClickObservable().Subscribe(*this, [this, setting] { _subjectChapterSelected.Emit(setting); });
    floater.AcceptedForcusObservable().Subscribe(*this, [this] { PlaySe(&ISoundableMenu::PlaySeSelect); });
}

void ChapterSelectGroup::PlaySe(void (ISoundableMenu::*sound)()) const {
    // Looked up when the sound is due, so the menu may be set after the buttons were made.
    if (SoundableMenu) {
        std::invoke(sound, *SoundableMenu);
    }
}

void ChapterSelectMobileGroup::Describe(Engine::Fields& fields) {
    ChapterSelectGroup::Describe(fields);
    fields("_pageNo", _pageNo)("multiPage", multiPage);
}

void ChapterSelectMobileGroup::SetCategory() {
    _category = PhonePageOf(_pageNo).category;
}

void ChapterSelectMobileGroup::Awake() {
    // The category has to be known before the base class reads the chapters. It overwrites
    // whatever the scene has stored for it.
    SetCategory();
    ChapterSelectGroup::Awake();
    if (MenuButtonFloaters().empty()) {
        multiPage->RemovePage(_pageNo);
    }
}

void ChapterSelectMobileGroup::MakeInstances() {
    const size_t first = PhonePageOf(_pageNo).firstChapter;
    // With 12 chapters, the page that starts at 10 ends at 12 and shows two. With 3 chapters, a
    // page that starts at 5 ends at 3, so the loop does not run. Unlike the base class, this makes
    // no button for an unlisted chapter.
    const size_t end = std::min(first + CHAPTERS_PER_PHONE_PAGE, _chapterSettings.size());
    for (size_t position = first; position < end; ++position) {
        if (IsListed(_chapterSettings[position])) {
            ListButton(*MakeButton(position), _chapterSettings[position]);
        }
    }
}

} // namespace Halvern
