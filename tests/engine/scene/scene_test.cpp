/*
 * Drives scenes frame by frame and checks the order of component hooks, destruction, reparenting,
 * prefabs, loading and quitting. Probe components write each hook into a journal kept as a
 * service, and a test can attach a reaction to an entry to act in the middle of that hook. Tests
 * load a scene, advance it with Step, then take the journal and compare it; taking empties it, so
 * each comparison covers what happened since the last one.
 */
#include "engine/assets/assets.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"
#include "engine/scene/prefab.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> entries;
    /// What a probe does after it has written the entry that is the key.
    std::map<std::string, std::function<void()>> reactions;
};

// Names given in Describe are the keys a scene file may set, and the name in DescribeActions is
// what an event can call.
class Probe : public Component {
public:
    void Describe(Fields& fields) override {
        fields("number", number)("partner", partner)("event", event)("kind", kind);
    }
    void DescribeActions(Actions& actions) override { actions("Add", &Probe::Add); }
    void Add(int amount) { number += amount; }

    int number = 0;
    Ref<Probe> partner;
    Event event;
    LogKind kind = LogKind::Log;

private:
    void Awake() override { Write("wakes"); }
    void OnEnable() override { Write("on"); }
    void Start() override { Write("starts"); }
    void Update() override { Write("updates"); }
    void OnDisable() override { Write("off"); }
    void OnDestroy() override { Write("goes"); }
    void OnApplicationQuit() override { Write("quits"); }

    void Write(std::string_view what) const {
        Journal& journal = Service<Journal>();
        // The entry is copied because a reaction can make other probes write, and a growing vector
        // would invalidate a reference into it.
        const std::string entry = journal.entries.emplace_back(Format("{0} {1}", Name(), what));
        // Extracting the reaction first makes it run once and keeps the function alive during the
        // call, even if it changes the map.
        if (const auto reaction = journal.reactions.extract(entry)) {
            reaction.mapped()();
        }
    }
};
ENGINE_COMPONENT(Probe);

// Order -1 puts its hooks before those of a plain Probe, wherever its object stands in the file.
class EarlyProbe : public Probe {
    int ExecutionOrder() const override { return -1; }
};
ENGINE_COMPONENT(EarlyProbe);

class SceneTest : public Testing::WorldTest {
protected:
    static std::vector<std::string> TakeJournal() { return std::exchange(Service<Journal>().entries, {}); }
    // A second reaction for the same entry replaces one that has not run yet.
    static void On(const std::string& entry, std::function<void()> reaction) {
        Service<Journal>().reactions[entry] = std::move(reaction);
    }
    static Ref<GameObject> At(std::string_view path) { return Scenes::Named("Test")->Root().Find(path); }
    static Ref<Probe> ProbeAt(std::string_view path) { return At(path)->GetComponent<Probe>(); }

    // Object c comes last in the file but carries the EarlyProbe, so execution order and hierarchy
    // disagree and can be told apart.
    void LoadFamily() {
        LoadScene(R"(
- name: a
  components: {Probe: }
  children: [{name: b, components: {Probe: }}]
- {name: c, components: {EarlyProbe: }})");
    }
    void WriteScene(const std::string& name) {
        m_content.Write("Scenes/" + name + ".yaml", "objects: [{name: " + name + ", components: {Probe: }}]");
    }
};

TEST_F(SceneTest, HooksRunByExecutionOrderAndThenHierarchy) {
    LoadFamily();
    // Waking and enabling happen together for each component during the load, while the first
    // Start waits for a frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("c wakes", "c on", "a wakes", "a on", "b wakes", "b on"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("c starts", "a starts", "b starts", "c updates", "a updates", "b updates"));
}

TEST_F(SceneTest, DeactivatingInAFirstRunPostponesThoseBelow) {
    LoadFamily();
    At("c")->SetActive(false);
    TakeJournal();
    // Switching a off inside its own Start takes b along before b has started. Later b catches up
    // on its Start, while a goes straight to updates because it has already started.
    On("a starts", [] { At("a")->SetActive(false); });
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a starts", "a off", "b off"));
    At("a")->SetActive(true);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a on", "b on", "b starts", "a updates", "b updates"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndAnExceptionStopsOnlyItsHook) {
    LoadFamily();
    Step();
    const Ref<Probe> child = ProbeAt("a/b");
    TakeJournal();
    // Both happen in one hook: the exception ends c's update, yet a and b still update in this
    // frame although a is already marked for destruction.
    On("c updates", [] {
        At("a")->Destroy();
        throw std::runtime_error("tripped");
    });
    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("c updates", "a updates", "b updates", "a off", "b off", "a goes", "b goes"));
    // A Ref turns false once its target is destroyed, even though the test still holds it.
    EXPECT_FALSE(child);
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("tripped")));

    // This destroys the component, not its object. The second frame shows that no further hook
    // follows.
    ProbeAt("c")->Destroy();
    Step(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("c updates", "c off", "c goes"));
}

TEST_F(SceneTest, AChildMovedAwayInALastHookSurvives) {
    LoadFamily();
    const Ref<GameObject> child = At("a/b");
    // The reaction runs in the parent's last hook, when b is already due to go with the scene;
    // moving it out at that point must still save it.
    On("a goes", [child] { Scenes::KeepForever(*child); });
    Scenes::UnloadAsync("Test");
    Step(2);
    EXPECT_FALSE(Scenes::Named("Test"));
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->IsActiveInHierarchy());
    EXPECT_THAT(TakeJournal(), testing::Not(testing::Contains("b goes")));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesALoop) {
    // The negative X scale mirrors a, so keeping the pose has to cope with a reflection as well as
    // a rotation.
    LoadScene(R"(
- {name: a, position: [1, 2, 3], rotation: [10, 90, 0], scale: [-2, 2, 2], children: [{name: b}]}
- {name: c, position: [4, 0, 0], rotation: [0, 30, 20]})");
    const Ref<GameObject> moved = At("c");
    // A point away from the origin reveals errors in rotation and scale that the position alone
    // would hide.
    const Vector3 tip = moved->TransformPoint({1, 1, 1});
    moved->SetParent(At("a/b"));
    EXPECT_LT(glm::distance(moved->TransformPoint({1, 1, 1}), tip), 1e-4f);
    At("a")->SetLocalPosition({1, 3, 3});
    // Parent a rises by 1, from y 2 to 3, so c goes from (4, 0, 0) to (4, 1, 0).
    EXPECT_LT(glm::distance(moved->Position(), Vector3(4, 1, 0)), 1e-4f);

    // By now a is an ancestor of c, so the request is refused with one error and the path stays.
    At("a")->SetParent(moved);
    EXPECT_EQ(moved->Path(), "a/b/c");
    EXPECT_EQ(m_log.TakeErrors().size(), 1u);
}

TEST_F(SceneTest, PrefabsTakeOverridesAndCopiesReferToThemselves) {
    m_content.Write("Pair.yaml", R"(
components:
  Probe: {number: 1, partner: $Inner, event: {target: Inner, call: Add, argument: 5}}
children:
  - {name: Inner, components: {Probe: {number: 2, partner: /}}}
  - {name: Sky, layer: Environment})");
    // The override points Inner's partner at the second Probe of an object outside the prefab,
    // replacing the link to the prefab's root.
    LoadScene(R"(
- {name: Outsider, components: {Probe: , Probe#second: {number: 9}}}
- prefab: Pair
  layer: UI
  overrides:
    Inner: {components: {Probe: {partner: "/Outsider:Probe#second"}}})");
    const Ref<GameObject> copy = At("Pair")->Instantiate();
    const Ref<Probe> outer = copy->GetComponent<Probe>();
    // The copy's event must reach the copy's own Inner: 2 + 5 = 7 there, while the original Inner
    // keeps 2.
    outer->event.Invoke();

    EXPECT_EQ(outer->partner, copy->Find("Inner")->GetComponent<Probe>());
    EXPECT_EQ(outer->partner->number, 7);
    // A reference that leads out of the copied tree keeps its target, the probe with number 9.
    EXPECT_EQ(outer->partner->partner->number, 9);
    EXPECT_EQ(ProbeAt("Pair/Inner")->number, 2);
    // The layer set on the prefab's instance reaches children that name none, and Sky keeps its
    // own.
    EXPECT_EQ(copy->Find("Inner")->Layer(), LayerNamed("UI"));
    EXPECT_EQ(copy->Find("Sky")->Layer(), LayerNamed("Environment"));
}

TEST_F(SceneTest, AFaultyFileGivesOneErrorWithItsLineAndWakesNothing) {
    m_content.Write("Loop.yaml", "children:\n  - prefab: Loop");
    m_content.Write("Echo.yaml", "include: Echo");
    const std::pair<std::string_view, std::string_view> CASES[] = {
        {"- components: {Lantern: }", "Test.yaml:3: unknown component 'Lantern'"},
        {"- components: {Probe: {numbr: 1}}", "Test.yaml:3: unknown field 'numbr'"},
        {"- components: {Probe: {kind: Shout}}", "Test.yaml:3: expected a name or number of LogKind"},
        {"- components: {Probe: {partner: ../..}}", "Test.yaml:3: there is no object"},
        {"- components: {Probe: {event: {target: ., call: Jump}}}", "Test.yaml:3: '.' has no operation 'Jump'"},
        {"- components: {Probe: {event: {target: ., call: Add, argument: x}}}", "Test.yaml:3: expected a whole"},
        {"- position: [1, 2]", "Test.yaml:3: expected a list of 3"},
        {"- colour: red", "Test.yaml:3: unknown key 'colour'"},
        {"- prefab: /etc/passwd", "Test.yaml:3: '/etc/passwd': expected an address inside"},
        {"- include: ../Echo", "Test.yaml:3: ../Echo.yaml: no content folder has"},
        {"- include: Echo", "Echo.yaml:1: 'Echo' includes itself"},
        {"- prefab: Loop", "Loop.yaml:2: 'Loop' includes itself"},
    };
    for (const auto& [object, expected] : CASES) {
        // A sound probe precedes each fault, so the empty journal at the end proves that nothing
        // wakes unless the whole scene is valid.
        EXPECT_FALSE(LoadScene("- components: {Probe: }\n" + std::string(object)));
        EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr(expected)));
    }
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(SceneTest, LoadsFinishByPriorityAndWakeBeforeTheyComplete) {
    for (const std::string name : {"low", "held", "high"}) {
        WriteScene(name);
    }
    Scenes::LoadAsync("low")->SetPriority(-1);
    const auto held = Scenes::LoadAsync("held");
    held->SetHeld(true);
    Scenes::LoadAsync("high")->Completed().Subscribe(m_owner, [] { Service<Journal>().entries.emplace_back("done"); });
    Step(2);
    // High finishes before low by priority and wakes before its completion is announced. Starts
    // and updates then run low first, which is the order of the LoadAsync calls.
    EXPECT_THAT(TakeJournal(), ElementsAre("high wakes", "high on", "done", "low wakes", "low on", "low starts",
                                           "high starts", "low updates", "high updates"));
    // A held load stops at 0.9, and its scene can already be found by name though it is not
    // loaded.
    EXPECT_FLOAT_EQ(held->Progress(), 0.9f);
    EXPECT_FALSE(Scenes::Named("held")->IsLoaded());
    held->SetHeld(false);
    Step();
    EXPECT_TRUE(held->IsDone());

    // High was the first to finish and is the active scene; once it is unloaded the role passes to
    // low, not to held.
    EXPECT_EQ(Scenes::Active(), Scenes::Named("high"));
    Scenes::UnloadAsync("high");
    Step();
    EXPECT_EQ(Scenes::Active(), Scenes::Named("low"));
}

TEST_F(SceneTest, ACancelledOrFailedLoadStillCompletes) {
    WriteScene("cancelled");
    const auto cancelled = Scenes::LoadAsync("cancelled");
    const auto missing = Scenes::LoadAsync("missing");
    // Unloading a scene that is still loading cancels the load, and all three operations must
    // complete so that nobody waits forever.
    const auto unload = Scenes::UnloadAsync("cancelled");
    Step(2);
    EXPECT_TRUE(cancelled->IsDone() && missing->IsDone() && unload->IsDone());
    EXPECT_TRUE(cancelled->HasFailed() && missing->HasFailed());
    EXPECT_FALSE(Scenes::Named("cancelled") || Scenes::Named("missing"));
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // Only the missing file is logged; the cancelled load counts as failed but leaves no error.
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Scenes/missing")));
}

TEST_F(SceneTest, QuitReachesInactiveObjectsWhileSearchesStillWork) {
    LoadFamily();
    At("a")->SetActive(false);
    TakeJournal();
    size_t found = 0;
    // With a switched off, b is inactive too, yet its quit hook runs. The search made from there
    // finds just c's probe, since EarlyProbe counts as a Probe and inactive ones are left out.
    On("b quits", [&found] { found = Scenes::FindAll<Probe>().size(); });
    m_world.NotifyQuit();
    EXPECT_THAT(TakeJournal(), ElementsAre("c quits", "a quits", "b quits"));
    EXPECT_EQ(found, 1u);
}

} // namespace
} // namespace Engine
