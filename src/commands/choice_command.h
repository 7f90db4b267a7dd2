#pragma once

#include <array>
#include <span>

#include "ingame/choice/selection_defines.h"
#include "scenario/engine/sequence_command.h"

namespace Halvern {

class SelectionController;

/// Lets the player choose, and then goes to the scenario of the chosen option or, in the finale, on to the next row.
/// From here to the next scenario there is no auto-play, skipping or backlog, and no autosave is written on the way.
class CommandSelection : public Command<CommandSelection, CommandTypes::Selection> {
public:
    using SelectionOptions = Halvern::SelectionOptions;

    static constexpr int MIN_OPTIION = 1;
    static constexpr int MAX_OPTIION = 4;

    CommandSelection() = default;
    /// An option that the row does not hold in full is logged and left empty.
    explicit CommandSelection(const CommandRow& row);

    bool PlayInHardSkip() const override { return true; }
    bool PlayCommand(TimelinePlayer& player) override;
    void OnEnd(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    int SelectionCount() const { return m_selectionCount; }
    void SetSelectionCount(int count) { m_selectionCount = Engine::Clamp(count, MIN_OPTIION, MAX_OPTIION); }
    std::span<const SelectionOptions> ShownOptions() const { return std::span(SelectionList).first(m_selectionCount); }

    SelectionDefines::Modes SelectionMode = SelectionDefines::Modes::Normal;
    std::array<SelectionOptions, MAX_OPTIION> SelectionList;

private:
    void AnswerAutomatically(TimelinePlayer& player) const;
    void OnEndSelection(TimelinePlayer& player, int index) const;

    int m_selectionCount = 2;
    Ref<SelectionController> m_presenter;
};

} // namespace Halvern
