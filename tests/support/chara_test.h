#pragma once

#include "characters/characters_manager.h"
#include "characters/look/generic_look_target_ik.h"
#include "engine/render/mesh_renderer.h"
#include "support/scenario_test.h"

namespace Testing {

MATCHER_P(IsAt, point, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, point) < 0.01f;
}

/// The whole game, standing at the end of a scenario's rows with the real cast.
class CharaTest : public ScenarioTest {
protected:
    static constexpr int SCENARIO = 9500;

    /// Plays `before`, the first fade and `after`, and stops in the frame in which the last row has been played.
    void Stage(std::string_view before, std::string_view after = "") {
        WriteScenario(SCENARIO,
                      Engine::Format("Scene,34\n{0}\nFadeIn,1,0 0 0 1 0 0 0 0 0.1\n{1}\nWaitInput\n", before, after));
        StartAt(SCENARIO);
        Game().WaitUntil(
            [] {
                return Player().IsWaitingCommand() &&
                       Player().WaitingCommand()->Type() == Halvern::CommandTypes::WaitInput;
            },
            "the last row");
    }

    /// Plays one more row, as if it stood after the first fade.
    static void Row(Halvern::CommandTypes type, std::vector<int> ints = {}, std::vector<float> floats = {}) {
        const Halvern::SequenceData::Param values{type, std::move(ints), std::move(floats)};
        Halvern::CommandFactory::Find(type)(Halvern::CommandRow(values))->PlayCommand(Player());
    }

    static Halvern::CharactersManager& Cast() { return *Halvern::CharactersManager::Instance(); }
    static Halvern::AdvChara& Chara(int id) { return *Cast().GetChara(static_cast<Halvern::CharaID>(id)); }
    static Engine::Vector3 PlaceOf(int id) { return Chara(id).Transform()->Position(); }
    static float AlphaOf(int id) { return Chara(id).Model()->Alpha(); }
    static std::string_view MotionOf(int id) { return Chara(id).Model()->Animator()->StateName(); }
    static float ShapeOf(int id, std::string_view name) {
        const Engine::SkinnedMeshRenderer& face = *Chara(id).FaceRenderer();
        return face.BlendShapeWeight(face.FindBlendShape(name).value());
    }
};

} // namespace Testing
