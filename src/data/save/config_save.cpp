/*
 * Keeps the player's options, listed once in ForEachOption; clearing, loading and saving each walk
 * that list with a visitor of their own. An option's type decides its stored form: a bool takes
 * one byte, a float four, and the rest, enums included, a 32-bit integer.
 */
#include "data/save/config_save.h"

#include <concepts>

#include "engine/platform/application.h"

namespace Halvern {

namespace {

constexpr float DEFAULT_MASTER_VOLUME = 1.0f;
constexpr float DEFAULT_BGM_VOLUME = 1.0f;
constexpr float DEFAULT_SE_VOLUME = 1.0f;
constexpr float DEFAULT_VOICE_VOLUME = 1.0f;

template <class T>
T ReadValue(BinaryReader& reader) {
    if constexpr (std::same_as<T, bool>) {
        return reader.ReadBool();
    } else if constexpr (std::same_as<T, float>) {
        return reader.ReadFloat();
    } else {
        return static_cast<T>(reader.ReadInt32());
    }
}

/// A language that the game does not offer has no texts, which would leave every menu blank, the language menu
/// included. Only a damaged or foreign file holds one.
template <>
Languages ReadValue<Languages>(BinaryReader& reader) {
    const auto language = static_cast<Languages>(reader.ReadInt32());
    if (GameDefine::IsLanguageImplemented(language)) {
        return language;
    }
    Log::Warning("ConfigSave: Language '{0}' is not offered, so English is shown.", language);
    return Languages::English;
}

template <class T>
void WriteValue(BinaryWriter& writer, T value) {
    if constexpr (std::same_as<T, bool>) {
        writer.WriteBool(value);
    } else if constexpr (std::same_as<T, float>) {
        writer.WriteFloat(value);
    } else {
        writer.WriteInt32(static_cast<std::int32_t>(value));
    }
}

} // namespace

// The order of the calls is the payload's layout: three floats, four integers and the hand fill 32
// bytes, two bools follow, and the language starts at byte 34. Moving or removing a line would
// make existing files load into the wrong options. One added at the end keeps its default when an
// older payload stops before it.
template <class Visitor>
void ConfigSave::ForEachOption(Visitor visit) {
    visit(BgmVolume, DEFAULT_BGM_VOLUME);
    visit(SeVolume, DEFAULT_SE_VOLUME);
    visit(VoiceVolume, DEFAULT_VOICE_VOLUME);
    visit(PlayerHeight, 0);
    visit(MessageHeight, 0);
    visit(MessageLength, 0);
    visit(MessageSpeed, 0);
    visit(PrefferedHand, VRDeviceDefine::HandType::Right);
    visit(IsMessageFollowVertical, true);
    visit(DisableVibrate, false);
    // Evaluated on each walk, but only Clear uses the result.
    visit(Language, GetDeviceLanguage());
    visit(EnableUI, true);
    visit(CameraMoveSpeed, 0);
    visit(CameraHorizontalReverse, false);
    visit(CameraVerticalReverse, false);
    visit(MasterVolume, DEFAULT_MASTER_VOLUME);
    visit(DisplaySubTitle, true);
    visit(DisplayGuide, true);
}

ConfigSave::ConfigSave(std::string path) : BaseSave("ConfigSave", std::move(path)) {
    Clear();
}

void ConfigSave::Clear() {
    BaseSave::Clear();
    // Load comes through here as well, so an option gets its default first and its stored value
    // after.
    ForEachOption([](auto& option, auto defaultValue) { option.SetValue(defaultValue); });
}

Languages ConfigSave::GetDeviceLanguage() {
    switch (Engine::Application::Language()) {
        case Engine::SystemLanguage::Japanese: return Languages::Japanese;
        case Engine::SystemLanguage::ChineseSimplified: return Languages::SimplifiedChinese;
        case Engine::SystemLanguage::ChineseTraditional: return Languages::TraditionalChinese;
        // German and French systems start in English too.
        default: return Languages::English;
    }
}

void ConfigSave::ResetLanguageToSafe() {
    Language.SetValue(Languages::English);
}

void ConfigSave::LoadDataFromFile(int /*oldFileVersion*/, BinaryReader& reader) {
    // T must come out the same from the property and its default, so a default of another type
    // does not compile. A read past the end throws before SetValue, which leaves that option and
    // those after it as Clear set them.
    ForEachOption([&]<class T>(Property<T>& option, T /*defaultValue*/) { option.SetValue(ReadValue<T>(reader)); });
}

void ConfigSave::SaveDataToFile(BinaryWriter& writer) {
    ForEachOption([&](const auto& option, auto /*defaultValue*/) { WriteValue(writer, option.Value()); });
}

} // namespace Halvern
