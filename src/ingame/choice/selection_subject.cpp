/*
 * Resolves the thing an option is pinned to into a parent for its target, a point for the laser
 * and a pair of callbacks that colour it and restore it. `Find` picks a resolver by the option's
 * kind, and that resolver fetches the object from the running stage. A failed lookup is logged
 * behind the choice's source and gives an empty result, so the caller has to test it before
 * hanging a target on the anchor.
 */
#include "ingame/choice/selection_subject.h"

#include "characters/avatar/player_avater.h"
#include "characters/characters_manager.h"
#include "characters/props/scene_prop_controller.h"
#include "foundation/color_define.h"
#include "ingame/choice/selection_object.h"
#include "ingame/stage/adv_background.h"
#include "ingame/stage/forcus_up_window_controller.h"
#include "ingame/stage/in_game_manager.h"
#include "ingame/stage/main_position.h"
#include "scenario/engine/timeline_player.h"

namespace Halvern {
namespace {

std::optional<SelectionSubject> FindChara(CharaID id, float outlineSize, std::string_view where) {
    const Ref<AdvChara> chara = CharactersManager::Instance()->GetChara(id);
    if (!chara) {
        Log::Error("{0}REALLY OOPS: Selection couldn't get character '{1}' object.", where, id);
        return std::nullopt;
    }
    const Ref<AdvCharaModel> model = chara->Model();
    // A character that is already active keeps the alpha it has. One that is switched on is also
    // made opaque, so that an alpha left low by a fade cannot keep it unseen.
    if (!chara->Object().IsActiveSelf()) {
        chara->Enable();
        model->SetModelAlpha(1.0f);
    }
    model->SetModelOutlineSize(outlineSize);

    SelectionSubject subject{.anchor = chara->Transform(), .aim = chara->Head()};
    // The outline belongs to the character's model, so the target that is passed in is ignored.
    // The model is captured by value because the callbacks outlive this function.
    subject.tint = [model](const SelectionObject&, const Color& color) { model->SetModelOutlineColor(color); };
    subject.release = [model](const SelectionObject&) {
        model->SetModelOutlineSize(0.0f);
        model->SetModelOutlineColor(ColorDefine::Black);
    };
    return subject;
}

/// Asks the stage's controller itself rather than `AdvBackground::GetProp`, so that a stage without a controller of
/// that kind is told apart from an index that the controller does not hold, which the controller logs as out of range.
std::optional<SelectionSubject> FindProp(PropDefines::PropType type, int index, std::string_view where) {
    const Ref<AdvBackground>& background = InGameManager::Timeline()->CurrentBackground();
    // A stage with no background at all ends in the same error as one whose background lacks this
    // kind of controller.
    const Ref<BaseScenePropController> props = background ? background->GetPropControllerByType(type) : nullptr;
    if (!props) {
        Log::Error("{0}REALLY OOPS: Selection couldn't get Prop Controller '{1}'.", where, type);
        return std::nullopt;
    }
    const Ref<BaseProp> prop = props->GetPropByIndex(index);
    if (!prop) {
        Log::Error("{0}REALLY OOPS: Selection couldn't get Prop '{1}' object.", where, index);
        return std::nullopt;
    }
    prop->SetVisible(true);
    // The default callbacks stay in place, so tinting or releasing a prop does nothing.
    return SelectionSubject{.anchor = prop->AnchorTransform(), .aim = prop->AnchorTransform()};
}

std::optional<SelectionSubject> FindWindow(int id, std::string_view where) {
    const Ref<ForcusUpWindow> window = InGameManager::Timeline()->FocusUpProcessor().GetWindow(id);
    // A window that is found but carries no ID counts as missing.
    if (!window || !window->HasID()) {
        Log::Error("{0}REALLY OOPS: Selection couldn't get Focus Window '{1}' object.", where, id);
        return std::nullopt;
    }
    SelectionSubject subject{.anchor = window->MyTransform(), .aim = window->MyTransform()};
    // As a member function it takes the target as its first argument, so the colour goes to the
    // target's own material and not to the window.
    subject.tint = &SelectionObject::SetOutlineColor;
    subject.release = [](const SelectionObject& target) { target.SetOutlineColor(ColorDefine::TransparentBlack); };
    return subject;
}

// Looks the parts up anew on each call and passes over one that is not there, so the callbacks of
// `Yourself` also reach a part that is loaded after the option was set up.
template <typename Change>
void ChangeLoadedAvaterParts(Change change) {
    const PlayerAvaterResourceController& resources = *MainPosition::Avater()->AvaterResources();
    for (const AvaterParts part : {AvaterParts::Body, AvaterParts::Hand}) {
        if (const Ref<BaseAvaterObject> object = resources.GetAvaterObjectByIndex(part)) {
            change(*object);
        }
    }
}

SelectionSubject Yourself() {
    const Ref<GameObject> pivot = MainPosition::Avater()->MessagePivot();
    // The player is the one subject that does not stay lit when chosen. There is no empty result
    // here either, so the avatar must be in place before an option is pinned to it.
    SelectionSubject subject{.anchor = pivot, .aim = pivot, .staysLitWhenChosen = false};
    subject.tint = [](const SelectionObject&, const Color& color) {
        ChangeLoadedAvaterParts([&color](BaseAvaterObject& part) { part.SetOutlineColor(color); });
    };
    subject.release = [](const SelectionObject&) {
        ChangeLoadedAvaterParts([](BaseAvaterObject& part) { part.RevertToDefault(); });
    };
    return subject;
}

} // namespace

std::optional<SelectionSubject> SelectionSubject::Find(const SelectionOptions& option, float outlineSize,
                                                       std::string_view source) {
    using SelectionDefines::TargetTypes;
    // With a source of "a.txt:12" the prefix is "a.txt:12: ", and without one it is empty, so the
    // messages need no case of their own.
    const std::string where = source.empty() ? std::string() : Format("{0}: ", source);
    switch (option.SelectType()) {
        case TargetTypes::Chara: return FindChara(option.TargetChara(), outlineSize, where);
        case TargetTypes::Prop: return FindProp(option.TargetPropType(), option.TargetPropIndex(), where);
        case TargetTypes::FocusUp: return FindWindow(option.TargetFocusWindowIndex(), where);
        case TargetTypes::Yourself: return Yourself();
    }
    // Each case above returns, so only a number outside the four kinds gets here, and it is logged
    // raw.
    Log::Error("{0}An option of the choice is pinned to the unknown kind {1}.", where, option.TypeInt);
    return std::nullopt;
}

} // namespace Halvern
