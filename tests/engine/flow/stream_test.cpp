/*
 * Checks subjects, properties and the operators built on streams, mainly by recording what arrives
 * into one list and comparing it as a whole. Values travel synchronously: Emit returns after the
 * subscribers have run, except where an operator holds a value for later frames. Subscriptions
 * belong to an owner and end with it or by Dispose, and that end must travel back up to the
 * source.
 */
#include "engine/flow/subject.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands for completion in the recorded list, so tests must not emit -1 as a value.
constexpr int COMPLETED = -1;

class StreamTest : public Testing::WorldTest {
protected:
    Subscription Record(const Stream<int>& stream) {
        return stream.Subscribe(
            m_owner, [this](int value) { m_seen.push_back(value); }, [this] { m_seen.push_back(COMPLETED); });
    }
    void EmitAll(std::initializer_list<int> values) {
        for (const int value : values) {
            m_numbers.Emit(value);
        }
    }

    Subject<int> m_numbers;
    std::vector<int> m_seen;
};

TEST_F(StreamTest, SubscribersMaySubscribeDisposeAndEmitWhileTheyAreCalled) {
    Subscription victim;
    // First ends this subscription after one value; otherwise the nested Emit would call it again
    // without end.
    m_numbers.First().Subscribe(m_owner, [&] {
        victim.Dispose();
        Record(m_numbers.Map([](int value) { return value * 100; }));
        m_numbers.Emit(2);
    });
    victim = m_numbers.Subscribe(m_owner, [] { FAIL(); });
    Record(m_numbers);
    m_numbers.Emit(1);
    // The nested 2 reaches both recorders before the outer 1 goes on. The mapped one joined during
    // the outer emission and so does not get it: there is no 100. The victim is disposed before
    // its turn and is not called.
    EXPECT_THAT(m_seen, ElementsAre(2, 200, 1));
}

TEST_F(StreamTest, ASubscriberMayDestroyTheSubjectOrThrow) {
    auto subject = std::make_unique<Subject<int>>();
    const Stream<int> stream = *subject;
    // The subject goes away in the middle of its own emission, and the recorder behind it must
    // still get the 1. Subscribing to the stream afterwards is allowed and brings nothing.
    stream.Subscribe(m_owner, [&] { subject.reset(); });
    Record(stream);
    subject->Emit(1);
    Record(stream);

    m_numbers.Filter([](int value) { return value == 2; }).Subscribe(m_owner, [] { throw std::runtime_error("no"); });
    Record(m_numbers);
    // The exception reaches the emitter and cuts the emission short, so the recorder misses the 2.
    // The subject must remain usable, as the 3 shows.
    EXPECT_THROW(m_numbers.Emit(2), std::runtime_error);
    m_numbers.Emit(3);
    EXPECT_THAT(m_seen, ElementsAre(1, 3));
}

TEST_F(StreamTest, AnOwnersEndReachesBackThroughTheOperators) {
    {
        const Owner owner;
        m_numbers.Skip(1).Merge(m_numbers.DelayFrames(1)).Subscribe(owner, [] { FAIL(); });
        // Skip swallows this value while the delay holds it back; the steps below would deliver it
        // if the owner's end had not cancelled it.
        m_numbers.Emit(1);
    }
    EXPECT_FALSE(m_numbers.HasSubscribers());
    Step(2);
}

TEST_F(StreamTest, PropertiesAndOneShotsGreetLateSubscribers) {
    Property<int> property(1);
    Record(property);
    property.SetValue(1);
    property.SetValue(2);
    OneShotSubject<int> once;
    once.Fire(7);
    once.Fire(8);
    Record(once);
    // Setting an equal value tells nobody, and a second Fire is ignored: the late subscriber gets
    // the 7 and the completion.
    EXPECT_THAT(m_seen, ElementsAre(1, 2, 7, COMPLETED));
}

TEST_F(StreamTest, CountingOperators) {
    Subject<> stop;
    // Each stream counts afresh from its subscription. TakeUntil ends before passing the 2 that
    // stops it. Repeat subscribes again after each end: skip 1, give 1, skip 2, give 3. Merge
    // completes once both sides have. Repeating a stream that ends without a value must stop, or
    // it would go round forever.
    const std::pair<Stream<int>, std::vector<int>> CASES[] = {
        {m_numbers.Skip(1).Take(2), {1, 2, COMPLETED}},
        {m_numbers.Distinct(), {1, 2, 3}},
        {m_numbers.TakeUntil(m_numbers.Filter([](int value) { return value == 2; })), {1, 1, COMPLETED}},
        {m_numbers.Skip(1).First().Repeat(), {1, 3}},
        {m_numbers.Take(1).Merge(m_numbers.Skip(3).Take(1)), {1, 3, COMPLETED}},
        {m_numbers.Take(0).Repeat(), {COMPLETED}},
    };
    for (const auto& [stream, expected] : CASES) {
        m_seen.clear();
        Subscription subscription = Record(stream);
        EmitAll({1, 1, 2, 3});
        subscription.Dispose();
        EXPECT_EQ(m_seen, expected);
    }
}

TEST_F(StreamTest, ShareDoesItsWorkOnceForAll) {
    int calls = 0;
    // Without sharing, each subscriber would run the function itself and the list would read 1, 2.
    const Stream<int> shared = m_numbers.Map([&calls] { return ++calls; }).Share();
    Subscription first = Record(shared);
    Subscription second = Record(shared);
    m_numbers.Emit(0);
    first.Dispose();
    second.Dispose();
    m_numbers.Emit(0);
    EXPECT_THAT(m_seen, ElementsAre(1, 1));
    EXPECT_FALSE(m_numbers.HasSubscribers());
}

TEST_F(StreamTest, TimedOperatorsCountFramesAndSeconds) {
    Record(m_numbers.ThrottleFirst(0.5f).Delay(1.0f));
    // The 2 falls within half a second of the 1 and is dropped. The 3 comes 30 frames later, when
    // the pause is just over.
    EmitAll({1, 2});
    Step(30);
    EmitAll({3});
    m_numbers.Complete();
    Step(29);
    EXPECT_THAT(m_seen, IsEmpty());
    // Frame 60 is one second after the first value. The 3 follows at frame 90, and the completion
    // is delayed along with it instead of overtaking it.
    Step(1);
    EXPECT_THAT(m_seen, ElementsAre(1));
    Step(30);
    EXPECT_THAT(m_seen, ElementsAre(1, 3, COMPLETED));
}

TEST_F(StreamTest, WatchGivesTheValueAndThenItsChangesOnceAFrame) {
    int value = 1;
    Record(Streams::Watch([&value] { return value; }));
    Step(2);
    // Two changes between frames count as one: only the value found at the next look is passed on.
    value = 2;
    value = 3;
    Step(2);
    EXPECT_THAT(m_seen, ElementsAre(1, 3));
}

} // namespace
} // namespace Engine
