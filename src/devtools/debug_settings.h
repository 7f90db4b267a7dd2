#pragma once

#include "engine/assets/data_asset.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// A starting point that a developer can keep beside the content. The game itself does not read it.
class DebugSettings : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override {
        fields("ScenarioID", ScenarioID)("SkipDestinationIndex", SkipDestinationIndex);
    }

    int ScenarioID = 0;
    int SkipDestinationIndex = -1;
};

} // namespace Halvern
