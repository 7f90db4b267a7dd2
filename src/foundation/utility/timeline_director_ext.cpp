/*
 * Turns a director's own events, which carry no value, into streams that emit the director, and
 * builds on them a stream that also plays it. There the subscription adopts a `Playback`, which
 * stops the director if the subscription ends first; a regular stop disarms it before the
 * subscriber hears of anything.
 */
#include "foundation/utility/timeline_director_ext.h"

namespace Halvern::TimelineDirectorExt {

namespace {

Stream<DirectorRef> Naming(const DirectorRef& director, const Stream<>& event) {
    return event.Map([director] { return director; });
}

/// Stops the director when it is ended before the director has stopped.
class Playback : public Engine::Activity {
public:
    explicit Playback(DirectorRef director) : m_director(std::move(director)) {}

    void LetGo() { m_director = nullptr; }

private:
    void OnEnded() override {
        if (m_director && m_director->IsPlaying()) {
            m_director->Stop();
        }
    }

    DirectorRef m_director;
};

} // namespace

Stream<DirectorRef> PlayedAsObservable(const DirectorRef& director) {
    return Naming(director, director->Played());
}

Stream<DirectorRef> PausedAsObservable(const DirectorRef& director) {
    return Naming(director, director->Paused());
}

Stream<DirectorRef> StoppedAsObservable(const DirectorRef& director) {
    return Naming(director, director->Stopped());
}

Stream<DirectorRef> PlayAsStream(const DirectorRef& director) {
    return Stream<DirectorRef>([director](const Engine::ObserverPtr<DirectorRef>& out) {
        // The earlier run is stopped before the subscription to `Stopped` below is made, so that
        // its stop is not taken for the end of the new run.
        if (director->IsPlaying()) {
            director->Stop();
        }
        director->Play();

        const auto playback = std::make_shared<Playback>(director);
        out->Adopt(playback);
        director->Stopped().First().Connect(*out, [director, out, playback] {
            // The subscriber may start the director again, and that run is not ours to stop.
            playback->LetGo();
            out->Next(director);
            out->Complete();
        });
    });
}

} // namespace Halvern::TimelineDirectorExt
