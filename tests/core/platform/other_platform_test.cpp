// What the game asks of a platform that can do more than the phone: it has a Cancel button, and keeps achievements.
#include "core/app/transition_manager.h"
#include "core/platform/phone/vr_platform_none.h"
#include "engine/base/services.h"
#include "engine/input/input.h"
#include "engine/input/input_device.h"
#include "engine/platform/desktop_system.h"
#include "engine/platform/files.h"
#include "engine/scene/scenes.h"
#include "support/scenario_test.h"
#include "title/chapters/story_components.h"

namespace Halvern {
namespace {

constexpr Engine::KeyCode CANCEL_KEY = Engine::KeyCode::X;

// Answers for Cancel and the two achievement calls itself and hands every other button to
// VRPlatformNone. Calls are kept in arrival order as text such as "unlock 4", so a test can check
// kind, number and sequence together.
class ConsolePlatform : public VRPlatformNone {
public:
    bool GetVRButtonDown(HandType hand, Buttons button) const override {
        return button == Buttons::Cancel ? Engine::Input::GetKeyDown(CANCEL_KEY)
                                         : VRPlatformNone::GetVRButtonDown(hand, button);
    }
    bool GetVRButtonUp(HandType hand, Buttons button) const override {
        return button == Buttons::Cancel ? Engine::Input::GetKeyUp(CANCEL_KEY)
                                         : VRPlatformNone::GetVRButtonUp(hand, button);
    }
    void PrepareAchievement(AchievementDefine::Keys key) override { Note("prepare", key); }
    void UnlockAchievement(AchievementDefine::Keys key) override { Note("unlock", key); }

    std::vector<std::string> requests;

private:
    void Note(std::string_view what, AchievementDefine::Keys key) {
        requests.push_back(Format("{0} {1}", what, Engine::ToInt(key)));
    }
};
ENGINE_COMPONENT(ConsolePlatform);

class OtherPlatformTest : public Testing::ScenarioTest {
protected:
    // Copies the bundled phone prefab with the component's name swapped, so the game builds this
    // platform by its usual route. The copy has to be written before Boot, which is why it is done
    // in the constructor.
    OtherPlatformTest() {
        const std::string file = "Prefabs/Core/PhonePlatform.yaml";
        const std::vector<std::uint8_t> phone = Engine::Files::Read(Engine::BundledContentFolder() / file);
        m_content.Write(
            file, Engine::ReplaceAll(std::string(phone.begin(), phone.end()), "VRPlatformNone", "ConsolePlatform"));
    }

    // The five seconds after the release let a scene change finish. They also show that a hold
    // which was too short has no late effect.
    void HoldCancel(float seconds) {
        Engine::Service<Engine::InputDevice>().PressKey(CANCEL_KEY);
        Game().Wait(seconds);
        Engine::Service<Engine::InputDevice>().ReleaseKey(CANCEL_KEY);
        Game().Wait(5.0f);
    }
};

TEST_F(OtherPlatformTest, HoldingCancelForASecondLeavesACutSceneOutsidePlay) {
    m_content.Write("Scenes/FusionCatScene.yaml",
                    "objects: [components: {AdvCutScene: {_director: .}, Director: {m_timeline: Timelines/Long}}]");
    // At a length of 100 the timeline outlasts the roughly 13 seconds of waiting, so the scene
    // cannot end by itself.
    m_content.Write("Timelines/Long.yaml", "{length: 100, tracks: []}");
    Boot();
    TransitionManager::Instance()->ChangeActiveSceneAsync(SceneDefine::FusionCatScene);
    Play("wait-scene FusionCatScene\nwait 1");

    // The two holds lie on either side of one second, and the release between them means each is
    // timed from zero.
    HoldCancel(0.9f);
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "FusionCatScene");
    HoldCancel(1.1f);
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "020MainTitle");
}

TEST_F(OtherPlatformTest, AchievementRowsAndTheLastEndingReachThePlatform) {
    // The second number picks the request: 0 prepares and 1 unlocks, while 2 sends nothing, so key
    // 5 is absent below. Key 17 comes from the FinalFlagEnabler component.
    WriteScenario(500, Format("{0}Achievement,3 0\nAchievement,4 1\nAchievement,5 2\nText,0 1\n", OPENING));
    StartAt(500);
    Game().WaitText("Line 1");
    GameObject::Create("Ending")->AddComponent<FinalFlagEnabler>();
    Game().WaitFrames(2);
    EXPECT_THAT(VRPlatformNone::Current().As<ConsolePlatform>()->requests,
                testing::ElementsAre("prepare 3", "unlock 4", "unlock 17"));
}

} // namespace
} // namespace Halvern
