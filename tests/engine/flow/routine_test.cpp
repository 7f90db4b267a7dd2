/*
 * Starts coroutines under an owner and checks when they run, in which order, and what ends them.
 * The fixture's routines write notes of the form "what@frame", so one list shows both order and
 * timing. Step moves the frames on; values from a subject resume a waiting routine at once,
 * without a step.
 */
#include "engine/flow/routine.h"

#include "engine/base/clock.h"
#include "engine/flow/subject.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public Testing::WorldTest {
protected:
    void Note(std::string_view what) { m_notes.push_back(Format("{0}@{1}", what, Time::Frame())); }

    // The name is taken by value because the coroutine keeps it across the wait, after the
    // caller's string may have gone.
    Routine NoteAround(std::string name, Wait wait) {
        Note(name);
        co_await wait;
        Note(name + " again");
    }
    Task<int> Answer(bool fails) {
        co_await NextFrame();
        if (fails) {
            throw std::runtime_error("no answer");
        }
        co_return 42;
    }
    Routine Ask(bool fails) { Note(std::to_string(co_await Answer(fails))); }
    // A stream that ends without a value yields an empty optional, noted as -1.
    Routine Listen(Stream<int> stream) { Note(std::to_string((co_await stream).value_or(-1))); }

    std::vector<std::string> m_notes;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndResumesInStartOrder) {
    const RoutineHandle slow = StartRoutine(m_owner, NoteAround("a", WaitSeconds(2 * Testing::FRAME_SECONDS)));
    StartRoutine(m_owner, NoteAround("b", WaitFrames(2)));
    // A condition that already holds does not suspend, so the routine is finished before its
    // handle is returned and the handle reads as false.
    EXPECT_FALSE(StartRoutine(m_owner, NoteAround("c", WaitUntil([] { return true; }))));
    EXPECT_TRUE(slow);
    Step(3);
    // Two frames' worth of seconds and two frames fall due together, and then the one started
    // first goes first.
    EXPECT_THAT(m_notes, ElementsAre("a@0", "b@0", "c@0", "c again@0", "a again@2", "b again@2"));
    EXPECT_FALSE(slow);
}

TEST_F(RoutineTest, OnlyTheEndOfFrameWaitResumesInTheFrameItBegan) {
    OnPhase(FramePhase::Input).First().Subscribe(m_owner, [this] {
        // Started ahead of the other, yet resumed after it: the next frame comes later than the
        // end of this one.
        StartRoutine(m_owner, NoteAround("next", NextFrame()));
        StartRoutine(m_owner, NoteAround("end", EndOfFrame()));
    });
    Step(2);
    EXPECT_THAT(m_notes, ElementsAre("next@1", "end@1", "end again@1", "next again@2"));
}

TEST_F(RoutineTest, TasksPassOnResultsAndFailures) {
    StartRoutine(m_owner, Ask(true));
    StartRoutine(m_owner, Ask(false));
    Step();
    EXPECT_THAT(m_notes, ElementsAre("42@1"));
    // The exception passes from the task into Ask, ends it before its note and is logged; the
    // second routine is not affected.
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("no answer")));
}

TEST_F(RoutineTest, AwaitsAStreamsFirstValueOrItsEnd) {
    Subject<int> later;
    Subject<int> never;
    const Property<int> already(5);
    StartRoutine(m_owner, Listen(later));
    StartRoutine(m_owner, Listen(never));
    StartRoutine(m_owner, Listen(already));
    later.Emit(1);
    later.Emit(2);
    never.Complete();
    // The property has a value at once, so its routine finishes while it is being started, ahead
    // of the two that wait. The second number finds nobody waiting.
    EXPECT_THAT(m_notes, ElementsAre("5@0", "1@0", "-1@0"));
}

TEST_F(RoutineTest, EndsWithItsOwnerOrItsHandle) {
    Subject<int> numbers;
    {
        const Owner owner;
        StartRoutine(owner, Ask(false));
        StartRoutine(owner, Listen(numbers));
    }
    StartRoutine(m_owner, Ask(false)).Dispose();
    // Would resume the listening routine if it had outlived its owner; the steps do the same for
    // the two that await an answer.
    numbers.Emit(1);
    Step(2);
    EXPECT_THAT(m_notes, testing::IsEmpty());
}

} // namespace
} // namespace Engine
