#pragma once

#include "commands/characters/chara_command.h"
#include "data/definitions/scene_define.h"
#include "scenario/engine/sequence_command.h"

/// The commands that change the stage, or leave the scenario.
namespace Halvern {

/// Completes the scenario and shows a special scene. When that is over, play goes on with the next scenario.
class BaseCommandSceneTo : public ISequenceCommand {
public:
    BaseCommandSceneTo() = default;
    BaseCommandSceneTo(int nextScenario, bool ignoreAutoSave)
        : NextScquenceID(nextScenario), IgnoreAutoSave(ignoreAutoSave) {}

    bool PlayInHardSkip() const override { return true; }
    PreloadTypes PreloadType() const override { return PreloadTypes::StageScene; }
    int PreloadIndex() const override { return Engine::ToInt(SceneTransitionTo()); }
    bool PlayCommand(TimelinePlayer& player) override;
    void OnEnd(TimelinePlayer& player) override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(NextScquenceID, IgnoreAutoSave); }

    virtual SceneDefine SceneTransitionTo() const { return SceneDefine::Blank; }

    /// -1 for the title.
    int NextScquenceID = 0;
    /// Leaves the autosave to the next scenario's load.
    bool IgnoreAutoSave = false;

protected:
    std::string NextScenarioText() const;
};

class CommandSceneToChapterStart
    : public Command<CommandSceneToChapterStart, CommandTypes::SceneToChapterStart, BaseCommandSceneTo> {
public:
    CommandSceneToChapterStart() = default;
    explicit CommandSceneToChapterStart(const CommandRow& row) : Command{row.Int(0, 0), row.Flag(1, false)} {}

    SceneDefine SceneTransitionTo() const override { return SceneDefine::StartOfChapter; }
    std::string CreateDescriptionText() const override { return "章はじめシーンへ移動 -> " + NextScenarioText(); }
};

class CommandSceneToChapterEnd
    : public Command<CommandSceneToChapterEnd, CommandTypes::SceneToChapterEnd, BaseCommandSceneTo> {
public:
    CommandSceneToChapterEnd() = default;
    explicit CommandSceneToChapterEnd(const CommandRow& row);

    SceneDefine SceneTransitionTo() const override { return SceneDefine::EndOfChapter; }
    bool PlayCommand(TimelinePlayer& player) override;
    void OnEnd(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    bool ForceBackToTitle = false;
    /// These two are for the scene, which reads them from the waiting command.
    bool SkipSubtitle = false;
    bool SkipConfirm = false;

private:
    bool m_isProcessed = false;
};

class CommandSceneToOpening : public Command<CommandSceneToOpening, CommandTypes::SceneToOpening, BaseCommandSceneTo> {
public:
    CommandSceneToOpening() = default;
    explicit CommandSceneToOpening(const CommandRow& row)
        : Command{row.Int(0, 0), row.Flag(1, false)}, RouteCount(row.Int(2, 0)) {}

    SceneDefine SceneTransitionTo() const override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    int RouteCount = 0;
};

class CommandSceneToSpecial : public Command<CommandSceneToSpecial, CommandTypes::SceneToSpecial, BaseCommandSceneTo> {
public:
    CommandSceneToSpecial() = default;
    explicit CommandSceneToSpecial(const CommandRow& row)
        : Command{row.Int(0, 0), row.Flag(1, false)}, NextScene(row.As(2, SceneDefine{})) {}

    SceneDefine SceneTransitionTo() const override { return NextScene; }
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    SceneDefine NextScene{};
};

/// Cuts to black and waits until another stage has loaded.
class CommandChangeScene : public Command<CommandChangeScene, CommandTypes::Scene> {
public:
    CommandChangeScene() = default;
    explicit CommandChangeScene(const CommandRow& row);

    PreloadTypes PreloadType() const override { return PreloadTypes::StageScene; }
    int PreloadIndex() const override { return Engine::ToInt(NextScene); }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return Format("シーン変更 -> {0}", NextScene); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(NextScene); }

    SceneDefine NextScene{};
};

/// Changes to the blank scene, without touching the fader.
class CommandSceneUnload : public Command<CommandSceneUnload, CommandTypes::SceneUnload> {
public:
    PreloadTypes PreloadType() const override { return PreloadTypes::StageScene; }
    int PreloadIndex() const override { return Engine::ToInt(SceneDefine::Blank); }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "シーンをアンロード"; }
    void Save(SequenceData::Param&) const override {}
};

/// Cuts to black and goes straight on with another scenario.
class CommandChangeSequence : public Command<CommandChangeSequence, CommandTypes::Sequence> {
public:
    CommandChangeSequence() = default;
    explicit CommandChangeSequence(const CommandRow& row);

    bool PlayInHardSkip() const override { return true; }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return Format("演出ファイル読み込み : SID {0:00000}", ID); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(ID); }

    int ID = 0;
};

/// Goes on with another scenario as another character, by way of the scene that shows the change.
class CommandCharaChange : public Command<CommandCharaChange, CommandTypes::CharaChange, ICharaCommand> {
public:
    CommandCharaChange() = default;
    explicit CommandCharaChange(const CommandRow& row) : Command(row.As<CharaID>(0)), NextScenarioID(row.Int(1)) {}

    bool PlayInHardSkip() const override { return true; }
    bool PlayCommand(TimelinePlayer& player) override;
    void OnEnd(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Chara, NextScenarioID); }

    /// -1 for the title.
    int NextScenarioID = 0;
};

/// Completes the scenario and leaves play. An end type that is not built stops the scenario.
class CommandEndInGame : public Command<CommandEndInGame, CommandTypes::EndInGame> {
public:
    ENGINE_NESTED_ENUM(EndTypes, ToTitle, NewGame, NewGameSecond, OnlyForDemo = 126, ToEndDemo, InstantExit = 255);

    CommandEndInGame() = default;
    explicit CommandEndInGame(const CommandRow& row)
        : EndType(row.As(0, EndTypes::ToTitle)), NextScenarioAfterContinue(row.Int(1, 0)) {}

    bool PlayInHardSkip() const override { return true; }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(EndType, NextScenarioAfterContinue); }

    EndTypes EndType = EndTypes::ToTitle;
    /// Where Continue will start; below 0 to leave the autosave as it is.
    int NextScenarioAfterContinue = 0;
};

class CommandEndDemo : public Command<CommandEndDemo, CommandTypes::EndDemo> {
public:
    bool IsDeprecated() const override { return true; }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "デモ終了シーンへ移動 (ゲーム終了)"; }
    void Save(SequenceData::Param&) const override {}
};

} // namespace Halvern
