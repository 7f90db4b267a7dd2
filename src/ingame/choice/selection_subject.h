#pragma once

#include <optional>

#include "ingame/choice/selection_defines.h"

namespace Halvern {

class SelectionObject;

/// What an option is pinned to: a character, a prop, a picture window or the player. The callbacks show the state of
/// the choice on it, and are good for as long as the target that hangs on it.
struct SelectionSubject {
    /// Nothing, after an error, when it is not there. A character is given an outline of `outlineSize`.
    /// One that is hidden could not be tapped, and is shown: a hard skip may have passed over its entrance. The error
    /// starts with `source`, the "file:line" of the choice's row, when there is one.
    static std::optional<SelectionSubject> Find(const SelectionOptions& option, float outlineSize,
                                                std::string_view source = {});

    /// The parent of its target.
    Ref<GameObject> anchor;
    /// What the guide laser points at.
    Ref<GameObject> aim;
    std::function<void(const SelectionObject& target, const Color& color)> tint = [](auto&&...) {};
    /// Takes the colour away again, at the end.
    std::function<void(const SelectionObject& target)> release = [](auto&&) {};
    bool staysLitWhenChosen = true;
};

} // namespace Halvern
