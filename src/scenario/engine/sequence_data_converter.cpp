#include "scenario/engine/sequence_data_converter.h"

#include "commands/command_text.h"
#include "data/game_data.h"
#include "scenario/engine/command_parameters.h"

namespace Halvern {
namespace {

constexpr int TEXT_IS_2D_VOICE = 3;

CharaID SpeakerOf(const ScenarioTableData::Param& textData) {
    return GameDefine::GetCharaID(static_cast<CharaID>(textData.Chara));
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
    if (m_isConverted) {
        return m_commandList;
    }
    m_hasPassesFirstFade = m_isEditor;
    m_commandList.clear();
    m_commandList.reserve(m_sequenceTable.GetCount());
    for (int index = 0; index < m_sequenceTable.GetCount(); ++index) {
        const std::shared_ptr<ISequenceCommand> command = ConvertCommand(*m_sequenceTable.GetData(index));
        if (!command) {
            continue;
        }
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
    if (type == CommandTypes::FadeIn || type == CommandTypes::FadeWithoutText) {
        m_hasPassesFirstFade = true;
    }
    const CommandRow row(values, m_version, m_hasPassesFirstFade);
    if (type == CommandTypes::Text) {
        return ConvertText(row);
    }
    if (const CommandFactory::Create create = CommandFactory::Find(type)) {
        return create(row);
    }
    if (type != CommandTypes::Environment) {
        Log::Error("OOPS: I couldn't convert command '{0}'!", type);
    }
    return nullptr;
}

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
        Log::Info("Missing scenario index: {0}", textIndex);
        return nullptr;
    }
    const CharaID speaker = SpeakerOf(*textData);
    const bool needsVoiceNumber =
        m_isEditor && speaker != CharaID::BASE && row.IntCount() <= CommandParameters::TEXT_VOICE_INDEX;
    const int voiceIndex = needsVoiceNumber ? m_voiceIndex++ : row.Int(CommandParameters::TEXT_VOICE_INDEX, -1);
    const bool is2DVoice = row.IsAfter(Versions::_TEXT_2D_VOICE) && row.Flag(TEXT_IS_2D_VOICE, false);
    return std::make_shared<CommandText>(speaker, GetMessageText(*textData), textIndex, textData->Voice, voiceIndex,
                                         is2DVoice);
}

void SequenceDataConverter::Append(const std::shared_ptr<ISequenceCommand>& command) {
    m_commandList.push_back(command);
    _subjectLoadCommand.Emit(command);
}

} // namespace Halvern
