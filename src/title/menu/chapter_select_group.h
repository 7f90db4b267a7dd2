#pragma once

#include "data/localize/localizers.h"
#include "data/story/new_game_data.h"
#include "engine/scene/prefab.h"
#include "engine/ui/label.h"
#include "ingame/menu/widgets/multi_page.h"

namespace Halvern {

/// A localized label with a fixed text in front: a chapter's number, and then its name.
class LocalizerChapterText : public LocalizerUIText {
public:
    std::string PrefixText;

private:
    void UpdateLocalize(Languages language) override;
};

/// The button of one chapter. Its group makes it from a prefab.
class ChapterSelectButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Ref<MenuButtonFloater>& Button() const { return _buttonComponent; }
    const Ref<Engine::Label>& Label() const { return _textComponent; }
    void SetPrefixText(std::string text);
    void SetLocalizeKey(std::string key) { _localizer->SetLocalizeKey(std::move(key)); }

    /// The scenario that it starts.
    int StartSequence = 0;

private:
    void Start() override;

    Ref<MenuButtonFloater> _buttonComponent;
    Ref<Engine::Label> _textComponent;
    Ref<LocalizerChapterText> _localizer;
    /// Optional: without it the prefix goes in front of the name.
    Ref<Engine::Label> _prefixText;
    Engine::TextEffect _fontNormal;
    Engine::TextEffect _fontFocused;
};

/// The chapters of one category, as buttons that it makes when it wakes. Chapters that are not open yet are left out,
/// or shown nameless and disabled once the story has revealed that they exist. With nothing to show it hides itself.
class ChapterSelectGroup : public Engine::Component {
public:
    using ChapterSetting = NewGameData::ChapterSetting;

    void Describe(Engine::Fields& fields) override;

    /// In chapter order.
    const std::vector<Ref<MenuButtonFloater>>& MenuButtonFloaters() const { return _menuButtonFloaters; }
    std::vector<Ref<MenuButtonFloater>> GetAllButton() const { return _menuButtonFloaters; }
    Stream<ChapterSetting> ChapterSelectedObservable() const { return _subjectChapterSelected; }
    /// Reads the category's chapters. Warns and answers no without a template.
    bool CheckAvailable();

    /// Silent without one.
    Ref<ISoundableMenu> SoundableMenu;

protected:
    static bool IsListed(const ChapterSetting& setting);

    void Awake() override;
    virtual void MakeInstances();

    Ref<ChapterSelectButton> MakeButton(size_t position) const;
    void ListButton(ChapterSelectButton& button, const ChapterSetting& setting);

    ScenarioListData::Categories _category = ScenarioListData::Categories::RouteFirst;
    std::vector<ChapterSetting> _chapterSettings;

private:
    void PlaySe(void (ISoundableMenu::*sound)()) const;

    std::shared_ptr<Engine::Prefab> _buttonTemplate;
    /// Optional.
    Ref<Engine::Label> _headerText;

    std::vector<Ref<MenuButtonFloater>> _menuButtonFloaters;
    Subject<ChapterSetting> _subjectChapterSelected;
};

/// One page of the phone's layout: up to five chapters, which its page number decides. An empty page leaves the panel.
class ChapterSelectMobileGroup : public ChapterSelectGroup {
public:
    void Describe(Engine::Fields& fields) override;

    void SetCategory();

private:
    void Awake() override;
    void MakeInstances() override;

    /// From 1.
    int _pageNo = 1;
    Ref<MultiPageContent> multiPage;
};

} // namespace Halvern
