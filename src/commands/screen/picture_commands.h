/*
 * Holds the rows that show pictures: flashbacks, which hold the scenario, and focus windows, which
 * do not. Each command is filled from a row by its constructor and written back by Save, so the
 * two must agree on the order of the values. Rows that bring a new picture also name it for
 * preloading, by type and id; rows that only close something do not. PlayCommand starts the
 * effect, and UpdateCommand, where it is overridden or inherited, reports when the wait is over.
 */
#pragma once

#include "commands/characters/chara_command.h"
#include "ingame/stage/forcus_up_window_controller.h"

namespace Halvern {

/// Closes the fog in on the player, shows a picture unless its id is -1, and waits for both.
class CommandFlashbackStart : public Command<CommandFlashbackStart, CommandTypes::FlashBackStart> {
public:
    static constexpr int _DEFAULT_ID = 0;
    // Used twice, as the member's default and as the fallback for a row without the value, so that
    // both give the same fog.
    static constexpr float DEFAULT_END_DISTANCE = 40.0f;

    CommandFlashbackStart() = default;
    explicit CommandFlashbackStart(const CommandRow& row)
        : ID(row.Int(0)), EndDistance(row.Float(0, DEFAULT_END_DISTANCE)) {}

    PreloadTypes PreloadType() const override { return PreloadTypes::FlashBack; }
    // The id goes out unchanged, so -1 for no picture reaches the preloader too.
    int PreloadIndex() const override { return ID; }
    bool PlayCommand(TimelinePlayer& player) override;
    bool UpdateCommand(TimelinePlayer& player, float timeDelta) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(ID).Floats(EndDistance); }

    int ID = _DEFAULT_ID;
    /// Where the fog is solid.
    float EndDistance = DEFAULT_END_DISTANCE;
};

// Swaps the picture of a running flashback. It derives from the start command for its preloading
// and its wait, but its row holds only the id: EndDistance stays at the default and is neither
// sent to the processor nor saved.
class CommandFlashbackChange
    : public Command<CommandFlashbackChange, CommandTypes::FlashBackChange, CommandFlashbackStart> {
public:
    CommandFlashbackChange() = default;
    // ID belongs to the base class, so it is assigned in the body; an initialiser list cannot name
    // it.
    explicit CommandFlashbackChange(const CommandRow& row) { ID = row.Int(0); }

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return Format("フラッシュバック変更: ID = {0}", ID); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(ID); }
};

/// Waits until the fog has lifted.
class CommandFlashbackEnd : public Command<CommandFlashbackEnd, CommandTypes::FlashBackEnd> {
public:
    bool PlayCommand(TimelinePlayer& player) override;
    // This class does not derive from CommandFlashbackStart, so it needs its own poll of the
    // processor.
    bool UpdateCommand(TimelinePlayer& player, float timeDelta) override;
    std::string CreateDescriptionText() const override { return "フラッシュバック終了"; }
    void Save(SequenceData::Param& /*data*/) const override {}
};

/// Opens a picture at a point, or between the player and a character. None of the three window commands waits.
class CommandForcusUpWindow : public Command<CommandForcusUpWindow, CommandTypes::ForcusUp, ICharaCommand> {
public:
    CommandForcusUpWindow() = default;
    explicit CommandForcusUpWindow(const CommandRow& row);

    PreloadTypes PreloadType() const override { return PreloadTypes::FocusUp; }
    int PreloadIndex() const override { return ID; }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    /// The picture's.
    int ID = 0;
    /// The name by which later rows refer to the window.
    int WindowID = 0;
    // Stays at Chara for rows written before sources were stored.
    ForcusUpWindowController::SourceType Source = ForcusUpWindowController::SourceType::Chara;
    ForcusUpWindow::FadeType FadeType = ForcusUpWindow::FadeType::Move;
    float Distance = 5.0f;
    Vector3 Offset{0.0f};
    // One on each axis, which rows from before the scale was stored rely on.
    Vector3 Scale{1.0f};
    // In the same space as the row gives it; zero for rows that are too old to hold it.
    Vector3 TargetPoint{0.0f};
    // For a command made without a row; the row constructor always replaces it. Closing has a
    // different default, InOutCubic.
    Engine::Ease MoveEaseType = Engine::Ease::OutCubic;
    /// Kept with the row; it changes nothing in play.
    int PropsID = 0;
};

// Closes the window that was opened under WindowID. The row has no picture of its own, so it asks
// for no preloading.
class CommandForcusUpOff : public Command<CommandForcusUpOff, CommandTypes::ForcusUpOff> {
public:
    CommandForcusUpOff() = default;
    explicit CommandForcusUpOff(const CommandRow& row);

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    int WindowID = 0;
    ForcusUpWindow::FadeType FadeType = ForcusUpWindow::FadeType::Move;
    bool IsSkip = false;
    Engine::Ease MoveEaseType = Engine::Ease::InOutCubic;
};

// Fades an open window over to another picture. The scenario does not wait for the fade, so a row
// that follows at once can run while it is still going on.
class CommandChangeForcusUp : public Command<CommandChangeForcusUp, CommandTypes::ForcusUpChange> {
public:
    CommandChangeForcusUp() = default;
    // The window comes first here and the picture second, the reverse of the order in which
    // CommandForcusUpWindow saves them.
    explicit CommandChangeForcusUp(const CommandRow& row)
        : WindowID(row.Int(0)), ID(row.Int(1)), FadeDuration(row.Float(0)) {}

    PreloadTypes PreloadType() const override { return PreloadTypes::FocusUp; }
    int PreloadIndex() const override { return ID; }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(WindowID, ID).Floats(FadeDuration); }

    int WindowID = 0;
    /// The new picture's.
    int ID = 0;
    /// In seconds.
    float FadeDuration = 0.4f;
};

} // namespace Halvern
