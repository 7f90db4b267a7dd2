#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/enum.h"
#include "foundation/engine_types.h"
#include "foundation/math/math_helper.h"

/// The game's fixed vocabulary: its constants, languages and character ids, and the arithmetic of those ids.
namespace Halvern::GameDefine {

inline constexpr int TEMP_SCENARIO_ID = -99999;
/// "None", for ids and indexes.
inline constexpr int INVALID_VALUE = -1;
/// In seconds.
inline constexpr float FADE_DURATION = 0.6f;

/// Game units to the metre.
inline constexpr float MODEL_SCALE = 3.5f;
inline constexpr float CHARA_SCALER = 3.5f;
inline const Vector3 CHARA_SCALE{1.0f / CHARA_SCALER};
/// The height of the player's eyes, in game units.
inline constexpr float PLAYER_Y_ADJUSTMENT = 5.17f;
inline const Vector3 PLAYER_DEFAULT_POSITION{0.0f, PLAYER_Y_ADJUSTMENT, 0.0f};
inline constexpr float SE_ADJUSTMENT = 0.2f;

inline constexpr std::string_view NAME_UNKNOWN = "???";
inline constexpr int BGM_ID_NORMAL = 0;
inline constexpr int BGM_ID_GALLERY = 6;

inline constexpr int CHARA_ID_ADJUSTMENT = 100;
inline constexpr int CHARA_UNKNOWN_ADJUSTMENT = 10000;
inline constexpr int CHARA_SPECIAL_ADJUSTMENT = 100000;
inline constexpr int CHARA_UNKNOWN_DIGITS = 5;

constexpr bool IsMobile() {
    return true;
}

ENGINE_ENUM(Languages, Japanese, English, German, French, SimplifiedChinese, TraditionalChinese, Max);

/// The languages that the game offers.
inline constexpr std::array IMPLEMENTED_LANGUAGES{Languages::Japanese, Languages::English, Languages::SimplifiedChinese,
                                                  Languages::TraditionalChinese};

constexpr bool IsLanguageImplemented(Languages language) {
    return std::ranges::find(IMPLEMENTED_LANGUAGES, language) != IMPLEMENTED_LANGUAGES.end();
}

/// A hundred ids to a character: +1 and +2 are costumes, and +10000 is the same character before the player knows their
/// name. BASE speaks the monologue, and UNKNOWN is an anonymous speaker.
ENGINE_ENUM(CharaID, NONE = 0, BASE = 100, AVERIN = 200, AVERIN_S = 201, AVERIN_C = 202, BELCOTE = 300, BELCOTE_S = 301,
            BELCOTE_C = 302, ONDRY = 400, ONDRY_MEMORY = 401, DELPHY = 500, DELPHY_S = 501, DELPHY_C = 502,
            EDRAVINE = 600, EDRAVINE_S = 601, EDRAVINE_C = 602, FENNICK = 700, FENNICK_S = 701, FENNICK_C = 702,
            GALLOWAY = 800, GALLOWAY_S = 801, GALLOWAY_C = 802, HARRODE = 900, HARRODE_S = 901, HARRODE_C = 902,
            ISHMORE = 1000, ISHMORE_S = 1001, ISHMORE_C = 1002, JOLVY = 1100, JOLVY_S = 1101, JOLVY_C = 1102,
            KASPIN = 1200, AVERIN_MIRROR = 1400, EDRAVIN_MIRROR = 1500, EDRAVINE_SISTER = 2000, EDRAVINE_PAPA = 2100,
            BELCOTE_MAMA = 2200, HARRODE_MAMA = 2300, YANKEEEE = 2400, HITTAKURI = 2500, TEACHER = 2600, DOG = 2700,
            CLASSMATE_M_S_A = 3000, CLASSMATE_M_S_B = 3100, CLASSMATE_M_S_C = 3200, CLASSMATE_F_S_A = 3300,
            CLASSMATE_F_S_B = 3400, CLASSMATE_F_S_C = 3500, CLASSMATE_M_C_A = 3600, CLASSMATE_M_C_B = 3700,
            CLASSMATE_M_C_C = 3800, CLASSMATE_F_C_A = 3900, CLASSMATE_F_C_B = 4000, CLASSMATE_F_C_C = 4100,
            UNKNOWN_AVERIN = 10200, UNKNOWN_BELCOTE = 10300, UNKNOWN_ONDRY = 10400, UNKNOWN_DELPHY = 10500,
            UNKNOWN_EDRAVINE = 10600, UNKNOWN_FENNICK = 10700, UNKNOWN_GALLOWAY = 10800, UNKNOWN_HARRODE = 10900,
            UNKNOWN_ISHMORE = 11000, UNKNOWN_JOLVY = 11100, UNKNOWN_KASPIN = 11200, DELPHY_JOLVY = 100500,
            UNKNOWN = 99999);

/// Rows hold character ids as plain numbers and the rest of the game as CharaID. The functions below take either, and
/// those that answer an id answer in kind.
template <class T>
concept AnyCharaID = std::same_as<T, int> || std::same_as<T, CharaID>;

constexpr int CharaIndexToID(int index) {
    return index * CHARA_ID_ADJUSTMENT;
}

constexpr int CharaIDToIndex(AnyCharaID auto id) {
    return static_cast<int>(id) / CHARA_ID_ADJUSTMENT;
}

constexpr bool IsUnknownChara(AnyCharaID auto id) {
    return MathHelper::CountDigit(static_cast<int>(id)) == CHARA_UNKNOWN_DIGITS;
}

/// Whether the id is that of a costume.
constexpr bool IsAnotherVersion(AnyCharaID auto id) {
    return static_cast<int>(id) % 10 > 0;
}

/// The character that wears a costume.
template <AnyCharaID Id>
constexpr Id GetOriginalCharaID(Id id) {
    return static_cast<Id>(CharaIndexToID(CharaIDToIndex(id)));
}

template <AnyCharaID Id>
constexpr Id UnknownToCharaID(Id id) {
    return static_cast<Id>(static_cast<int>(id) - CHARA_UNKNOWN_ADJUSTMENT);
}

/// The id, with a speaker who is not yet named read as who they are.
constexpr CharaID NamedCharaID(CharaID id) {
    return IsUnknownChara(id) ? UnknownToCharaID(id) : id;
}

/// The id, with "nobody" read as the monologue.
template <AnyCharaID Id>
constexpr Id GetCharaID(Id id) {
    return static_cast<CharaID>(id) == CharaID::NONE ? static_cast<Id>(CharaID::BASE) : id;
}

/// Whether the id is that of a side character.
constexpr bool IsModChara(AnyCharaID auto id) {
    return static_cast<CharaID>(id) >= CharaID::EDRAVINE_SISTER && static_cast<CharaID>(id) < CharaID::UNKNOWN_AVERIN;
}

constexpr bool IsShadow(AnyCharaID auto id) {
    return static_cast<CharaID>(id) == CharaID::KASPIN || static_cast<CharaID>(id) == CharaID::UNKNOWN_KASPIN;
}

/// Whether the id stands for several characters speaking together.
constexpr bool IsSpecialChara(AnyCharaID auto id) {
    return static_cast<int>(id) > CHARA_SPECIAL_ADJUSTMENT;
}

template <AnyCharaID Id>
constexpr Id ConvertSpecialToNormal(Id id) {
    const int number = static_cast<int>(id);
    return number < CHARA_SPECIAL_ADJUSTMENT ? id : static_cast<Id>(number - CHARA_SPECIAL_ADJUSTMENT);
}

/// Who is seen to speak a line of that speaker: a group's id and a not yet named speaker's id read as the named
/// character's.
constexpr CharaID SpeakerOnStage(CharaID id) {
    return NamedCharaID(ConvertSpecialToNormal(id));
}

} // namespace Halvern::GameDefine

namespace Halvern {
using GameDefine::CharaID;
using GameDefine::Languages;
} // namespace Halvern
