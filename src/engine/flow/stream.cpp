/*
 * Builds streams of time from scheduler jobs. A stream is a recipe here: its deadline is worked
 * out when an observer connects, not when the stream is made, and the job is adopted by that
 * observer so that both end together. The streams that emit once share one helper, which takes the
 * deadline as a function.
 */
#include "engine/flow/stream.h"

#include "engine/base/clock.h"

namespace Engine::Streams {
namespace {

void EmitAndComplete(Observer<Unit>& out) {
    out.Next();
    out.Complete();
}

Stream<> Once(std::function<Deadline()> due) {
    return Stream<>([due = std::move(due)](const ObserverPtr<>& out) {
        out->Adopt(StartJobAt(due(), [out] { EmitAndComplete(*out); }));
    });
}

} // namespace

Stream<> Timer(float seconds) {
    return Once([seconds] { return Deadline::InSeconds(seconds); });
}

Stream<> TimerFrames(int frames) {
    return Once([frames] { return Deadline::InFrames(frames); });
}

Stream<> NextFrame() {
    return TimerFrames(1);
}

Stream<> Interval(float seconds) {
    return Stream<>([seconds](const ObserverPtr<>& out) {
        out->Adopt(StartJob([out, seconds, due = Deadline::InSeconds(seconds)]() mutable {
            if (due.HasPassed()) {
                // Counted from now, so a long frame is not made up for: at 0.1 s, a frame of 0.25
                // s emits once.
                due = Deadline::InSeconds(seconds);
                out->Next();
            }
            return true;
        }));
    });
}

Stream<> EveryFrame() {
    return Interval(0.0f);
}

Stream<> WhenAll(std::vector<Stream<>> streams) {
    return Stream<>([streams = std::move(streams)](const ObserverPtr<>& out) {
        // The extra count stands for this loop, so that no streams, or only finished ones, still emit exactly once.
        const auto completeOne = [out, open = std::make_shared<size_t>(streams.size() + 1)] {
            // The copies share one count. Two streams start it at 3, and whichever call takes the
            // last one emits.
            if (--*open == 0) {
                EmitAndComplete(*out);
            }
        };
        for (const Stream<>& stream : streams) {
            stream.Connect(
                *out, [] {}, completeOne);
        }
        completeOne();
    });
}

} // namespace Engine::Streams
