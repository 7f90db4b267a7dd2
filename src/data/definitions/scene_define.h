#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/enum.h"

namespace Halvern {

/// Every scene of the game. Scenario rows hold these numbers, so the order is fixed.
ENGINE_ENUM(SceneDefine, SplashScreen, Title, Permanent, MainMenu, InGame, AdvBoot, Memory, ChangeChara, Backstreet,
            Crossing, TownA, TownB, Building, BuildingRoof, ConvinientStore, FancyShop, HotelRoom, EndProto, Flashback,
            SchoolRoof, TownC, BuildingF, MainTitle, Debug, CrossingEvening, CrossingNight, BackstreetEvening,
            BuildingNight, BuildingFNight, EdravineLivingNight, Bookstore, HotelNight, HotelNightLight, TownEdravine,
            Blank, EndOfChapter, TownANight, EdravineLiving, PlayDome, SaltFlat, EdravineLibrary, StationRoad,
            BuildingStairs, ThemePark, TheBeginning, StartOfChapter, BuildingRoofMono, BuildingsElevatorHall,
            EdravineLibraryEvening, EdravineLibraryNight, BuildingRoofCrack, Opening, OpeningSecond, DPEnding, EVEnding,
            IHEnding, GWEnding, HDEnding, Ending, aTitleBack, bTitleBack, cTitleBack, BuildingRoofCatScene,
            SchoolRoofMono, FusionCatScene, EndingSecond, Dream, Gallery, CrossingGallery, BuildingFGallery,
            FancyShopGallery, TownAGallery, SchoolRoofGallery, BuildingRoofGallery, ConvinientStoreGallery,
            CrossingEveningGallery, CrossingNightGallery, EdravineLivingGallery, HotelRoomGallery, StoneRing,
            SoundTune);

/// The names of the scene files.
namespace SceneNameDefine {

inline constexpr int COUNT = static_cast<int>(SceneDefine::SoundTune) + 1;

/// In the order of SceneDefine.
extern const std::array<std::string_view, COUNT> Names;

/// Empty for a number that is no scene.
std::string_view NameOf(SceneDefine scene);
std::optional<SceneDefine> Find(std::string_view name);

} // namespace SceneNameDefine

/// The scenes that start the game or carry it. As a stage, one of them would wake twice or be unloaded under the rest.
constexpr bool IsSystemScene(SceneDefine scene) {
    using enum SceneDefine;
    return scene == SplashScreen || scene == Permanent || scene == MainMenu || scene == InGame || scene == Debug;
}

/// Whether a scenario can show the scene: it has a file, and is no system scene.
inline bool IsStageScene(SceneDefine scene) {
    return !SceneNameDefine::NameOf(scene).empty() && !IsSystemScene(scene);
}

} // namespace Halvern
