/*
 * Scenario ids are looked up in the scenario list and come out as a category and a number, from
 * which localization keys and display texts are built. Two mappings treat special scenes
 * differently: NamedChapter serves the name key and resolves chapter starts, while NumberedChapter
 * serves the number on a save slot and resolves selection scenes. Nothing is stored here; each
 * call reads the data, game and localization singletons, which must exist by then.
 */
#include "data/story/chapter_checker.h"

#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/localize/localize_manager.h"

namespace Halvern::ChapterChecker {

namespace {

using Info = ScenarioListData::Info;
using SpecialTypes = ScenarioListData::SpecialTypes;

constexpr std::string_view UNKNOWN_CHAPTER_KEY = "ChapterNameUnknown";
/// Of the characters' chapters, from the first on.
constexpr std::string_view CHAPTER_LETTERS = "ABCDEFG";

struct Chapter {
    Categories category;
    int number;
};

/// The chapter in which each selection scene comes up.
struct Selection {
    int number;
    Chapter chapter;
};

// Keyed by the scene's ChapterNumber, which for a selection id is its last three digits: 92030 has
// number 30 and comes up in chapter 5 of RouteSecond.
constexpr Selection SELECTIONS[] = {
    {0, {Categories::RouteFirst, 4}},   {10, {Categories::RouteSecond, 2}}, {20, {Categories::RouteSecond, 3}},
    {30, {Categories::RouteSecond, 5}}, {40, {Categories::RouteSecond, 6}}, {50, {Categories::RouteFirst, 7}},
    {60, {Categories::RouteSecond, 8}},
};

const GeneralDataController& General() {
    return DataManager::Instance()->GeneralData();
}

/// The chapter that a scenario belongs to or opens. Other special scenes have none.
std::optional<Chapter> NamedChapter(const Info& info) {
    // A start scene's number has the route in its tens.
    constexpr int FIRST_ROUTE = 10;
    // Number 14 is chapter 4 of RouteFirst, and 23 is chapter 3 of RouteSecond.
    constexpr int SECOND_ROUTE = 20;
    if (info.Category != Categories::Special) {
        return Chapter{info.Category, info.ChapterNumber};
    }
    if (info.SpecialType != SpecialTypes::ChapterStart || info.ChapterNumber < 0) {
        return std::nullopt;
    }
    if (info.ChapterNumber < SECOND_ROUTE) {
        return Chapter{Categories::RouteFirst, info.ChapterNumber - FIRST_ROUTE};
    }
    return Chapter{Categories::RouteSecond, info.ChapterNumber - SECOND_ROUTE};
}

/// The chapter whose number a save slot shows: a selection scene's is the chapter in which it comes up, every other
/// scenario's its own category and chapter, so that a special scene reads as an extra.
Chapter NumberedChapter(const Info& info) {
    // A selection number without a row in the table falls through and keeps the Special category,
    // like any other special scene.
    if (info.Category == Categories::Special && info.SpecialType == SpecialTypes::Selection) {
        if (const Selection* selection = FindRow(SELECTIONS, &Selection::number, info.ChapterNumber)) {
            return selection->chapter;
        }
    }
    return {info.Category, info.ChapterNumber};
}

} // namespace

bool IsHiddenChapterRevealed() {
    return GameData::Instance()->GetFlag(General().NewGameLists().ConditionToRevealHidden);
}

int GetCurrentChapter() {
    return GetChapter(LocalData::Instance()->NextScenarioID());
}

int GetChapter(int sequenceID) {
    // An id that is not listed gives 0, the chapter number of the blank entry.
    return General().GetScenarioInfo(sequenceID).ChapterNumber;
}

std::span<const NewGameData::ChapterSetting> GetChapterListData(Categories category) {
    return General().NewGameLists().Chapters(category);
}

std::string GetChapterLocalizeKey(int sequenceID) {
    // An unlisted id does not get the unknown key: the blank entry is in category Test with
    // chapter 0, and a key is built from those.
    const std::optional<Chapter> chapter = NamedChapter(General().GetScenarioInfo(sequenceID));
    return chapter ? GetChapterLocalizeKey(chapter->category, chapter->number) : std::string(UNKNOWN_CHAPTER_KEY);
}

std::string GetChapterLocalizeKey(Categories category, int chapter) {
    return Format("ChapterName.{0}.{1}", Engine::ToInt(category), chapter);
}

std::string GetSpecialSceneLocalizeKey(int index) {
    return Format("ChapterNameBonus.{0}", index);
}

std::string GetChapterNumberFormatLocalizeKey(Categories category) {
    return Format("ChapterFormat.{0}", Engine::ToInt(category));
}

std::string GetChapterNumber(Categories category, int chapter) {
    if (category == Categories::RouteFirst || category == Categories::RouteSecond) {
        return std::to_string(chapter);
    }
    // Chapter 1 gives "A" and 7 gives "G"; 0 and 8 fail the range check, which keeps the index
    // inside the letters.
    if (category == Categories::Character && chapter >= CHAPTER_START && chapter <= std::ssize(CHAPTER_LETTERS)) {
        // The braces build a string of one character from the char.
        return {CHAPTER_LETTERS[static_cast<size_t>(chapter - CHAPTER_START)]};
    }
    return {};
}

std::string GetFormattedChapterNumber(int sequenceID) {
    const LocalizeManager& localize = *LocalizeManager::Instance();
    const Chapter chapter = NumberedChapter(General().GetScenarioInfo(sequenceID));
    // The localized text is itself the format pattern. For a category without numbers the argument
    // is an empty string, so the pattern alone makes up the text.
    return Format(localize.GetLocalizeString(GetChapterNumberFormatLocalizeKey(chapter.category)),
                  GetChapterNumber(chapter.category, chapter.number));
}

// These are fixed English texts that do not pass through LocalizeManager.
std::string GetChapterCategoryString(Categories category) {
    switch (category) {
        case Categories::RouteFirst: return "Chapters";
        case Categories::RouteSecond: return "Re: Chapters";
        case Categories::Character: return "Sub Chapters";
        case Categories::Special: return "Extra";
        default: return "Unknown";
    }
}

} // namespace Halvern::ChapterChecker
