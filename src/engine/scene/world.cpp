/*
 * Sets up the engine's services, runs a frame as one fixed sequence of steps and takes the scenes
 * down at the end. A frame passes from input through finished loads, component hooks and routines
 * to drawing, and frees what was destroyed last. The service lookups rely on the World that
 * installed those services still being there.
 */
#include "engine/scene/world.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/subject.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

// Indexed by the value of the phase; `at` throws if `Count` itself is passed.
struct Phases {
    std::array<Subject<>, static_cast<size_t>(FramePhase::Count)> subjects;
};

Subject<>& SubjectOf(FramePhase phase) {
    return Service<Phases>().subjects.at(static_cast<size_t>(phase));
}

void Announce(FramePhase phase) {
    Guarded([phase] { SubjectOf(phase).Emit(); });
}

void FreeDestroyed() {
    // A stopped routine may hold locals that still point at its owner, so it goes first.
    Service<Scheduler>().Sweep();
    Service<Lifecycle>().FreeDestroyed();
}

} // namespace

Stream<> OnPhase(FramePhase phase) {
    return SubjectOf(phase);
}

World::World(const WorldOptions& options) {
    // The loader is given the store, so the store has to be installed before it.
    AssetStore& store = Services::Install<AssetStore>(options.contentFolders);
    Services::Install<Loader>(store, options.loadsTakeFixedFrames);
    Services::Install<Scheduler>();
    Services::Install<Lifecycle>();
}

World::~World() {
    // The services are still alive here, because `m_services` is destroyed only after this body.
    Scenes::UnloadAll();
    FreeDestroyed();
}

void World::Step(float seconds) {
    Lifecycle& lifecycle = Service<Lifecycle>();
    Scheduler& scheduler = Service<Scheduler>();

    Time::BeginFrame(seconds);
    Announce(FramePhase::Input);
    Service<Loader>().CompleteFinished();
    lifecycle.RunFirstRuns();
    lifecycle.Run(Lifecycle::Hook::EarlyUpdate);
    lifecycle.Run(Lifecycle::Hook::Update);
    scheduler.Run(JobPhase::Routines);
    lifecycle.Run(Lifecycle::Hook::Animate);
    lifecycle.Run(Lifecycle::Hook::LateUpdate);
    lifecycle.Run(Lifecycle::Hook::Settle);
    Announce(FramePhase::Prepare);
    Announce(FramePhase::Present);
    scheduler.Run(JobPhase::EndOfFrame);
    lifecycle.DestroyDoomed();
    FreeDestroyed();
}

void World::NotifyQuit() {
    Service<Lifecycle>().NotifyQuit();
}

void World::NotifyPause(bool isPaused) {
    Service<Lifecycle>().NotifyPause(isPaused);
}

} // namespace Engine
