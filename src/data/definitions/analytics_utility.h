#pragma once

#include "data/definitions/game_flags.h"

/// The places at which play statistics could be reported. This edition collects none.
namespace Halvern::AnalyticsUtility {

inline void Initialize() {}
inline void SendSkipEvent() {}
inline void SendFlagEvent(GameFlags /*flag*/, bool /*flagValue*/) {}

} // namespace Halvern::AnalyticsUtility
