#pragma once

#include "data/definitions/scene_define.h"
#include "scenario/engine/sequence_command.h"

// Commands that change what surrounds the player. All of them finish at once.
namespace Halvern {

/// Shows or hides the environment of the current stage, or the whole of another that is loaded. It does nothing for a
/// scene that is not.
class CommandBackgroundActive : public Command<CommandBackgroundActive, CommandTypes::BackgroundActive> {
public:
    CommandBackgroundActive() = default;
    explicit CommandBackgroundActive(const CommandRow& row) : IsActive(row.Flag(0)), Scene(row.As<SceneDefine>(1)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(IsActive, Scene); }

    bool IsActive = false;
    SceneDefine Scene = SceneDefine::Crossing;
};

class CommandEnvironmentBlendShape : public Command<CommandEnvironmentBlendShape, CommandTypes::EnvrionmentBlendShape> {
public:
    CommandEnvironmentBlendShape() = default;
    explicit CommandEnvironmentBlendShape(const CommandRow& row) : Index(row.Int(0)), Weight(row.Float(0)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Index).Floats(Weight); }

    int Index = 0;
    float Weight = 100.0f;
};

/// Puts a blurred sphere in the place of the stage.
class CommandBokeSphere : public Command<CommandBokeSphere, CommandTypes::BokeSphereStart> {
public:
    ENGINE_NESTED_ENUM(Environment, Crossing, Building, ElevatorHole, Hotel, BuildingRoofMono, BuildingRoof, PlayDome);

    CommandBokeSphere() = default;
    explicit CommandBokeSphere(const CommandRow& row);

    PreloadTypes PreloadType() const override { return PreloadTypes::BokeSphere; }
    int PreloadIndex() const override { return Engine::ToInt(Envrionment); }
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    Environment Envrionment = Environment::Crossing;
    bool IsPlaceAtPlayer = true;
    /// From the player, or else in the world.
    Vector3 Position{0.0f};
    /// Degrees about the vertical.
    float Rotation = 0.0f;
};

class CommandBokeSphereEnd : public Command<CommandBokeSphereEnd, CommandTypes::BokeSphereEnd> {
public:
    CommandBokeSphereEnd() = default;
    explicit CommandBokeSphereEnd(const CommandRow& row) : IsKeepCullingSetting(row.Flag(0, false)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(IsKeepCullingSetting); }

    /// Kept with the row; the stage comes back either way.
    bool IsKeepCullingSetting = false;
};

/// Sets the colour that shows where nothing is drawn.
class CommandClearColour : public Command<CommandClearColour, CommandTypes::CameraClearColour> {
public:
    CommandClearColour() = default;
    explicit CommandClearColour(const CommandRow& row) : ClearColour(row.Float(0), row.Float(1), row.Float(2)) {}

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    Color ClearColour;
};

/// Starts the stage's cut-scene, or starts it over. A stage without one stops the scenario.
class CommandStartCutscene : public Command<CommandStartCutscene, CommandTypes::StartCutscene> {
public:
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "カットシーン強制開始"; }
    void Save(SequenceData::Param& /*data*/) const override {}
};

} // namespace Halvern
