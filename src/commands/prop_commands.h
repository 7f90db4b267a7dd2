#pragma once

#include "characters/props/prop_defines.h"
#include "commands/characters/chara_command.h"

namespace Halvern {

class AdvChara;
class BaseProp;

/// A command on one prop of the current stage. It stops the scenario when there is no such prop, and never waits.
class BaseCommandSceneProp : public ISequenceCommand {
public:
    explicit BaseCommandSceneProp(PropDefines::PropType type) : PropType(type) {}
    BaseCommandSceneProp(PropDefines::PropType type, int index) : PropType(type), PropIndex(index) {}

    bool PlayCommand(TimelinePlayer& player) final;
    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(PropType, PropIndex); }
    bool IsDynamicProp() const { return PropType == PropDefines::PropType::Dynamic; }

    PropDefines::PropType PropType;
    int PropIndex = 0;

protected:
    virtual bool PlayCommandWithProp(TimelinePlayer& player, BaseProp& prop);
    /// Throws when the stage has no such prop.
    BaseProp& RequireProp(const TimelinePlayer& player, PropDefines::PropType type, int index) const;
};

/// Shows or hides a prop and, if it is dynamic, places and attaches it.
///
/// When what it is to be placed by is missing, the prop is left as it was. That stops the scenario, unless it comes to
/// light after a delay or a fade: then it is logged.
class CommandSceneProp : public Command<CommandSceneProp, CommandTypes::SceneProp, BaseCommandSceneProp> {
public:
    CommandSceneProp() : Command(PropDefines::PropType::Static) {}
    explicit CommandSceneProp(const CommandRow& row);

    PreloadTypes PreloadType() const override;
    int PreloadIndex() const override { return PropIndex; }
    std::string CreateDescriptionText() const override;
    void Save(SequenceData::Param& data) const override;

    bool IsWillAttach() const { return IsDynamicProp() && IsAttachTo && IsOverrideTransform; }
    /// What the options mean in the modes that use them.
    CharaID RelationCharaID() const { return static_cast<CharaID>(OptionIntOne); }
    int RelationCharaNode() const { return OptionIntTwo; }
    int RelationAvaterHandNode() const { return OptionIntTwo; }
    PropDefines::PropType RelationPropType() const { return static_cast<PropDefines::PropType>(OptionIntOne); }
    int RelationPropIndex() const { return OptionIntTwo; }
    int RelationPropAnchorIndex() const { return OptionIntThree; }
    /// 0 is the left.
    int RelationRealHand() const { return OptionIntOne; }

    bool Visible = true;
    /// Places the prop by this row, where otherwise it goes back to where its stage put it.
    bool IsOverrideTransform = false;
    bool IsAttachTo = false;
    PropDefines::RelativeModes RelativeMode = PropDefines::RelativeModes::World;
    PropDefines::FadeModes FadeMode = PropDefines::FadeModes::None;
    int OptionIntOne = 0;
    int OptionIntTwo = 0;
    int OptionIntThree = 0;
    float FadeDuration = 0.3f;
    float Delay = 0.0f;
    Vector3 Position{0.0f};
    Vector3 Rotation{0.0f};
    Vector3 Scale{1.0f};

private:
    bool PlayCommandWithProp(TimelinePlayer& player, BaseProp& prop) override;

    using Step = void (CommandSceneProp::*)(const TimelinePlayer&, BaseProp&) const;
    /// A callback for a step, which does nothing once the prop has gone.
    std::function<void()> Later(Step step, const TimelinePlayer& player, BaseProp& prop) const;
    void Work(const TimelinePlayer& player, BaseProp& prop) const;
    void ShowAndPlace(const TimelinePlayer& player, BaseProp& prop) const;
    void Place(BaseProp& prop, const Ref<GameObject>& anchor) const;

    bool IsRelativeToChara() const;
    bool CanPlace(const BaseProp& prop, const Ref<GameObject>& anchor) const;
    /// Empty in the modes without one.
    Ref<GameObject> FindAnchor(const TimelinePlayer& player) const;
    Ref<GameObject> FindAvaterHand() const;
    AdvChara& RequireChara() const;
};

/// Has a dynamic prop play one of its actions.
class CommandScenePropAction
    : public Command<CommandScenePropAction, CommandTypes::ScenePropAction, BaseCommandSceneProp> {
public:
    CommandScenePropAction() : Command(PropDefines::PropType::Dynamic) {}
    explicit CommandScenePropAction(const CommandRow& row);

    std::string CreateDescriptionText() const override {
        return Format("プロップ {0} のアクション {1}", PropIndex, ActionIndex);
    }
    void Save(SequenceData::Param& data) const override;

    int ActionIndex = 0;

private:
    bool PlayCommandWithProp(TimelinePlayer& player, BaseProp& prop) override;
};

class CommandScenePropOutline
    : public Command<CommandScenePropOutline, CommandTypes::ScenePropOutline, BaseCommandSceneProp> {
public:
    CommandScenePropOutline() : Command(PropDefines::PropType::Dynamic) {}
    explicit CommandScenePropOutline(const CommandRow& row);

    std::string CreateDescriptionText() const override {
        return Format("プロップ {0}.{1} のアウトラインを変更", PropType, PropIndex);
    }
    void Save(SequenceData::Param& data) const override;

    PropDefines::FadeModes FadeMode = PropDefines::FadeModes::None;
    float FadeDuration = 0.3f;
    float OutlineSize = 0.1f;
    Color OutlineColor{0.75f, 0.75f, 0.75f};
    bool FlagChangeSize = true;
    bool FlagChangeColor = true;

private:
    bool PlayCommandWithProp(TimelinePlayer& player, BaseProp& prop) override;
    void SetOutline(BaseProp& prop) const;
    void StartSmoothOutline(BaseProp& prop) const;
};

/// The prop rows of old tables, which still convert but do nothing.
template <typename Base>
class RetiredPropCommand : public Base {
public:
    bool IsDeprecated() const override { return true; }
    std::string CreateDescriptionText() const override { return "Deprecated"; }
    void Save(SequenceData::Param&) const override {}
};

class CommandProps : public Command<CommandProps, CommandTypes::Props, RetiredPropCommand<ISequenceCommand>> {};
class CommandPropsOff : public Command<CommandPropsOff, CommandTypes::PropsOff, RetiredPropCommand<ISequenceCommand>> {
};
class CommandPropsChara
    : public Command<CommandPropsChara, CommandTypes::PropsChara, RetiredPropCommand<ICharaCommand>> {};
class CommandPropsCharaOff : public Command<CommandPropsCharaOff, CommandTypes::PropsCharaOff, CommandPropsOff> {};

} // namespace Halvern
