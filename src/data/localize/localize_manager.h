#pragma once

#include <map>

#include "data/localize/localize_data.h"
#include "engine/text/fonts.h"
#include "foundation/singleton_component.h"

namespace Halvern {

/// Texts and pictures by key and language. It lives in a permanent scene, and keeps the fonts in step with the
/// configured language. A look-up that fails logs an error and gives nothing; no other language is tried.
class LocalizeManager : public SingletonComponent<LocalizeManager> {
public:
    static constexpr std::string_view PathToTextData = "Localize/LocalizeData";
    static constexpr std::string_view PathToSpriteSet = "Localize/LocalizeSpriteSet";

    /// The rules by which a text in that language is set.
    static Engine::TextLanguage TextLanguageOf(Languages language);

    /// After GameData, and ahead of whatever shows a text as it wakes.
    int ExecutionOrder() const override { return -90; }

    /// Without a language, in the configured one.
    std::string GetLocalizeString(std::string_view key, Languages language) const;
    std::string GetLocalizeString(std::string_view key) const;
    std::shared_ptr<Engine::Sprite> GetLocalizeSprite(std::string_view key, Languages language) const;
    std::shared_ptr<Engine::Sprite> GetLocalizeSprite(std::string_view key) const;

    /// The configured language: at once, and then every change.
    Stream<Languages> ChangeLanguageObservable() const;

private:
    template <class Row>
    using Dictionary = std::map<std::string, Row, std::less<>>;

    template <class Table>
    static Dictionary<typename Table::Param> LoadDictionary(std::string_view path);

    void InitializeOnAwake() override;

    Dictionary<LocalizeData::Param> m_stringTranslates;
    Dictionary<LocalizeSpriteSet::Param> m_spriteTranslates;
};

} // namespace Halvern
