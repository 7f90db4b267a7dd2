#pragma once

#include "data/definitions/command_types.h"
#include "engine/assets/data_asset.h"

namespace Halvern {

/// The command table of one scenario.
class SequenceData : public Engine::DataAsset {
public:
    /// One row: a kind of command, and its values by position.
    struct Param {
        CommandTypes CommandType = CommandTypes::Text;
        std::vector<int> DataInt;
        std::vector<float> DataFloat;
        std::vector<std::string> DataString;
    };

    int Version = 0;
    std::vector<Param> param;
};

} // namespace Halvern
