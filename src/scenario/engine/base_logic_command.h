#pragma once

#include "scenario/engine/sequence_command.h"

namespace Halvern {

/// IF, ELSE and ENDIF. The one on top of the player's logic stack decides whether ordinary commands play.
class BaseLogicCommand : public ISequenceCommand {
public:
    bool IsLogic() const override { return true; }

    /// The truth of the branch that it opens; set when it plays.
    bool IsLogicTrue = false;
};

} // namespace Halvern
