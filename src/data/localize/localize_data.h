#pragma once

#include <vector>

#include "data/definitions/game_define.h"
#include "engine/assets/data_asset.h"
#include "engine/render/sprite.h"

namespace Halvern {

/// The texts that the player reads outside the scenario's lines. Loading it gathers the CSV files of its `folder`, in
/// the order of their names.
class LocalizeData : public Engine::DataAsset {
public:
    struct Param {
        /// Null for a number that is no language.
        const std::string* TextIn(Languages language) const;

        std::string KEY;
        std::string Japanese;
        std::string English;
        std::string German;
        std::string French;
        std::string SimplifiedChinese;
        std::string TraditionalChinese;
    };

    void Describe(Engine::Fields& fields) override { fields("folder", m_folder); }
    void OnLoaded(const Engine::AssetSource& source) override;

    std::vector<Param> param;

private:
    std::string m_folder;
};

/// The pictures that differ by language.
class LocalizeSpriteSet : public Engine::DataAsset {
public:
    struct Param {
        void Describe(Engine::Fields& fields) { fields("KEY", KEY)("Sprites", Sprites); }

        std::string KEY;
        /// In the order of Languages.
        std::vector<std::shared_ptr<Engine::Sprite>> Sprites;
    };

    void Describe(Engine::Fields& fields) override { fields("param", param); }

    std::vector<Param> param;
};

} // namespace Halvern
