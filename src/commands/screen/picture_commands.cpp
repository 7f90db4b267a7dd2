/*
 * Hands each row to one of two processors owned by the player, one for flashbacks and one for
 * focus windows, which carry the state from row to row. Flashback rows return false and are then
 * polled until their processor is idle. Window rows return true at once, so their effects run on
 * beside the rows that follow. A window is opened under its WindowID, and later rows must give the
 * same number to change or close it.
 */
#include "commands/screen/picture_commands.h"

#include "ingame/stage/flashback_root.h"
#include "scenario/engine/command_parameters.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {

HALVERN_COMMAND(CommandFlashbackStart);
HALVERN_COMMAND(CommandFlashbackChange);
HALVERN_COMMAND(CommandFlashbackEnd);
HALVERN_COMMAND(CommandForcusUpWindow);
HALVERN_COMMAND(CommandForcusUpOff);
HALVERN_COMMAND(CommandChangeForcusUp);

bool CommandFlashbackStart::PlayCommand(TimelinePlayer& player) {
    player.FlashbackProcessor().Play(player.MainPositionTransform(), ID, EndDistance);
    return false;
}

bool CommandFlashbackStart::UpdateCommand(TimelinePlayer& player, float /*timeDelta*/) {
    // Polls the processor and not this row, so the wait lasts as long as anything keeps the
    // processor busy.
    return !player.FlashbackProcessor().IsBusy();
}

std::string CommandFlashbackStart::CreateDescriptionText() const {
    return Format("フラッシュバック開始：ID = {0}, 距離： {1}", ID, EndDistance);
}

// UpdateCommand comes from CommandFlashbackStart, so this row too holds the scenario until the
// processor is idle.
bool CommandFlashbackChange::PlayCommand(TimelinePlayer& player) {
    player.FlashbackProcessor().ChangeSprite(ID);
    return false;
}

bool CommandFlashbackEnd::PlayCommand(TimelinePlayer& player) {
    player.FlashbackProcessor().Close();
    return false;
}

bool CommandFlashbackEnd::UpdateCommand(TimelinePlayer& player, float /*timeDelta*/) {
    return !player.FlashbackProcessor().IsBusy();
}

// Beyond the named columns, the integers hold the ease at 4, the source at 5 and PropsID at 6. The
// floats hold the distance at 0, the offset from 1, the scale from 4 and the target point from 7,
// three for each vector.
CommandForcusUpWindow::CommandForcusUpWindow(const CommandRow& row)
    : Command(row.As<CharaID>(CommandParameters::FORCUS_UP_CHARA)),
      ID(row.Int(CommandParameters::FORCUS_UP_ID)),
      WindowID(row.Int(CommandParameters::FORCUS_UP_WINDOW)),
      FadeType(row.As<ForcusUpWindow::FadeType>(CommandParameters::FORCUS_UP_FADE)),
      Distance(row.Float(0)),
      Offset(row.Vector(1)),
      MoveEaseType(row.As<Engine::Ease>(4)),
      PropsID(GameDefine::INVALID_VALUE) {
    // A row that is too old for this keeps the member's scale of 1 and must not be read at floats
    // 4 to 6.
    if (row.IsAfter(SequenceVersions::_VERSION_FORCUS_UP_SCALE)) {
        Scale = row.Vector(4);
    }
    // An older row keeps Chara as its source, a target point of zero and the invalid PropsID set
    // above.
    if (row.IsAfter(SequenceVersions::_FORCUS_UP_SOURCES)) {
        TargetPoint = row.Vector(7);
        Source = row.As<ForcusUpWindowController::SourceType>(5);
        PropsID = row.Int(6);
    }
}

bool CommandForcusUpWindow::PlayCommand(TimelinePlayer& player) {
    player.FocusUpProcessor().OpenWindow(*this);
    return true;
}

std::string CommandForcusUpWindow::CreateDescriptionText() const {
    return Format("フォーカスアップ表示: ウィンドウID:{0}, 画像ID:{1}, 演出{2}, キャラ{3}, オフセット{4}, スケール{5}",
                  WindowID, ID, FadeType, Chara, Offset, Scale);
}

void CommandForcusUpWindow::Save(SequenceData::Param& data) const {
    // The order must match the constructor's indices: with one distance and three vectors, the
    // target point starts at 1 + 3 + 3 = 7.
    RowWriter(data)
        .Ints(ID, WindowID, FadeType, Chara, MoveEaseType, Source, PropsID)
        .Floats(Distance, Offset, Scale, TargetPoint);
}

// The last two values have fallbacks equal to the members' defaults, so a row without them closes
// the window just as a default command would.
CommandForcusUpOff::CommandForcusUpOff(const CommandRow& row)
    : WindowID(row.Int(CommandParameters::ForcusOff::Window)),
      FadeType(row.As<ForcusUpWindow::FadeType>(CommandParameters::ForcusOff::Fade)),
      IsSkip(row.Flag(2, false)),
      MoveEaseType(row.As(3, Engine::Ease::InOutCubic)) {}

bool CommandForcusUpOff::PlayCommand(TimelinePlayer& player) {
    player.FocusUpProcessor().CloseWindowByID(FadeType, WindowID, MoveEaseType, IsSkip);
    return true;
}

std::string CommandForcusUpOff::CreateDescriptionText() const {
    return Format("フォーカスアップ消去: ウィンドウID:{0}, 演出{1}", WindowID, FadeType);
}

void CommandForcusUpOff::Save(SequenceData::Param& data) const {
    RowWriter(data).Ints(WindowID, FadeType, IsSkip, MoveEaseType);
}

bool CommandChangeForcusUp::PlayCommand(TimelinePlayer& player) {
    player.FocusUpProcessor().ChangeTexture(WindowID, ID, FadeDuration);
    return true;
}

std::string CommandChangeForcusUp::CreateDescriptionText() const {
    return Format("フォーカスアップ変更: ウィンドウID:{0}, 画像ID{1}, フェード時間{2}", WindowID, ID, FadeDuration);
}

} // namespace Halvern
