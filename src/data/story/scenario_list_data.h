#pragma once

#include <vector>

#include "data/definitions/game_flags.h"
#include "engine/assets/data_asset.h"
#include "engine/render/sprite.h"

namespace Halvern {

/// Every scenario of the story, with its place in it and its rules for skipping and saving.
class ScenarioListData : public Engine::DataAsset {
public:
    static constexpr std::string_view ADDRESS = "General/ScenarioList";

    ENGINE_NESTED_ENUM(Categories, Test, RouteFirst, RouteSecond, Character, Special, Other);
    ENGINE_NESTED_ENUM(SpecialTypes, NotSpecial = -1, Null, ChangeCharacter, Selection, ChapterStart, NullFour,
                       NullFive, NullSix, NullSeven, NullEight, NullNine);
    /// When a scenario may be skipped: once read, once its related one is read, once a flag is set, always or never.
    ENGINE_NESTED_ENUM(SkipModes, Normal, Related, Flag, Always, Never);

    struct Info {
        void Describe(Engine::Fields& fields);

        bool IsExists() const { return HasTextData || HasSequenceData; }
        bool IsValid() const { return HasTextData && HasSequenceData; }
        bool IsFlagToSkip() const { return SkipMode == SkipModes::Flag; }

        /// Derives category and chapter from the id, unless they are authored, and then the display name.
        void CalculateIndex();
        /// Reads the id as that of a special scene, whatever the category.
        void CalctSpecialCategoryChapter();
        void UpdateFileName();
        void ResetExistFlags() { HasTextData = HasSequenceData = false; }

        /// The display name, such as "12005 (RouteFirst.2)".
        std::string FileName;
        /// The scenario's id.
        int Index = -1;
        /// Whether category and chapter are authored.
        bool _customChapter = false;
        Categories Category = Categories::Test;
        SpecialTypes SpecialType = SpecialTypes::NotSpecial;
        int ChapterNumber = 0;
        bool HasTextData = false;
        bool HasSequenceData = false;
        SkipModes SkipMode = SkipModes::Normal;
        GameFlags FlagToSkip{};
        /// No autosave is written for it.
        bool IgnoreFileSave = false;
        bool IsSpoiler = false;
        int RelatedSqid = -1;
        /// What the writer calls it.
        std::string ScenarioName;
        std::shared_ptr<Engine::Sprite> SaveThumbnail;
    };

    void Describe(Engine::Fields& fields) override;
    /// Notes which tables each scenario has.
    void OnLoaded(const Engine::AssetSource& source) override;

    /// The first entry with that id; null when there is none.
    const Info* FindByIndex(int index) const;

    // For tools that keep the list.
    Info& InsertNewInfo() { return InfoList.emplace_back(); }
    void ResetExistFlags();
    void RecalcAll();
    /// Removes the entries that have neither table, and answers how many.
    int RemoveUnused();
    void SortListByIndex();

    std::vector<Info> InfoList;
};

} // namespace Halvern
