#pragma once

#include "engine/animation/director.h"
#include "foundation/engine_types.h"

/// A director's events as streams that emit the director.
namespace Halvern::TimelineDirectorExt {

using DirectorRef = Ref<Engine::Director>;

/// These never complete.
Stream<DirectorRef> PlayedAsObservable(const DirectorRef& director);
Stream<DirectorRef> PausedAsObservable(const DirectorRef& director);
Stream<DirectorRef> StoppedAsObservable(const DirectorRef& director);

/// Each subscription plays the director, afresh if it is playing, then emits and completes when it stops. Ending the
/// subscription early stops the director.
Stream<DirectorRef> PlayAsStream(const DirectorRef& director);

} // namespace Halvern::TimelineDirectorExt
