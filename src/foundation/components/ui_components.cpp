#include "foundation/components/ui_components.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/components/scene_components.h"

namespace Halvern {

ENGINE_COMPONENT(DummyGraphic);
ENGINE_COMPONENT(DropdownSortingLayer);
ENGINE_COMPONENT(ButtonActiveSetter);
ENGINE_COMPONENT(GuideIcon);

void DropdownSortingLayer::Describe(Engine::Fields& fields) {
    fields("_overrideSort", _overrideSort)("_sortingLayerName", _sortingLayerName)("_sortBlocker", _sortBlocker);
}

void DropdownSortingLayer::Awake() {
    if (const Ref<Engine::Canvas> canvas = GetComponent<Engine::Canvas>()) {
        canvas->SetOverrideSorting(_overrideSort);
        canvas->SetSortingLayer(_sortingLayerName);
    }
}

void DropdownSortingLayer::Start() {
    const Ref<GameObject> blocker = Engine::Scenes::FindObject("Blocker");
    if (const Ref<Engine::Canvas> canvas = blocker ? blocker->GetComponent<Engine::Canvas>() : nullptr) {
        canvas->SetSortingLayer(_sortBlocker ? _sortingLayerName : Engine::SortingLayer::Default);
    }
}

void ButtonActiveSetter::Start() {
    m_button = GetComponent<Engine::Button>();
    m_fittedCanvas = Object().GetComponentInParent<AspectRatioRect>();
}

void ButtonActiveSetter::Update() {
    if (m_button) {
        // As on a screen of the base shape: a canvas that grows to fill a wider view takes no smaller button.
        const float gain = m_fittedCanvas ? m_fittedCanvas->Gain() : 1.0f;
        m_button->SetEnabled(Object().WorldScale().x / gain >= disableLossyScale.x);
    }
}

void GuideIcon::Describe(Engine::Fields& fields) {
    fields("target", target)("space", space);
}

void GuideIcon::Update() {
    if (target->CharacterCount() == 0) {
        return;
    }
    // Measured on the label's own axis, because a canvas lies anywhere in the world and at any scale.
    const GameObject& label = target->Object();
    Vector3 onLabel = label.InverseTransformPoint(Object().Position());
    onLabel.x = target->Layout().characters.front().cell.min.x + space.x;
    onLabel.z = 0.0f;
    Object().SetPosition(label.TransformPoint(onLabel));
}

} // namespace Halvern
