#pragma once

#include "data/definitions/game_define.h"
#include "data/tables/scenario_tables.h"
#include "scenario/engine/sequence_command.h"

namespace Halvern {

/// Turns the rows of one scenario into commands, in order. Made for one load; both tables must outlive it.
///
/// A row without a command class is logged and dropped, which shifts the indexes of the commands after it. A row that
/// lacks a required value throws. A row that names a line, a speaker, a scene or a scenario that is not there is logged
/// as an error with its file and line; only a missing line drops the row.
class SequenceDataConverter {
public:
    using Versions = SequenceVersions;
    using CommandList = std::vector<std::shared_ptr<ISequenceCommand>>;

    /// For an editing tool the lines are Japanese, and characters may fade from the first row on.
    SequenceDataConverter(const ScenarioTextTable& textTable, const SequenceTable& sequenceTable, bool isEditor);

    /// Converts on the first call only.
    const CommandList& Convert();
    /// Each command as it joins the list; completes after the last row.
    Stream<std::shared_ptr<ISequenceCommand>> OnLoadCommand() const { return _subjectLoadCommand; }
    /// Null for a row that is dropped.
    std::shared_ptr<ISequenceCommand> ConvertCommand(const SequenceData::Param& values);
    const std::string& GetMessageText(const ScenarioTableData::Param& textData) const;

    /// For editing tools: appends a line for each of these rows of the text table.
    void AddUnusedText(const std::vector<int>& unusedList);
    void CheckUnusedTexts() const {}
    static bool IsDebugPlay() { return true; }
    static std::vector<CharaID> CreateCharaEnableListFromData(const SequenceData::Param& values, int startIndex);
    static bool IntToBool(int value) { return ISequenceCommand::IntToBool(value); }

private:
    std::shared_ptr<ISequenceCommand> ConvertText(const CommandRow& row);
    /// Logs the scenarios and scenes that the row names and that are not there.
    void CheckNames(const ISequenceCommand& command, const CommandRow& row) const;
    void Append(const std::shared_ptr<ISequenceCommand>& command);

    int m_voiceIndex = 0;
    const SequenceTable& m_sequenceTable;
    const ScenarioTextTable& m_textTable;
    int m_version;
    bool m_isEditor;
    bool m_isConverted = false;
    bool m_hasPassesFirstFade;
    CommandList m_commandList;
    Subject<std::shared_ptr<ISequenceCommand>> _subjectLoadCommand;
};

} // namespace Halvern
