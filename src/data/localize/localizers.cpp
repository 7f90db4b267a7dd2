/*
 * Keeps text blocks filled with the text of a key. A localizer finds its targets as it wakes; on
 * starting it either writes once in its locked language or subscribes to the configured one. Both
 * ways lead through Refresh to the derived class's UpdateLocalize, which calls Write for its
 * targets.
 */
#include "data/localize/localizers.h"

#include "data/game_data.h"
#include "engine/text/world_label.h"
#include "engine/ui/label.h"

namespace Halvern {

ENGINE_COMPONENT(LocalizerSceneText);
ENGINE_COMPONENT(LocalizerUIText);
ENGINE_COMPONENT(LocalizeSetter);

void BaseLocalizerComponent::Describe(Engine::Fields& fields) {
    fields("_localizeKey", _localizeKey)("_lockLanguage", _lockLanguage)("_lockTarget", _lockTarget);
}

void BaseLocalizerComponent::SetLocalizeKey(std::string key) {
    _localizeKey = std::move(key);
    if (HasStarted()) {
        Refresh();
    }
}

Languages BaseLocalizerComponent::CurrentLanguage() const {
    return _lockLanguage ? _lockTarget : GameData::ConfiguredLanguage();
}

void BaseLocalizerComponent::Start() {
    if (_lockLanguage) {
        Refresh();
    } else {
        // Subscribing emits at once, which writes the first text. The emitted language is not
        // used, as Refresh asks CurrentLanguage.
        ChangeLanguageObservable().Subscribe(*this, [this] { Refresh(); });
    }
}

void BaseLocalizerComponent::Refresh() {
    if (!_localizeKey.empty()) {
        UpdateLocalize(CurrentLanguage());
    }
}

void BaseLocalizerComponent::Write(const Ref<Engine::TextBlock>& target, Languages language) const {
    if (!target) {
        return;
    }
    // A key that is not found yields an empty string, so the target goes blank and does not keep
    // its old text.
    target->SetText(LocalizeParent()->GetLocalizeString(_localizeKey, language));
    // The same character is drawn differently in Japanese and in either kind of Chinese.
    if (_lockLanguage) {
        // Without a lock this is not needed, since LocalizeManager sets the fonts to the
        // configured language.
        target->SetLanguage(LocalizeManager::TextLanguageOf(language));
    }
}

void LocalizerSceneText::Describe(Engine::Fields& fields) {
    BaseLocalizerComponent::Describe(fields);
    fields("_target", _target)("text", text);
}

void LocalizerSceneText::ValidateComponent() {
    if (!_target) {
        _target = GetComponent<Engine::WorldLabel>();
    }
    if (!text) {
        text = GetComponent<Engine::TextBlock>();
    }
}

void LocalizerSceneText::UpdateLocalize(Languages language) {
    Write(_target, language);
    // A world label is a text block too, so both references may name the same component, which is
    // then written once.
    if (text.Get() != _target.Get()) {
        Write(text, language);
    }
}

void LocalizerUIText::Describe(Engine::Fields& fields) {
    BaseLocalizerComponent::Describe(fields);
    fields("_target", _target);
}

void LocalizerUIText::ValidateComponent() {
    if (!_target) {
        _target = GetComponent<Engine::Label>();
    }
}

void LocalizerUIText::UpdateLocalize(Languages language) {
    Write(_target, language);
}

void LocalizeSetter::Awake() {
    // This happens in Awake, so LocalizeManager must have woken and loaded its tables before.
    if (const Ref<Engine::TextBlock> text = GetComponent<Engine::TextBlock>()) {
        text->SetText(LocalizeManager::Instance()->GetLocalizeString(key));
    }
}

} // namespace Halvern
