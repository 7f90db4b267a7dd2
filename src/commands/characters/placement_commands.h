#pragma once

#include "commands/characters/chara_command.h"
#include "commands/characters/placement.h"

namespace Halvern {

/// Moves or turns a character. If the row asks for a fade and the character is shown, the change waits for the bottom
/// of a short dip in its opacity, while the scenario goes on.
class BaseCommandPlacement : public BaseCommandOnChara {
public:
    using BaseCommandOnChara::BaseCommandOnChara;

    bool IsFade = true;

protected:
    BaseCommandPlacement(CharaID chara, bool isFade) : BaseCommandOnChara(chara), IsFade(isFade) {}

    bool ShouldDip(const AdvChara& chara) const;
    /// The command lives on until `change` has run or been dropped.
    void Dip(const AdvChara& chara, std::function<void()> change, std::optional<float> startAlpha = {});
};

class CommandCharaPosition : public Command<CommandCharaPosition, CommandTypes::CharaPosition, BaseCommandPlacement> {
public:
    CommandCharaPosition() = default;
    explicit CommandCharaPosition(const CommandRow& row);

    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    Vector3 Position{0.0f};
    bool IsReletiveToPlayer = true;
    bool IsLockY = true;

protected:
    /// In the order that the row types read them.
    CommandCharaPosition(CharaID chara, const Vector3& position, bool isReletiveToPlayer, bool isLockY, bool isFade)
        : Command(chara, isFade), Position(position), IsReletiveToPlayer(isReletiveToPlayer), IsLockY(isLockY) {}

    void PlayOn(AdvChara& chara, TimelinePlayer& player) override;
    virtual void SetNextPosition(AdvChara& chara) const;
    virtual void SetCharaPosition(AdvChara& chara) const;

private:
    Vector3 Destination() const;
};

/// Moves a character along its own axes.
class CommandCharaPositionReletive
    : public Command<CommandCharaPositionReletive, CommandTypes::CharaPositionReletive, CommandCharaPosition> {
public:
    CommandCharaPositionReletive() = default;
    explicit CommandCharaPositionReletive(const CommandRow& row);

protected:
    void SetNextPosition(AdvChara& chara) const override;
    void SetCharaPosition(AdvChara& chara) const override;
};

class CommandCharaRotation : public Command<CommandCharaRotation, CommandTypes::CharaRotate, BaseCommandPlacement> {
public:
    CommandCharaRotation() = default;
    explicit CommandCharaRotation(const CommandRow& row);

    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    Vector3 Rotation{0.0f};
    bool IsReletiveToPlayer = true;

protected:
    /// In the order that the row types read them.
    CommandCharaRotation(CharaID chara, const Vector3& rotation, bool isReletiveToPlayer, bool isFade)
        : Command(chara, isFade), Rotation(rotation), IsReletiveToPlayer(isReletiveToPlayer) {}

    void PlayOn(AdvChara& chara, TimelinePlayer& player) override;
    virtual void SetCharaRotation(AdvChara& chara) const;
};

/// Turns a character about its own axes.
class CommandCharaRotationReletive
    : public Command<CommandCharaRotationReletive, CommandTypes::CharaRotateReletive, CommandCharaRotation> {
public:
    CommandCharaRotationReletive() = default;
    explicit CommandCharaRotationReletive(const CommandRow& row);

protected:
    void SetCharaRotation(AdvChara& chara) const override;
};

/// Stands a character on a circle around the player.
class CommandCharaCircularPosition
    : public Command<CommandCharaCircularPosition, CommandTypes::CharaCircularPosition, BaseCommandPlacement> {
public:
    CommandCharaCircularPosition() : Command(CharaID::DELPHY) {}
    explicit CommandCharaCircularPosition(const CommandRow& row);

    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Chara, IsFade).Floats(Radius, Angle); }

    float Radius = 7.0f;
    float Angle = 0.0f;

protected:
    void PlayOn(AdvChara& chara, TimelinePlayer& player) override;
};

/// Any of a move, a turn, a motion and an expression, in one row. A hidden character takes them all up unseen.
class CommandCharaTransform
    : public Command<CommandCharaTransform, CommandTypes::CharaTransform, BaseCommandPlacement> {
public:
    ENGINE_NESTED_ENUM(MoveType, World, Self, ReletivePlayer, Radius);
    using RotationType = Placement::RotationType;

    CommandCharaTransform() = default;
    explicit CommandCharaTransform(const CommandRow& row);

    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    bool IsMove = false;
    MoveType MoveMode = MoveType::World;
    Vector3 Position{0.0f};
    bool IsLockY = true;
    float Radius = 7.0f;
    float Angle = 0.0f;

    bool IsRotate = false;
    RotationType RotationMode = RotationType::World;
    Vector3 Rotation{0.0f};

    bool IsMotion = false;
    int Motion = 0;
    bool IsPlayAnimationMotion = true;

    bool IsFacial = false;
    int Facial = 301;
    bool IsPlayAnimationFace = true;

protected:
    void PlayOn(AdvChara& chara, TimelinePlayer& player) override;

private:
    void ReadTail(const CommandRow& row);
    Vector3 Destination(const AdvChara& chara) const;
    void ApplyUnseen(AdvChara& chara, bool hasPlayedFirstFade) const;
    void ApplyNow(AdvChara& chara) const;
    void ApplyAllButMove(AdvChara& chara) const;
};

} // namespace Halvern
