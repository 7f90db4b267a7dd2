/*
 * Passes its object's position and rotation to the mixer each time `Settle` runs.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/mixer.h"
#include "engine/base/services.h"

namespace Engine {

ENGINE_COMPONENT(AudioListener);

void AudioListener::Settle() {
    Service<Mixer>().SetListener(Object().Position(), Object().Rotation());
}

} // namespace Engine
