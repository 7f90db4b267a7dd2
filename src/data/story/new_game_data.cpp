/*
 * Names the fields under which the new-game data is described to the engine and picks the chapter
 * list for a category. A new chapter list needs a member, a field in Describe and a case in
 * Chapters.
 */
#include "data/story/new_game_data.h"

namespace Halvern {

ENGINE_DATA_ASSET(NewGameData);

void NewGameData::ChapterSetting::Describe(Engine::Fields& fields) {
    fields("Category", Category)("Index", Index)("StartSqid", StartSqid)("BonusScene", BonusScene);
    fields("ConditionToSelect", ConditionToSelect)("IgnoreListUp", IgnoreListUp);
    fields("SpriteSaveThumbnail", SpriteSaveThumbnail)("SpriteLoadScreen", SpriteLoadScreen);
}

void NewGameData::Describe(Engine::Fields& fields) {
    fields("SqidNewGame", SqidNewGame)("ConditionToRevealHidden", ConditionToRevealHidden);
    fields("ChaptersFirst", ChaptersFirst)("ChaptersSecond", ChaptersSecond);
    fields("ChaptersCharacter", ChaptersCharacter)("ChaptersSpecial", ChaptersSpecial);
}

// The span views the member vector without copying it, so it holds only while this asset lives and
// that vector is not changed. Test and Other fall to the default and give an empty span.
std::span<const NewGameData::ChapterSetting> NewGameData::Chapters(ScenarioListData::Categories category) const {
    switch (category) {
        case ScenarioListData::Categories::RouteFirst: return ChaptersFirst;
        case ScenarioListData::Categories::RouteSecond: return ChaptersSecond;
        case ScenarioListData::Categories::Character: return ChaptersCharacter;
        case ScenarioListData::Categories::Special: return ChaptersSpecial;
        default: return {};
    }
}

} // namespace Halvern
