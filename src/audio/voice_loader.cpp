/*
 * Decides before a scenario runs which form of each voiced line will be needed, and gathers them
 * in a map by the recording's address. Lines to be heard in the scene get a cue name at once,
 * while the rest start a background load of the clip. GetData builds the same address from the
 * line, so loading and lookup must both go through CreateFilePath.
 */
#include "audio/voice_loader.h"

#include "commands/text_command.h"
#include "engine/assets/assets.h"

namespace Halvern {
namespace {

constexpr CharaID _MOB_ID = CharaID::KASPIN;
/// A character's costumes share a folder.
constexpr int FOLDER_ID_STEP = 10;
/// Lines of Averin's that are heard in flashbacks, even while he is the player.
constexpr std::array<std::string_view, 3> FLASHBACK_VOICES{"AVR_0080", "AVR_0997", "AVR_1059"};

// A line needs both a file name and an owner with recordings: one from Averin up to the shared
// background speaker, or Delphy Jolvy, who is tested separately.
bool IsVoiced(const CommandText& line) {
    const CharaID owner = VoiceLoader::ConvertCharaID(line.Chara);
    return !line.VoiceFile.empty() &&
           ((owner >= CharaID::AVERIN && owner <= _MOB_ID) || owner == CharaID::DELPHY_JOLVY);
}

// In memory mode all lines are cues. Otherwise the player's own lines and 2D lines need a clip,
// except for Averin's flashback recordings, which stay cues even when he is the player.
bool IsCue(const CommandText& line, CharaID playerChara, bool isMemoryMode) {
    const CharaID owner = VoiceLoader::ConvertCharaID(line.Chara);
    return isMemoryMode || (owner != playerChara && !line.Is2DVoice) ||
           (owner == CharaID::AVERIN && std::ranges::count(FLASHBACK_VOICES, line.VoiceFile) > 0);
}

void LoadClip(VoiceLoader::Data& voice, const std::string& address, int scenarioID, size_t index,
              const std::shared_ptr<CommandText>& line) {
    voice.IsLoading = true;
    Engine::Assets::LoadAsync<Engine::AudioClip>(voice, address, [=, &voice](AudioClipPtr clip) {
        if (!clip) {
            Log::Error(
                "音声の読み込みに失敗しました!! シナリオ = {0}, 番号 = {1}番目, パス = {2}, ファイル名 = {3}, 台詞 = "
                "{4}",
                scenarioID, index, address, line->VoiceFile, line->Text);
        }
        voice.IsLoading = false;
        voice.Clip = std::move(clip);
    });
}

} // namespace

void VoiceLoader::Load(int scenarioID, const Lines& commandList, CharaID charaID, bool isMemoryMode) {
    Clear();
    for (size_t index = 0; index < commandList.size(); ++index) {
        const CommandText& line = *commandList[index];
        if (!IsVoiced(line)) {
            continue;
        }
        const std::string address = CreateFilePath(line.Chara, line.VoiceFile);
        // Lines with the same recording share an entry. If one needs the cue and another the clip,
        // the entry ends up with both, and the player picks between them.
        Data& voice = m_voices[address];
        if (IsCue(line, charaID, isMemoryMode)) {
            voice.CueName = line.VoiceFile;
        } else if (!voice.IsLoading) {
            // The flag checked above keeps a second line from requesting a clip that is still on
            // its way.
            LoadClip(voice, address, scenarioID, index, commandList[index]);
        }
    }
}

const VoiceLoader::Data* VoiceLoader::GetData(const CommandText& line) const {
    const auto entry = m_voices.find(CreateFilePath(line.Chara, line.VoiceFile));
    return entry != m_voices.end() ? &entry->second : nullptr;
}

bool VoiceLoader::IsLoading() const {
    return std::ranges::any_of(m_voices, [](const auto& entry) { return entry.second.IsLoading; });
}

void VoiceLoader::Clear() {
    // The entries own the clips and loads, so they go first and the unload can then release what
    // they held.
    m_voices.clear();
    Engine::Assets::UnloadUnused();
}

CharaID VoiceLoader::ConvertCharaID(CharaID speaker) {
    return GameDefine::IsModChara(speaker) ? _MOB_ID
                                           : GameDefine::GetOriginalCharaID(GameDefine::NamedCharaID(speaker));
}

std::string VoiceLoader::CreateFilePath(CharaID speaker, std::string_view voiceFile) {
    if (GameDefine::IsModChara(speaker)) {
        return Format("Audio/Voice/Mob/{0}", voiceFile);
    }
    // Integer division drops the last digit, so costumes 40 to 49 all use folder 40. A special
    // character's converted number is used as it is, without rounding.
    const int folder = GameDefine::IsSpecialChara(speaker)
                           ? Engine::ToInt(GameDefine::ConvertSpecialToNormal(speaker))
                           : Engine::ToInt(GameDefine::NamedCharaID(speaker)) / FOLDER_ID_STEP * FOLDER_ID_STEP;
    return Format("Audio/Voice/{0}/{1}", folder, voiceFile);
}

} // namespace Halvern
