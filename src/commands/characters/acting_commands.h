#pragma once

#include "characters/props/prop_defines.h"
#include "commands/characters/chara_command.h"
#include "ingame/stage/emotion_image_generator.h"

namespace Halvern {

class GenericLookTargetIK;

class CommandCharaMotion : public Command<CommandCharaMotion, CommandTypes::CharaMotion, BaseCommandOnChara> {
public:
    CommandCharaMotion() = default;
    explicit CommandCharaMotion(const CommandRow& row);

    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override {
        RowWriter(data).Ints(Chara, Motion, IsFade, IsPlayAnimation);
    }

    int Motion = 0;
    bool IsFade = true;
    /// If not, the character jumps to the end.
    bool IsPlayAnimation = true;

protected:
    /// For a row type that reads the same cells with its own meanings.
    CommandCharaMotion(CharaID chara, int motion, bool isFade, bool isPlayAnimation)
        : Command(chara), Motion(motion), IsFade(isFade), IsPlayAnimation(isPlayAnimation) {}

    void PlayOn(AdvChara& chara, TimelinePlayer& player) override;
    /// Keeps the first fade from putting a default in place of this choice.
    virtual void SetCharaSafetyFlag(AdvChara& chara) const;
    virtual bool FadesWhenPlayed() const { return IsFade; }
};

/// The same for an expression, which never fades.
class CommandCharaFacial : public Command<CommandCharaFacial, CommandTypes::CharaFace, CommandCharaMotion> {
public:
    static constexpr int _DEFAULT_ID = 301;

    CommandCharaFacial();
    /// Keeps the row's fade flag, which it writes back, but an expression never fades.
    explicit CommandCharaFacial(const CommandRow& row);

protected:
    void SetCharaSafetyFlag(AdvChara& chara) const override;
    bool FadesWhenPlayed() const override { return false; }
};

/// Gives a character something to look at, until another such row or the end of the scenario.
class CommandCharaLookAt : public Command<CommandCharaLookAt, CommandTypes::CharaLootAt, BaseCommandOnChara> {
public:
    ENGINE_NESTED_ENUM(SourceType, Chara, Point, Prop, PropNode);

    CommandCharaLookAt() = default;
    explicit CommandCharaLookAt(const CommandRow& row);

    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    SourceType Source = SourceType::Chara;
    Vector3 Position{0.0f};
    /// BASE is the player's eyes, and UNKNOWN is straight ahead.
    CharaID Target = CharaID::BASE;
    PropDefines::PropType Props = PropDefines::PropType::Static;
    int PropsId = 0;
    int PropsAnchorId = 0;
    /// If not, the gaze jumps.
    bool IsPlayAnimation = true;

protected:
    void PlayOn(AdvChara& chara, TimelinePlayer& player) override;

private:
    bool IsAtProp() const { return Source == SourceType::Prop || Source == SourceType::PropNode; }
    Ref<GameObject> FindPropAnchor(const TimelinePlayer& player) const;
    /// True if the target is another character, who exists.
    bool LookAtTargetChara(GenericLookTargetIK& look) const;
};

/// Pops a bubble over a character's head. A kind that does not exist stops the scenario.
class CommandEmotion : public Command<CommandEmotion, CommandTypes::Emotion, ICharaCommand> {
public:
    CommandEmotion() = default;
    explicit CommandEmotion(const CommandRow& row);

    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return Format("{0} のエモーション：{1}", Chara, Emotion); }
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(Chara, Emotion).Floats(Offset); }

    EmotionImage::Types Emotion = EmotionImage::Types::Attention;
    Vector3 Offset{0.0f};

protected:
    /// For a row type that reads the same cells, with its own default.
    CommandEmotion(CharaID chara, EmotionImage::Types emotion, const Vector3& offset)
        : Command(chara), Emotion(emotion), Offset(offset) {}

    virtual void Generate(TimelinePlayer& player) const;
};

/// Keeps everybody animated throughout the scenario. It counts only before the first fade.
class CommandNoAnimationLimit : public Command<CommandNoAnimationLimit, CommandTypes::NoAnimationLimit> {
public:
    bool PlayCommand(TimelinePlayer& player) override;
    std::string CreateDescriptionText() const override { return "アニメーション制限なし"; }
    void Save(SequenceData::Param& /*data*/) const override {}
};

} // namespace Halvern
