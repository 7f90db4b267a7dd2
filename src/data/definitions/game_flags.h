#pragma once

#include "engine/base/enum.h"

namespace Halvern {

/// The story flags of the system record: chapters opened, endings reached, chapters completed and notices shown. Save
/// files and scenario rows hold their numbers, so the order is fixed.
ENGINE_ENUM(GameFlags, Route1Chapter0, Route1Chapter1, Route1Chapter2, Route1Chapter3, Route1Chapter4, Route1Chapter5,
            Route1Chapter6, Route1Chapter7, Route1Chapter8, Route1Chapter9, Route2Chapter0, Route2Chapter1,
            Route2Chapter2, Route2Chapter3, Route2Chapter4, Route2Chapter5, Route2Chapter6, Route2Chapter7,
            Route2Chapter8, Route2Chapter9, ChapterEdravine, ChapterIshmore, ChapterDelphy, ChapterGalloway,
            ChapterHarrode, EndingNormal, EndingEdravine, EndingIshmore, EndingDelphy, EndingGalloway, EndingHarrode,
            EndingTrue, EndingAlternate, Route2Chapter10, Route2Chapter11, Route2Chapter12, Route2Chapter13,
            Route2Chapter14, CompleteChapter1_0, CompleteChapter1_1, CompleteChapter1_2, CompleteChapter1_3,
            CompleteChapter1_4, CompleteChapter1_5, CompleteChapter1_6, CompleteChapter1_7, CompleteChapter1_8,
            CompleteChapter1_9, CompleteChapter2_0, CompleteChapter2_1, CompleteChapter2_2, CompleteChapter2_3,
            CompleteChapter2_4, CompleteChapter2_5, CompleteChapter2_6, CompleteChapter2_7, CompleteChapter2_8,
            CompleteChapter2_9, CompleteChapter2_10, CompleteChapter2_11, CompleteChapter2_12, SkipNoifyShowed,
            GalleryTutorialOpened, GalleryUulockNotify, Max);

inline constexpr int GAME_FLAG_COUNT = static_cast<int>(GameFlags::Max);

} // namespace Halvern
