#pragma once

#include <span>

#include "data/definitions/scene_define.h"
#include "data/story/scenario_list_data.h"

namespace Halvern {

/// Where a new game starts, and the chapters that chapter select offers.
class NewGameData : public Engine::DataAsset {
public:
    static constexpr std::string_view ADDRESS = "General/NewGameData";

    struct ChapterSetting {
        void Describe(Engine::Fields& fields);

        ScenarioListData::Categories Category = ScenarioListData::Categories::RouteFirst;
        /// The chapter's number within its category.
        int Index = 0;
        int StartSqid = -1;
        /// What a bonus entry shows.
        SceneDefine BonusScene = SceneDefine::Title;
        GameFlags ConditionToSelect{};
        std::shared_ptr<Engine::Sprite> SpriteSaveThumbnail;
        std::shared_ptr<Engine::Sprite> SpriteLoadScreen;
        /// Keeps it out of chapter select.
        bool IgnoreListUp = false;
    };

    void Describe(Engine::Fields& fields) override;

    /// Empty for a category that has no chapters.
    std::span<const ChapterSetting> Chapters(ScenarioListData::Categories category) const;

    int SqidNewGame = -1;
    GameFlags ConditionToRevealHidden = GameFlags::EndingNormal;
    std::vector<ChapterSetting> ChaptersFirst;
    std::vector<ChapterSetting> ChaptersSecond;
    std::vector<ChapterSetting> ChaptersCharacter;
    std::vector<ChapterSetting> ChaptersSpecial;
};

} // namespace Halvern
