/*
 * Exercises scene changes, reservations, additions and unloading on a TransitionManager in a bare
 * world, without booting the game. The fixture turns each notification into a short text: "from"
 * before a transition, "to" after it, and "told" for the caller's own callback. Tests request
 * something, step enough frames for loading, and compare these texts with the scenes that exist.
 * Failures follow one rule: the caller is still told, with a scene whose id reads -1, and the
 * manager stays usable.
 */
#include "core/app/transition_manager.h"

#include "support/world_test.h"

namespace Halvern {
namespace {

using SceneRef = TransitionManager::SceneRef;
using testing::ElementsAre;
using testing::HasSubstr;

// Frames granted for a load or unload to finish. Nothing polls for completion, so a slower load
// shows up as a missing event.
constexpr int LOAD_FRAMES = 20;

class TransitionManagerTest : public Testing::WorldTest {
protected:
    TransitionManagerTest() {
        for (const SceneDefine scene : {SceneDefine::TownA, SceneDefine::TownB}) {
            Write(scene, "objects: []");
        }
        // The file exists but names an unknown component, which makes this scene fail differently
        // from an id that has no file.
        Write(SceneDefine::Building, "objects: [{name: Lamp, components: {NoSuchThing: {}}}]");
        // Loaded before the manager exists, which then takes it as its current scene; hence "from
        // Blank" in the first test.
        Engine::Scenes::LoadNow("021Blank");
        LoadScene("- {name: Manager, components: {TransitionManager: {}}}");
        manager = TransitionManager::Instance();
        manager->OnBeforeTransition().Subscribe(m_owner, [this](const SceneRef& scene) { Note("from", scene); });
        manager->OnCompleteTransition().Subscribe(m_owner, [this](const SceneRef& scene) { Note("to", scene); });
    }

    void Write(SceneDefine scene, std::string_view yaml) {
        m_content.Write(Format("Scenes/{0}.yaml", SceneNameDefine::NameOf(scene)), yaml);
    }
    void Note(std::string_view what, const SceneRef& scene) {
        events.push_back(Format("{0} {1}", what, TransitionManager::GetSceneIdByScene(scene)));
    }
    void Change(SceneId scene) {
        manager->ChangeActiveSceneAsync(scene, m_owner, [this](const SceneRef& loaded) { Note("told", loaded); });
    }

    Ref<TransitionManager> manager;
    std::vector<std::string> events;
};

TEST_F(TransitionManagerTest, AChangeReplacesTheSceneAndRefusesASecondOne) {
    Change(SceneDefine::TownA);
    // Asked for while TownA is still loading: it is refused with an error, and its callback never
    // runs.
    Change(SceneDefine::TownB);
    Step(LOAD_FRAMES);

    EXPECT_THAT(events, ElementsAre("from Blank", "to TownA", "told TownA"));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("ChangeActiveScene")));
    EXPECT_EQ(Engine::Scenes::Active(), manager->CurrentScene());
    EXPECT_FALSE(TransitionManager::GetScene(SceneDefine::Blank));
}

TEST_F(TransitionManagerTest, AChangeToTheCurrentSceneOnlyCallsBackAFrameLater) {
    const SceneRef before = manager->CurrentScene();
    Change(SceneDefine::Blank);
    // The callback must not run inside the call, even though nothing needs loading. No "from" or
    // "to" follows either, since the scene is kept.
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_THAT(events, ElementsAre("told Blank"));
    EXPECT_TRUE(before);
}

TEST_F(TransitionManagerTest, AChangeTakesOverItsReservationAndTheRestAreDisposedOf) {
    manager->ReserveSceneFromList(std::array{Engine::ToInt(SceneDefine::TownA), Engine::ToInt(SceneDefine::TownB)});
    EXPECT_TRUE(manager->IsSceneReservedAndLoading(SceneDefine::TownA));
    // A reserved scene can already be found while it loads. The same reference must become the
    // current scene, which shows that it was not loaded a second time.
    const SceneRef reserved = TransitionManager::GetScene(SceneDefine::TownA);
    Change(SceneDefine::TownA);
    Step(LOAD_FRAMES);
    EXPECT_FALSE(manager->IsSceneReservedAndLoading(SceneDefine::TownB));
    manager->DisposeAllReservedScene();
    Step(LOAD_FRAMES);

    ASSERT_TRUE(reserved);
    EXPECT_EQ(manager->CurrentScene(), reserved);
    EXPECT_FALSE(TransitionManager::GetScene(SceneDefine::TownB));
    EXPECT_FALSE(m_log.Has("cpu boost"));
}

TEST_F(TransitionManagerTest, AReservedSceneThatWasUnloadedIsLoadedAgain) {
    manager->ReserveScene(SceneDefine::TownA);
    Step(LOAD_FRAMES);
    // Unloaded behind the reservation's back; the change must load it again instead of waiting for
    // a scene that is gone.
    manager->UnloadSceneAsync(SceneDefine::TownA);
    Step(LOAD_FRAMES);
    Change(SceneDefine::TownA);
    Step(LOAD_FRAMES);
    EXPECT_EQ(events.back(), "told TownA");
}

TEST_F(TransitionManagerTest, AChangeToAMissingSceneLeavesTheCurrentOneStanding) {
    Change(SceneDefine::TownA);
    Step(LOAD_FRAMES);
    events.clear();
    Change(SceneId(999));
    // The refusal is immediate, before any frame passes. No "from" is announced, so listeners do
    // not take leave of a scene that stays.
    EXPECT_FALSE(manager->IsChangingScene());
    Step(LOAD_FRAMES);

    EXPECT_THAT(events, ElementsAre("told -1"));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("TransitionManager")));
    ASSERT_TRUE(TransitionManager::GetScene(SceneDefine::TownA));
    EXPECT_EQ(manager->CurrentScene(), TransitionManager::GetScene(SceneDefine::TownA));
    EXPECT_EQ(Engine::Scenes::Active(), manager->CurrentScene());
}

TEST_F(TransitionManagerTest, AFaultySceneIsLoggedAndTheCallerTold) {
    // A scene with a faulty component, an id without a scene, and a negative id.
    for (const SceneId faulty : {SceneId(SceneDefine::Building), SceneId(999), SceneId(-4)}) {
        events.clear();
        manager->AddSceneAsync(faulty, m_owner, [this](const SceneRef& loaded) { Note("added", loaded); });
        Step(LOAD_FRAMES);
        // The change right after it meets a reservation that is failing, and must report the
        // failure rather than wait forever.
        manager->ReserveScene(faulty);
        Change(faulty);
        Step(LOAD_FRAMES);

        // Only the first and last events are fixed; what comes between may differ from fault to
        // fault.
        EXPECT_EQ(events.front(), "added -1");
        EXPECT_EQ(events.back(), "told -1");
        EXPECT_GE(m_log.TakeErrors().size(), 2);
        EXPECT_FALSE(manager->IsChangingScene());
        EXPECT_FALSE(manager->IsSceneReservedAndLoading(faulty));
    }
    // A good change still works after all the failures, so none of them left the manager locked.
    Change(SceneDefine::TownB);
    Step(LOAD_FRAMES);
    EXPECT_EQ(events.back(), "told TownB");
}

} // namespace
} // namespace Halvern
