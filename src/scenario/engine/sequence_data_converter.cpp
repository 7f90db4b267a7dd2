/*
 * Turns sequence rows into commands one by one: text rows are joined with their line of the text
 * table, and other types go through the CommandFactory registry. Convert drives the path:
 * ConvertCommand builds the command, CheckNames logs references that lead nowhere, and Append
 * stores the command and emits it. Whoever wants the whole stream must therefore subscribe before
 * calling Convert. The order of rows matters, because m_hasPassesFirstFade and m_voiceIndex carry
 * over from one row to the next.
 */
#include "scenario/engine/sequence_data_converter.h"

#include "commands/choice_command.h"
#include "commands/text_command.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "foundation/assets/addressable_preparer.h"
#include "scenario/engine/command_parameters.h"

namespace Halvern {
namespace {

constexpr int TEXT_IS_2D_VOICE = 3;

CharaID SpeakerOf(const ScenarioTableData::Param& textData) {
    return GameDefine::GetCharaID(static_cast<CharaID>(textData.Chara));
}

/// Where a row names another scenario or a scene: the row type, the int that holds the number, and which numbers name
/// one.
struct NamingInt {
    CommandTypes type;
    int index;
    bool (*namesOne)(int number);
};
constexpr bool Always(int /*number*/) {
    return true;
}
/// -1 leaves for the title once the special scene or the change of character is over; any other number is loaded.
constexpr bool UnlessTitle(int number) {
    return number != GameDefine::INVALID_VALUE;
}
/// An end with none, or with 0 (what an empty cell reads as), leaves no autosave behind, since scenario 0 is not in the
/// list.
constexpr bool IfPositive(int number) {
    return number > 0;
}
constexpr NamingInt NEXT_SCENARIO_INTS[] = {
    {CommandTypes::Sequence, 0, Always},
    {CommandTypes::CharaChange, 1, UnlessTitle},
    {CommandTypes::SceneToChapterStart, 0, UnlessTitle},
    {CommandTypes::SceneToChapterEnd, 0, UnlessTitle},
    {CommandTypes::SceneToOpening, 0, UnlessTitle},
    {CommandTypes::SceneToSpecial, 0, UnlessTitle},
    {CommandTypes::EndInGame, 1, IfPositive},
};
constexpr NamingInt SCENE_INTS[] = {{CommandTypes::Scene, 0, Always}, {CommandTypes::SceneToSpecial, 2, Always}};

// Both tables have to be preloaded; one alone does not count as a scenario.
bool IsScenarioThere(int id) {
    return AddressablePreparer::GetPreloaded<SequenceData>(SequenceTable::AddressOf(id)) &&
           AddressablePreparer::GetPreloaded<ScenarioTableData>(ScenarioTextTable::AddressOf(id));
}

/// Without the character table, as in a tool, everyone is known.
bool IsNamed(CharaID speaker) {
    if (speaker == CharaID::BASE || !DataManager::HasInstance()) {
        return true;
    }
    // Characters that count as unknown are looked up under the single id UNKNOWN, so one row of
    // the table covers them.
    const CharaID named = GameDefine::IsUnknownChara(speaker) ? CharaID::UNKNOWN : speaker;
    return FindRow(DataManager::Instance()->CharaData().Rows(), &Entity_CharaName::Param::id, Engine::ToInt(named));
}

/// The scenarios that a row may lead to.
std::vector<int> NextScenariosOf(const ISequenceCommand& command, const CommandRow& row) {
    std::vector<int> ids;
    const auto* selection = dynamic_cast<const CommandSelection*>(&command);
    if (selection && selection->SelectionMode == SelectionDefines::Modes::Normal) {
        // An option that the row does not hold whole has been reported as it was read.
        const int first = row.IsAfter(SequenceVersions::_SELECTION_MODE) ? 2 : 1;
        // Options lie one after another, PARAM_MAX ints each. With first = 2, option 0 needs 2 +
        // PARAM_MAX ints in the row and option 1 needs 2 + 2 * PARAM_MAX; an option that the row
        // cuts short is left out.
        for (int i = 0; i < selection->SelectionCount(); ++i) {
            if (row.IntCount() >= first + (i + 1) * SelectionOptions::PARAM_MAX) {
                ids.push_back(selection->SelectionList[i].NextSequenceIndex);
            }
        }
    }
    // A missing int reads as 0. For a SceneToOpening row that still yields scenario 0 to check,
    // while an EndInGame row with 0 yields nothing.
    for (const NamingInt& place : NEXT_SCENARIO_INTS) {
        if (place.type == command.Type() && place.namesOne(row.Int(place.index, 0))) {
            ids.push_back(row.Int(place.index, 0));
        }
    }
    return ids;
}

} // namespace

SequenceDataConverter::SequenceDataConverter(const ScenarioTextTable& textTable, const SequenceTable& sequenceTable,
                                             bool isEditor)
    : m_sequenceTable(sequenceTable),
      m_textTable(textTable),
      m_version(sequenceTable.GetVersion()),
      m_isEditor(isEditor),
      m_hasPassesFirstFade(isEditor) {}

const SequenceDataConverter::CommandList& SequenceDataConverter::Convert() {
    // The flag is set only after the last row, so a conversion that threw starts again from an
    // empty list on the next call.
    if (m_isConverted) {
        return m_commandList;
    }
    m_hasPassesFirstFade = m_isEditor;
    m_commandList.clear();
    m_commandList.reserve(m_sequenceTable.GetCount());
    for (int index = 0; index < m_sequenceTable.GetCount(); ++index) {
        const SequenceData::Param& values = *m_sequenceTable.GetData(index);
        const std::shared_ptr<ISequenceCommand> command = ConvertCommand(values);
        if (!command) {
            continue;
        }
        // The row is wrapped again because ConvertCommand may have raised m_hasPassesFirstFade;
        // this way the check reads it in the same state that built the command.
        CheckNames(*command, CommandRow(values, m_version, m_hasPassesFirstFade, m_sequenceTable.File()));
        // A deprecated command draws a warning but still joins the list.
        if (command->IsDeprecated()) {
            Log::Warning("Command '{0}' is Deprecated (index: {1}). Please remove that command.", command->Type(),
                         index);
        }
        Append(command);
    }
    _subjectLoadCommand.Complete();
    m_isConverted = true;
    return m_commandList;
}

std::shared_ptr<ISequenceCommand> SequenceDataConverter::ConvertCommand(const SequenceData::Param& values) {
    const CommandTypes type = values.CommandType;
    // Set before the CommandRow below is made, so the fade row itself already counts as past the
    // first fade. The flag stays up for the rows that follow.
    if (type == CommandTypes::FadeIn || type == CommandTypes::FadeWithoutText) {
        m_hasPassesFirstFade = true;
    }
    const CommandRow row(values, m_version, m_hasPassesFirstFade, m_sequenceTable.File());
    // Text is handled here because a factory function receives only the row, not the text table
    // that a line needs.
    if (type == CommandTypes::Text) {
        return ConvertText(row);
    }
    if (const CommandFactory::Create create = CommandFactory::Find(type)) {
        std::shared_ptr<ISequenceCommand> command = create(row);
        // A Create function may answer null to drop its row; that is not logged here.
        if (command) {
            command->SetSource(row.Where());
        }
        return command;
    }
    // Environment rows are dropped without an error; other types without a class are reported.
    if (type != CommandTypes::Environment) {
        Log::Error(row.At(Format("OOPS: I couldn't convert command '{0}'!", type)));
    }
    return nullptr;
}

// The result refers into textData, so it lives no longer than that table row. Languages without a
// case of their own get English.
const std::string& SequenceDataConverter::GetMessageText(const ScenarioTableData::Param& textData) const {
    switch (m_isEditor ? Languages::Japanese : GameData::ConfiguredLanguage()) {
        case Languages::Japanese: return textData.TextJp;
        case Languages::SimplifiedChinese: return textData.TextChS;
        case Languages::TraditionalChinese: return textData.TextChT;
        default: return textData.TextEg;
    }
}

void SequenceDataConverter::AddUnusedText(const std::vector<int>& unusedList) {
    for (const int index : unusedList) {
        if (const ScenarioTableData::Param* textData = m_textTable.GetData(index)) {
            // These lines have no sequence row, so they get voice index -1, no 2D voice and no
            // source, and their text is Japanese whatever language is configured.
            Append(std::make_shared<CommandText>(SpeakerOf(*textData), textData->TextJp, index, textData->Voice, -1,
                                                 false));
            Log::Warning("Added unused Text! id = {0}", index);
        } else {
            Log::Warning("unused text does NOT exist! id = {0}", index);
        }
    }
}

std::vector<CharaID> SequenceDataConverter::CreateCharaEnableListFromData(const SequenceData::Param& values,
                                                                          int startIndex) {
    return CommandRow(values).AllFrom<CharaID>(startIndex);
}

std::shared_ptr<ISequenceCommand> SequenceDataConverter::ConvertText(const CommandRow& row) {
    const int textIndex = row.Int(CommandParameters::TEXT_TEXT_INDEX);
    const ScenarioTableData::Param* textData = m_textTable.GetData(textIndex);
    if (!textData) {
        const std::string lines =
            m_textTable.GetCount() > 0 ? Format("from 0 to {0}", m_textTable.GetCount() - 1) : "which has none";
        Log::Error(row.At(Format("Missing scenario index: {0}; expected the index of a line of {1}, {2}", textIndex,
                                 m_textTable.File(), lines)));
        return nullptr;
    }
    const CharaID speaker = SpeakerOf(*textData);
    // An unnamed speaker is only reported; the line is still made.
    if (!IsNamed(speaker)) {
        Log::Error("{0}:{1}: expected the id of a character of Settings/CharaName.csv, or 0 for nobody, found {2}",
                   m_textTable.File(), textData->Line, textData->Chara);
    }
    // An editing tool numbers spoken lines itself when the row ends before its voice number: the
    // first such line gets 0, the next 1. Otherwise the number comes from the row, or is -1 if it
    // is missing.
    const bool needsVoiceNumber =
        m_isEditor && speaker != CharaID::BASE && row.IntCount() <= CommandParameters::TEXT_VOICE_INDEX;
    const int voiceIndex = needsVoiceNumber ? m_voiceIndex++ : row.Int(CommandParameters::TEXT_VOICE_INDEX, -1);
    // Rows of older versions are not asked for the flag and count as not 2D.
    const bool is2DVoice = row.IsAfter(Versions::_TEXT_2D_VOICE) && row.Flag(TEXT_IS_2D_VOICE, false);
    auto line = std::make_shared<CommandText>(speaker, GetMessageText(*textData), textIndex, textData->Voice,
                                              voiceIndex, is2DVoice);
    line->SetSource(row.Where());
    return line;
}

void SequenceDataConverter::CheckNames(const ISequenceCommand& command, const CommandRow& row) const {
    // Editing tools convert without this check, so the scenarios that a row names need not be
    // preloaded for them.
    if (m_isEditor) {
        return;
    }
    for (const int id : NextScenariosOf(command, row)) {
        if (!IsScenarioThere(id)) {
            Log::Error(
                row.At(Format("expected a scenario with both of its tables, found {0:D5}; {1} and {2} are not there",
                              id, SequenceTable::AddressOf(id), ScenarioTextTable::AddressOf(id))));
        }
    }
    for (const NamingInt& place : SCENE_INTS) {
        const auto scene = static_cast<SceneDefine>(row.Int(place.index, 0));
        if (place.type == command.Type() && !IsStageScene(scene)) {
            Log::Error(row.At(Format("expected the number of a stage scene, found {0}", Engine::ToInt(scene))));
        }
    }
}

// Stores before emitting, so the command is already in the list when subscribers hear of it.
void SequenceDataConverter::Append(const std::shared_ptr<ISequenceCommand>& command) {
    m_commandList.push_back(command);
    _subjectLoadCommand.Emit(command);
}

} // namespace Halvern
