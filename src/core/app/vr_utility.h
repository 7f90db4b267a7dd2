#pragma once

/// Hooks around heavy loads, with which a headset trades battery for speed. A phone has nothing to trade.
namespace Halvern::VrUtility {

inline constexpr int MAX_CPU_LEVEL = 4;
inline constexpr int MIN_CPU_LEVEL = 2;

void SetToMaxCpuLevel();
void SetToMinCpuLevel();
void OnLoadStart(bool isChangeGraphics);
void OnLoadEnd(bool isChangeGraphics);

} // namespace Halvern::VrUtility
