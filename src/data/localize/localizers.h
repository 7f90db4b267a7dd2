#pragma once

#include "data/localize/localize_manager.h"

namespace Engine {
class Label;
class TextBlock;
class WorldLabel;
} // namespace Engine

namespace Halvern {

/// Keeps a text in step with a key and the configured language, from its first run on. With `_lockLanguage` it shows
/// `_lockTarget` instead, whatever is configured. An empty key leaves the text alone.
class BaseLocalizerComponent : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const std::string& LocalizeKey() const { return _localizeKey; }
    /// Rewrites the text at once, or else at the first run.
    void SetLocalizeKey(std::string key);
    Languages CurrentLanguage() const;

protected:
    /// Finds the targets that the scene did not set.
    virtual void ValidateComponent() = 0;
    virtual void UpdateLocalize(Languages language) = 0;

    static Ref<LocalizeManager> LocalizeParent() { return LocalizeManager::Instance(); }
    static Stream<Languages> ChangeLanguageObservable() { return LocalizeParent()->ChangeLanguageObservable(); }

    /// Puts the key's text into `target`, if there is one.
    void Write(const Ref<Engine::TextBlock>& target, Languages language) const;

    void Awake() override { ValidateComponent(); }
    void Start() override;

private:
    void Refresh();

    std::string _localizeKey;
    bool _lockLanguage = false;
    Languages _lockTarget{};
};

/// The localizer of a text in the world, and of any other text on its object.
class LocalizerSceneText : public BaseLocalizerComponent {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void ValidateComponent() override;
    void UpdateLocalize(Languages language) override;

    Ref<Engine::WorldLabel> _target;
    Ref<Engine::TextBlock> text;
};

/// The localizer of a UI label.
class LocalizerUIText : public BaseLocalizerComponent {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void ValidateComponent() override;
    void UpdateLocalize(Languages language) override;

    Ref<Engine::Label> _target;
};

/// Fills the text on its object once, as it wakes. It does not follow a change of language.
class LocalizeSetter : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("key", key); }

private:
    void Awake() override;

    std::string key;
};

} // namespace Halvern
