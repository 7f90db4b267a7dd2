#pragma once

namespace Halvern {

/// Menu animators are stepped by hand. A step this long plays any animation of a menu or a panel to its end.
inline constexpr float MENU_SETTLING_SECONDS = 9;

} // namespace Halvern
