/*
 * Translates between a scene's number and the name of its scene file through one table, whose row
 * position is the SceneDefine value. NameOf indexes the table directly, and Find searches it and
 * turns the position back into a scene. Both therefore depend on the rows standing in exactly the
 * order of the enum.
 */
#include "data/definitions/scene_define.h"

#include <algorithm>

namespace Halvern::SceneNameDefine {

// The compiler checks the row count in one direction: a row beyond COUNT is an error, but a
// forgotten one leaves an empty name at the end, and IsStageScene then rejects that scene. Swapped
// rows go unnoticed, so keep the number and enum name beside each row in step. COUNT is derived
// from SoundTune, so a scene appended after it has to take its place there too.
const std::array<std::string_view, COUNT> Names{
    "SplashScreen",              // 0 SplashScreen
    "Title",                     // 1 Title
    "000Permanent",              // 2 Permanent
    "001MainMenu",               // 3 MainMenu
    "002InGame",                 // 4 InGame
    "010AdvBoot",                // 5 AdvBoot
    "011Memory",                 // 6 Memory
    "012ChangeChara",            // 7 ChangeChara
    "100Backstreet",             // 8 Backstreet
    "110Crossing",               // 9 Crossing
    "120TownA",                  // 10 TownA
    "130TownB",                  // 11 TownB
    "200Building",               // 12 Building
    "210BuildingRoof",           // 13 BuildingRoof
    "300ConvinientStore",        // 14 ConvinientStore
    "310FancyShop",              // 15 FancyShop
    "320HotelRoom",              // 16 HotelRoom
    "EndProto",                  // 17 EndProto
    "003Flashback",              // 18 Flashback
    "500SchoolRoof",             // 19 SchoolRoof
    "140TownC",                  // 20 TownC
    "220Building8F",             // 21 BuildingF
    "020MainTitle",              // 22 MainTitle
    "004Debug",                  // 23 Debug
    "111CrossingEvening",        // 24 CrossingEvening
    "112CrossingNight",          // 25 CrossingNight
    "101BackstreetEvening",      // 26 BackstreetEvening
    "202BuildingNight",          // 27 BuildingNight
    "222Building8FNight",        // 28 BuildingFNight
    "352EdravineLivingNight",    // 29 EdravineLivingNight
    "360Bookstore",              // 30 Bookstore
    "322HotelNight",             // 31 HotelNight
    "323HotelNightLight",        // 32 HotelNightLight
    "150TownEdravine",           // 33 TownEdravine
    "021Blank",                  // 34 Blank
    "022EndOfChapter",           // 35 EndOfChapter
    "122TownANight",             // 36 TownANight
    "350EdravineLiving",         // 37 EdravineLiving
    "370PlayDome",               // 38 PlayDome
    "400SaltFlat",               // 39 SaltFlat
    "340EdravineLibrary",        // 40 EdravineLibrary
    "160StationRoad",            // 41 StationRoad
    "230BuildingStairs",         // 42 BuildingStairs
    "380ThemePark",              // 43 ThemePark
    "099TheBeginning",           // 44 TheBeginning
    "023StartOfChapter",         // 45 StartOfChapter
    "213BuildingRoofMono",       // 46 BuildingRoofMono
    "240BuildingsElevatorHall",  // 47 BuildingsElevatorHall
    "341EdravineLibraryEvening", // 48 EdravineLibraryEvening
    "342EdravineLibraryNight",   // 49 EdravineLibraryNight
    "214BuildingRoofCrack",      // 50 BuildingRoofCrack
    "Opening",                   // 51 Opening
    "OpeningSecond",             // 52 OpeningSecond
    "DPEnding",                  // 53 DPEnding
    "EVEnding",                  // 54 EVEnding
    "IHEnding",                  // 55 IHEnding
    "GWEnding",                  // 56 GWEnding
    "HDEnding",                  // 57 HDEnding
    "024Ending1",                // 58 Ending
    "020aTitleBack1",            // 59 aTitleBack
    "020bTitleBack2",            // 60 bTitleBack
    "020cTitleBack3",            // 61 cTitleBack
    "215BuildingRoofCatScene",   // 62 BuildingRoofCatScene
    "501SchoolRoofMono",         // 63 SchoolRoofMono
    "FusionCatScene",            // 64 FusionCatScene
    "025EndingSecond",           // 65 EndingSecond
    "410Dream",                  // 66 Dream
    "040Gallery",                // 67 Gallery
    "113CrossingGallery",        // 68 CrossingGallery
    "223Building8FGallery",      // 69 BuildingFGallery
    "313FancyShopGallery",       // 70 FancyShopGallery
    "121TownAGallery",           // 71 TownAGallery
    "502SchoolRoofGallery",      // 72 SchoolRoofGallery
    "216BuildingRoofGallery",    // 73 BuildingRoofGallery
    "303ConvinientStoreGallery", // 74 ConvinientStoreGallery
    "114CrossingEveningGallery", // 75 CrossingEveningGallery
    "115CrossingNightGallery",   // 76 CrossingNightGallery
    "353EdravineLivingGallery",  // 77 EdravineLivingGallery
    "321HotelRoomGallery",       // 78 HotelRoomGallery
    "999StoneRing",              // 79 StoneRing
    "SoundTune",                 // 80 SoundTune
};

// The view points at a string literal, so a caller may keep it for the life of the program.
std::string_view NameOf(SceneDefine scene) {
    // The unsigned cast lets one comparison cover both ends of the range: a negative number wraps
    // to a huge index and fails it just as 81 does.
    const auto index = static_cast<size_t>(scene);
    return index < Names.size() ? Names[index] : std::string_view();
}

// Matches the whole name with its numeric prefix, case included: "002InGame" is found, "InGame" is
// not. The search is linear over the 81 rows.
std::optional<SceneDefine> Find(std::string_view name) {
    const auto* found = std::ranges::find(Names, name);
    // The end test has to come before the subtraction below, which would otherwise turn an unknown
    // name into 81, a number that is no scene.
    if (found == Names.end()) {
        return std::nullopt;
    }
    // The distance from the first row is the enum value: "002InGame" sits in row 4, which is
    // SceneDefine::InGame.
    return static_cast<SceneDefine>(found - Names.begin());
}

} // namespace Halvern::SceneNameDefine
