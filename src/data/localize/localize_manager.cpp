/*
 * Loads the text and sprite tables into maps by key as the component wakes, and answers look-ups
 * from them. A text is picked by a switch on the language, a sprite by using the language's number
 * as an index. The overloads without a language ask GameData on each call, so no language is
 * cached here that could fall out of date.
 */
#include "data/localize/localize_manager.h"

#include "data/game_data.h"
#include "engine/text/fonts.h"
#include "foundation/assets/addressable_preparer.h"

namespace Halvern {

ENGINE_COMPONENT(LocalizeManager);

namespace {

void LogUnsupported(Languages language) {
    Log::Error("LocalizeManager: Language '<b>{0}</b>' is not supported", language);
}

} // namespace

Engine::TextLanguage LocalizeManager::TextLanguageOf(Languages language) {
    switch (language) {
        case Languages::Japanese: return Engine::TextLanguage::Japanese;
        case Languages::SimplifiedChinese: return Engine::TextLanguage::SimplifiedChinese;
        case Languages::TraditionalChinese: return Engine::TextLanguage::TraditionalChinese;
        // German and French land here with English, and so does a number that is no language.
        default: return Engine::TextLanguage::English;
    }
}

template <class Table>
auto LocalizeManager::LoadDictionary(std::string_view path) -> Dictionary<typename Table::Param> {
    const std::shared_ptr<const Table> table = AddressableUtil::LoadSync<Table>(path);
    if (!table) {
        Log::Error("LocalizeManager: I can't find {0}!", Engine::ShortTypeName(typeid(Table)));
        // The game goes on with an empty dictionary, so each later look-up logs its own missing
        // key.
        return {};
    }
    Dictionary<typename Table::Param> dictionary;
    for (const typename Table::Param& row : table->param) {
        // The row is copied, so the dictionary does not need `table` afterwards; a copied sprite
        // row shares its pictures.
        if (!dictionary.emplace(row.KEY, row).second) {
            Log::Error("{0}: the key '{1}' is repeated; the first row is kept.", path, row.KEY);
        }
    }
    return dictionary;
}

void LocalizeManager::InitializeOnAwake() {
    m_stringTranslates = LoadDictionary<LocalizeData>(PathToTextData);
    m_spriteTranslates = LoadDictionary<LocalizeSpriteSet>(PathToSpriteSet);
    // The stream emits on subscription, so the fonts get the configured language here, before any
    // change.
    ChangeLanguageObservable().Subscribe(
        *this, [](Languages language) { Engine::Service<Engine::Fonts>().SetLanguage(TextLanguageOf(language)); });
}

std::string LocalizeManager::GetLocalizeString(std::string_view key, Languages language) const {
    const auto row = m_stringTranslates.find(key);
    if (row == m_stringTranslates.end()) {
        Log::Error("LocalizeManager: String Key '<b>{0}</b>' not found!", key);
        return {};
    }
    const std::string* text = row->second.TextIn(language);
    if (!text) {
        LogUnsupported(language);
        return {};
    }
    return *text;
}

std::string LocalizeManager::GetLocalizeString(std::string_view key) const {
    return GetLocalizeString(key, GameData::ConfiguredLanguage());
}

std::shared_ptr<Engine::Sprite> LocalizeManager::GetLocalizeSprite(std::string_view key, Languages language) const {
    const auto row = m_spriteTranslates.find(key);
    if (row == m_spriteTranslates.end()) {
        Log::Error("LocalizeManager: Sprite Key '<b>{0}</b>' not found!", key);
        return nullptr;
    }
    // A negative number becomes a huge index in this cast, so the one comparison below refuses
    // both ends of the range.
    const auto index = static_cast<size_t>(language);
    if (index >= row->second.Sprites.size()) {
        LogUnsupported(language);
        return nullptr;
    }
    // An entry that is itself null is returned without a log.
    return row->second.Sprites[index];
}

std::shared_ptr<Engine::Sprite> LocalizeManager::GetLocalizeSprite(std::string_view key) const {
    return GetLocalizeSprite(key, GameData::ConfiguredLanguage());
}

Stream<Languages> LocalizeManager::ChangeLanguageObservable() const {
    return GameData::Instance()->ConfigData().Language;
}

} // namespace Halvern
