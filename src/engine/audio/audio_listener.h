#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The ears: placed sounds are heard from this object. Enable one at a time; without any, the ears stay where they
/// were.
class AudioListener : public Component {
private:
    void Settle() override;
};

} // namespace Engine
