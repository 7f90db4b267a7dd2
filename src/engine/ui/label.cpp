/*
 * Describes a label's graphic and text fields together, and finds its visible point on screen.
 */
#include "engine/ui/label.h"

#include "engine/ui/visibility.h"

namespace Engine {

ENGINE_COMPONENT(Label);

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeText(fields);
}

std::optional<Vector2> Label::ScreenPoint() const {
    return VisibleScreenPoint(*this);
}

} // namespace Engine
