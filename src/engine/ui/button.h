#pragma once

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// A control that is clicked. The calls bound to `onClick` in the scene come before the stream's subscribers.
class Button : public Selectable {
public:
    void Describe(Fields& fields) override;
    bool Handles(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& pointer) override;

    Stream<> OnClick() const { return m_clicked; }
    /// Does nothing unless it takes input.
    void Click();

private:
    Event m_onClick;
    Subject<> m_clicked;
};

} // namespace Engine
