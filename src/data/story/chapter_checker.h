#pragma once

#include "data/story/new_game_data.h"

/// Turns scenario ids into chapter numbers, and chapters into the texts and keys that name them.
namespace Halvern::ChapterChecker {

using Categories = ScenarioListData::Categories;

inline constexpr int CHAPTER_START = 1;

bool IsHiddenChapterRevealed();

/// Of the scenario that is being played.
int GetCurrentChapter();
int GetChapter(int sequenceID);
std::span<const NewGameData::ChapterSetting> GetChapterListData(Categories category);

/// The key of a chapter's name. A chapter's start scene has that chapter's, and other special scenes
/// "ChapterNameUnknown".
std::string GetChapterLocalizeKey(int sequenceID);
std::string GetChapterLocalizeKey(Categories category, int chapter);
std::string GetSpecialSceneLocalizeKey(int index);
/// The key of the pattern that makes "Chapter 3" of a chapter's number.
std::string GetChapterNumberFormatLocalizeKey(Categories category);

/// "3" on a route and "C" for a character's chapter. Empty for other categories and for a chapter without a letter.
std::string GetChapterNumber(Categories category, int chapter);
/// "Chapter 3", in the configured language. A selection scene counts as the chapter it comes up in; every other
/// special scene, a chapter's start among them, reads as an extra.
std::string GetFormattedChapterNumber(int sequenceID);
std::string GetChapterCategoryString(Categories category);

} // namespace Halvern::ChapterChecker
