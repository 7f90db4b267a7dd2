/*
 * Loads one scenario and sorts its commands into the lists that playing and preloading need.
 * LoadScenrario subscribes NoteLine and FileForPreload to the converter's stream, so the side
 * lists grow row by row while Convert runs, and m_commandList is filled when it returns. Play then
 * moves with IncrementIndex; since the index starts at -1, one call is needed before
 * CurrentCommand is valid.
 */
#include "scenario/engine/timeline_data_reader.h"

#include "commands/audio/sound_effect_commands.h"
#include "commands/characters/appearance_commands.h"
#include "commands/text_command.h"
#include "core/platform/play_area_manager.h"
#include "scenario/engine/scenario_exceptions.h"
#include "scenario/engine/sequence_data_converter.h"

namespace Halvern {
namespace {

using CommandPtr = std::shared_ptr<ISequenceCommand>;

constexpr size_t INITIAL_SPEAKER_COUNT = 2;

template <typename T>
void AppendIfNew(std::vector<T>& list, const T& value) {
    if (std::ranges::find(list, value) == list.end()) {
        list.push_back(value);
    }
}

template <typename Map>
typename Map::mapped_type ListOf(const Map& lists, ISequenceCommand::PreloadTypes kind) {
    // A kind with nothing filed under it gives an empty list.
    const auto list = lists.find(kind);
    return list != lists.end() ? list->second : typename Map::mapped_type();
}

} // namespace

void TimelineDataReader::LoadScenrario(int id) {
    // Old content goes first, so a failed load leaves none of the previous scenario's commands
    // behind.
    Clear();
    ScenarioID = id;
    m_scenarioTextTable.Load(id);
    m_sequenceTable.Load(id);
    if (!m_scenarioTextTable.IsValid()) {
        throw NotFoundScenarioException(id);
    }
    if (!m_sequenceTable.IsValid()) {
        throw NotFoundSequenceException(id);
    }

    SequenceDataConverter converter(m_scenarioTextTable, m_sequenceTable, false);
    // Owns the subscriptions for this one load, since the reader itself is reused. They must be in
    // place before Convert, which emits during the call.
    const Engine::Owner conversion;
    const Stream<CommandPtr> commands = converter.OnLoadCommand();
    commands.OfType<CommandText>().Subscribe(conversion, std::bind_front(&TimelineDataReader::NoteLine, this));
    commands.Subscribe(conversion, std::bind_front(&TimelineDataReader::FileForPreload, this));
    // Only the first SetPlayerChara row counts. NoteLine compares with the character known at that
    // moment, so lines before this row are judged by the previous one.
    commands.Filter([](const CommandPtr& command) { return command->Type() == CommandTypes::SetPlayerChara; })
        .OfType<ICharaCommand>()
        .First()
        .Subscribe(conversion,
                   [this](const std::shared_ptr<ICharaCommand>& command) { m_playerChara = command->Chara; });
    try {
        m_commandList = converter.Convert();
    } catch (const std::exception& exception) {
        Log::Error("Failed to convert Sequence '{0:00000}' by {1}: {2}", id, Engine::ShortTypeName(typeid(exception)),
                   exception.what());
        throw;
    }
    IsInitialized = true;
}

void TimelineDataReader::Clear() {
    m_firstBgm = nullptr;
    HasMemoryMode = false;
    m_sequenceTable.Clear();
    m_scenarioTextTable.Clear();
    m_commandList.clear();
    m_textMessageList.clear();
    m_seCommandList.clear();
    InitialTalkChara.clear();
    m_generalPreloadList.clear();
    m_soundPreloadList.clear();
    ResetCurrentIndex();
}

void TimelineDataReader::IncrementIndex() {
    ++CurrentIndex;
    // The index moves first, so the first call after a reset reports 0.
    PlayAreaManager::Instance()->InputVR()->OnSequence(ScenarioID, CurrentIndex);
}

std::vector<int> TimelineDataReader::GetGeneralPreloadList(PreloadTypes kind) const {
    return ListOf(m_generalPreloadList, kind);
}

TimelineDataReader::SoundCommands TimelineDataReader::SoundsOf(PreloadTypes kind) const {
    return ListOf(m_soundPreloadList, kind);
}

void TimelineDataReader::NoteLine(const std::shared_ptr<CommandText>& line) {
    // The player's lines and monologues still join the message list. Speakers 3, 5, 3, 8 with
    // player 5 give 3 and 8, and then the list is full.
    if (InitialTalkChara.size() < INITIAL_SPEAKER_COUNT && !line->IsMonologue() && line->Chara != m_playerChara) {
        AppendIfNew(InitialTalkChara, line->Chara);
    }
    m_textMessageList.push_back(line);
}

void TimelineDataReader::FileForPreload(const CommandPtr& command) {
    // A negative index skips the command whatever its kind, so MemoryChara and MemoryModeStart
    // need one of 0 or more too, although its value is not used for them.
    if (command->PreloadIndex() < 0) {
        return;
    }
    switch (const PreloadTypes kind = command->PreloadType()) {
        case PreloadTypes::None: break;
        case PreloadTypes::BgmSimple:
        case PreloadTypes::BgmAdvanced:
        case PreloadTypes::SoundEffect:
        case PreloadTypes::AmbientEffect: FileSound(command); break;
        case PreloadTypes::MemoryChara:
            for (const CharaID chara : dynamic_cast<const CommandCharaOn&>(*command).CharaList) {
                AppendIfNew(m_generalPreloadList[kind], Engine::ToInt(chara));
            }
            break;
        case PreloadTypes::MemoryModeStart: HasMemoryMode = true; break;
        default: AppendIfNew(m_generalPreloadList[kind], command->PreloadIndex());
    }
}

void TimelineDataReader::FileSound(const CommandPtr& command) {
    const PreloadTypes kind = command->PreloadType();
    const auto sound = std::dynamic_pointer_cast<ISoundCommand>(command);
    SoundCommands& sounds = m_soundPreloadList[kind];
    // One entry per id is enough for preloading, but each sound-effect command is kept below to
    // receive its own clip: ids 5, 7, 5 give two sounds and three commands.
    if (std::ranges::find(sounds, command->PreloadIndex(), &ISoundCommand::ID) == sounds.end()) {
        sounds.push_back(sound);
    }
    if (kind == PreloadTypes::SoundEffect) {
        // The cast is unchecked: a command that answers SoundEffect must be a CommandSe2D.
        m_seCommandList.push_back(std::static_pointer_cast<CommandSe2D>(command));
    } else if (kind == PreloadTypes::BgmAdvanced && !m_firstBgm) {
        m_firstBgm = sound;
    }
}

} // namespace Halvern
