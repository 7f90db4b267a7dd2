/*
 * Exercises the lifetime rules of the singleton bases and the order in which the pump updates
 * components. The helper components write what they do to a shared Journal service; a test steps
 * the world and compares the entries in order. Taking the journal also empties it, so a comparison
 * covers what happened since the last take.
 */
#include "foundation/singleton.h"

#include "foundation/game_logic.h"
#include "foundation/singleton_updatable_component.h"
#include "foundation/utility/object_extensions.h"
#include "support/world_test.h"

namespace Halvern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What the components below have done, in order.
struct Journal : std::vector<std::string> {};

void Note(std::string entry) {
    Engine::Service<Journal>().push_back(std::move(entry));
}

class Harbour : public SingletonComponent<Harbour> {
    void InitializeOnAwake() override { Note("open " + Name()); }
    void ShutdownOnDestroy() override { Note("close " + Name()); }
};

class EarlyVisitor : public Engine::Component {
    // Puts this Awake ahead of Harbour's, so Instance has to find a component that has not woken
    // yet.
    int ExecutionOrder() const override { return -1; }
    void Awake() override { Note("visit " + Harbour::Instance()->Name()); }
};

class Walker : public UpdateableComponent {
public:
    void OnUpdate(float /*delta*/) override {
        Note(Name());
        if (onStep) {
            // The member is emptied before the call, so an action runs once even if it throws, and
            // it may set a new one.
            std::exchange(onStep, {})();
        }
    }

    std::function<void()> onStep;
};

class Bell : public SingletonUpdatableComponent<Bell> {
    void InitializeOnStart() override { Note("ring " + Name()); }
};

class Tide : public Singleton<Tide> {};

ENGINE_COMPONENT(Harbour);
ENGINE_COMPONENT(EarlyVisitor);

class ManagerTest : public Testing::WorldTest {
protected:
    template <class T>
    static Ref<T> Add(std::string name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    static std::vector<std::string> Taken() { return std::exchange(Engine::Service<Journal>(), {}); }

    std::vector<std::string> StepAndTake() {
        Step();
        return Taken();
    }
};

TEST_F(ManagerTest, TheFirstToWakeStaysAndADuplicateRemovesItself) {
    const Ref<Harbour> first = Add<Harbour>("A");
    const Ref<Harbour> second = Add<Harbour>("B");
    EXPECT_THAT(StepAndTake(), ElementsAre("open A"));
    EXPECT_FALSE(second);
    EXPECT_EQ(Harbour::Instance(), first);
    EXPECT_TRUE(m_log.Has("is Destoyed due to singleton duplication."));

    first->Object().Destroy();
    EXPECT_THAT(StepAndTake(), ElementsAre("close A"));
    EXPECT_FALSE(Harbour::HasInstance());
}

TEST_F(ManagerTest, ASearchAdoptsOneCandidateAndDestroysSeveral) {
    EXPECT_FALSE(Harbour::Instance());
    EXPECT_THAT(m_log.Lines(), ElementsAre(HasSubstr("Search singleton of 'Halvern::")));

    const Ref<Harbour> first = Add<Harbour>("A");
    first->Shutdown(false);
    EXPECT_EQ(Harbour::Instance(), first);
    // The one entry comes from waking. Shutdown(false) writes no close, and adopting the component
    // again does not open it a second time.
    EXPECT_THAT(Taken(), ElementsAre("open A"));

    // A has to give up the instance before B is added, or B would remove itself as a duplicate.
    first->Shutdown(false);
    Add<Harbour>("B")->Shutdown(false);
    EXPECT_FALSE(Harbour::Instance());
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("You have more than one Harbour in the Scene.")));
    Step();
    EXPECT_FALSE(Engine::Scenes::Find<Harbour>());
}

TEST_F(ManagerTest, OneThatWasAdoptedBeforeItWokeStaysTheInstance) {
    LoadScene("- {name: A, components: {Harbour: {}, EarlyVisitor: {}}}");
    EXPECT_THAT(StepAndTake(), ElementsAre("visit A", "open A"));
    EXPECT_TRUE(Harbour::HasInstance());
}

TEST_F(ManagerTest, QuittingGivesUpTheInstanceWithoutShuttingItDown) {
    const Ref<Harbour> harbour = Add<Harbour>("A");
    m_world.NotifyQuit();
    EXPECT_FALSE(Harbour::HasInstance());
    harbour->Object().Destroy();
    EXPECT_THAT(StepAndTake(), ElementsAre("open A"));
}

TEST_F(ManagerTest, APumpedSingletonIsChosenAtItsFirstRun) {
    const Ref<Bell> first = Add<Bell>("A");
    const Ref<Bell> second = Add<Bell>("B");
    // Before the first run, Instance returns the first candidate without settling on it, so
    // HasInstance is still false and having two candidates is no error.
    EXPECT_EQ(Bell::Instance(), first);
    EXPECT_FALSE(Bell::HasInstance());
    EXPECT_THAT(StepAndTake(), ElementsAre("ring A"));
    EXPECT_FALSE(second);
    EXPECT_TRUE(Bell::HasInstance());
}

TEST_F(ManagerTest, APlainSingletonIsTheOneConstructedLast) {
    Tide* const made = &Tide::Instance();
    EXPECT_EQ(&Tide::Instance(), made);
    Tide byHand;
    EXPECT_EQ(&Tide::Instance(), &byHand);
}

TEST_F(ManagerTest, ThePumpStepsTheActiveInTheOrderTheyFirstRan) {
    // This walker has its first frame without a pump and is not picked up later either: its name
    // must be missing from the journal below.
    Add<Walker>("before the pump");
    Step();
    Add<GameLogic>("Pump");
    const Ref<Walker> a = Add<Walker>("a");
    const Ref<Walker> b = Add<Walker>("b");
    const Ref<Walker> c = Add<Walker>("c");
    EXPECT_THAT(StepAndTake(), ElementsAre("a", "b", "c"));

    a->SetEnabled(false);
    b->Object().SetActive(false);
    c->SetIsActive(false);
    EXPECT_THAT(StepAndTake(), ElementsAre());

    // Resuming them in a different order and giving c another priority must not change the order
    // of the pass.
    c->SetIsActive(true);
    c->SetPriority(-1);
    b->Object().SetActive(true);
    a->SetEnabled(true);
    EXPECT_THAT(StepAndTake(), ElementsAre("a", "b", "c"));
}

TEST_F(ManagerTest, ChangesDuringAPassTakeEffectInTheNext) {
    Add<GameLogic>("Pump");
    const Ref<Walker> a = Add<Walker>("a");
    const Ref<Walker> b = Add<Walker>("b");
    a->onStep = [b] {
        Add<Walker>("late");
        b->Destroy();
    };
    // The pass works on the set it began with: late waits for the next one, and b, though
    // destroyed by a's action, still runs here.
    EXPECT_THAT(StepAndTake(), ElementsAre("a", "b"));
    EXPECT_THAT(StepAndTake(), ElementsAre("a", "late"));

    ComponentExtension::DestroyImmediate(*a);
    EXPECT_FALSE(a);
    EXPECT_THAT(StepAndTake(), ElementsAre("late"));
}

TEST_F(ManagerTest, AnExceptionEndsOnePassOnly) {
    Add<GameLogic>("Pump");
    Add<Walker>("a")->onStep = [] { throw std::runtime_error("tripped"); };
    Add<Walker>("b");
    // The throw cuts the pass short after a, so b is skipped in this frame; the next frame runs
    // both.
    EXPECT_THAT(StepAndTake(), ElementsAre("a"));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("tripped")));
    EXPECT_THAT(StepAndTake(), ElementsAre("a", "b"));
}

} // namespace
} // namespace Halvern
