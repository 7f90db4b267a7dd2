/*
 * Works out each scenario's category, chapter and display name from its id, using a table of id
 * ranges, and lets authored values override the result. Reading an entry derives first and then
 * applies the fields it gives. Once the list is loaded, OnLoaded records which tables exist, and
 * IsExists, IsValid and RemoveUnused go by those flags. The remaining methods maintain the list.
 */
#include "data/story/scenario_list_data.h"

#include <algorithm>

#include "data/tables/scenario_tables.h"

/// What an entry does not say of its category and chapter follows from its id.
template <>
struct Engine::FieldCodec<Halvern::ScenarioListData::Info> {
    static void Read(Halvern::ScenarioListData::Info& info, const Node& node, const FieldContext& context) {
        // The id must come first, since CalculateIndex derives the defaults from it and the fields
        // read next may override them.
        info.Index = node["Index"].As<int>();
        info.CalculateIndex();
        Fields::Of(info).Read(node, context);
        // One authored value is enough to mark the entry, so a later RecalcAll does not overwrite
        // it with derived ones.
        info._customChapter |= node.Find("Category") || node.Find("SpecialType") || node.Find("ChapterNumber");
        // CalculateIndex made the name before the authored values were read, so it is made again.
        info.UpdateFileName();
    }
};

namespace Halvern {

ENGINE_DATA_ASSET(ScenarioListData);

namespace {

using Categories = ScenarioListData::Categories;

constexpr int IDS_PER_CATEGORY = 10000;
constexpr int IDS_PER_CHAPTER = 1000;
constexpr int FIRST_SPECIAL_ID = 90000;
constexpr int IDS_PER_CHAPTER_START = 10;

/// Ways to number a range's chapters, in place of one number for all of it.
constexpr int BY_ID = -1;
constexpr int BY_THOUSANDS = -2;

/// Reaches up to the next range's first id.
struct IdRange {
    int firstId;
    Categories category;
    int chapter;
};

// Must stay sorted by firstId, as the look-up is a binary search. The first row starts at the
// lowest int, so every id falls in some range.
constexpr IdRange ID_RANGES[] = {
    {INT32_MIN, Categories::Other, BY_ID},
    {-9999, Categories::Test, BY_ID},
    {10000, Categories::RouteFirst, BY_THOUSANDS},
    {20000, Categories::RouteSecond, BY_THOUSANDS},
    {27120, Categories::RouteSecond, 8},
    {28000, Categories::RouteSecond, 9},
    {28040, Categories::RouteSecond, 10},
    {28280, Categories::RouteSecond, 11},
    {30000, Categories::Other, BY_ID},
    {40000, Categories::Character, 2},
    {50000, Categories::Character, 3},
    {60000, Categories::Character, 4},
    {70000, Categories::Character, 5},
    {80000, Categories::Character, 1},
    {FIRST_SPECIAL_ID, Categories::Special, BY_ID},
    {100000, Categories::Other, BY_ID},
};

} // namespace

void ScenarioListData::Info::Describe(Engine::Fields& fields) {
    fields("Index", Index)("ScenarioName", ScenarioName)("SaveThumbnail", SaveThumbnail);
    fields("_customChapter", _customChapter)("Category", Category)("SpecialType", SpecialType);
    fields("ChapterNumber", ChapterNumber)("IgnoreFileSave", IgnoreFileSave)("IsSpoiler", IsSpoiler);
    fields("SkipMode", SkipMode)("FlagToSkip", FlagToSkip)("RelatedSqid", RelatedSqid);
}

void ScenarioListData::Info::CalculateIndex() {
    if (!_customChapter) {
        // upper_bound finds the first range that starts after the id, and the one before it holds
        // the id. For 27500 that is the row of 28000, so the row of 27120 applies and gives
        // chapter 8.
        const IdRange& range = *std::prev(std::ranges::upper_bound(ID_RANGES, Index, {}, &IdRange::firstId));
        Category = range.category;
        if (Category == Categories::Special) {
            CalctSpecialCategoryChapter();
        } else if (range.chapter == BY_THOUSANDS) {
            // For 12005 the remainder is 2005, which gives chapter 2.
            ChapterNumber = Index % IDS_PER_CATEGORY / IDS_PER_CHAPTER;
        } else {
            ChapterNumber = range.chapter == BY_ID ? Index : range.chapter;
        }
    }
    UpdateFileName();
}

void ScenarioListData::Info::CalctSpecialCategoryChapter() {
    // The thousands digit is the type, so the order of SpecialTypes is tied to the ids. 93140
    // gives 3, ChapterStart; its remainder 140 is then divided by 10 to give number 14.
    SpecialType = static_cast<SpecialTypes>((Index - FIRST_SPECIAL_ID) / IDS_PER_CHAPTER);
    ChapterNumber = Index % IDS_PER_CHAPTER;
    if (SpecialType == SpecialTypes::ChapterStart) {
        ChapterNumber /= IDS_PER_CHAPTER_START;
    }
}

void ScenarioListData::Info::UpdateFileName() {
    // The id is padded to five digits, so 42 becomes "00042 (Test.42)".
    FileName = Category == Categories::Special
                   ? Format("{0:D5} ({1}.{2}.{3})", Index, Category, SpecialType, ChapterNumber)
                   : Format("{0:D5} ({1}.{2})", Index, Category, ChapterNumber);
}

void ScenarioListData::Describe(Engine::Fields& fields) {
    fields("InfoList", InfoList);
}

void ScenarioListData::OnLoaded(const Engine::AssetSource& source) {
    for (Info& info : InfoList) {
        // These flags are not among the described fields, so they are worked out anew from the
        // store.
        info.HasTextData = source.store.Exists<CsvTable>(ScenarioTextTable::AddressOf(info.Index));
        info.HasSequenceData = source.store.Exists<CsvTable>(SequenceTable::AddressOf(info.Index));
    }
}

const ScenarioListData::Info* ScenarioListData::FindByIndex(int index) const {
    return FindRow(InfoList, &Info::Index, index);
}

void ScenarioListData::ResetExistFlags() {
    std::ranges::for_each(InfoList, &Info::ResetExistFlags);
}

void ScenarioListData::RecalcAll() {
    std::ranges::for_each(InfoList, &Info::CalculateIndex);
}

int ScenarioListData::RemoveUnused() {
    // Relies on the flags that OnLoaded sets. Right after ResetExistFlags no entry counts as
    // existing, and the whole list would go.
    return static_cast<int>(std::erase_if(InfoList, [](const Info& info) { return !info.IsExists(); }));
}

void ScenarioListData::SortListByIndex() {
    // A stable sort keeps entries with the same id in their order, so FindByIndex still finds the
    // same one.
    std::ranges::stable_sort(InfoList, {}, &Info::Index);
}

} // namespace Halvern
