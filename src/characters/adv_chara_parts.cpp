/*
 * Holds two independent components. One applies a style to meshes and blend shapes, and repeats
 * the shapes in LateUpdate for as long as the alternative style is on. The other records
 * visibility events from its renderer, and switches its listed targets only when SetEnables is
 * called.
 */
#include "characters/adv_chara_parts.h"

namespace Halvern {

ENGINE_COMPONENT(AdvCharaStyleChange);
ENGINE_COMPONENT(AdvCharaOffCameraDisabler);

void AdvCharaStyleChange::ChangeBlendShapes::Describe(Engine::Fields& fields) {
    fields("skinnedMesh", skinnedMesh)("blendShapeId", blendShapeId)("reverse", reverse);
}

void AdvCharaStyleChange::Describe(Engine::Fields& fields) {
    fields("ChangeParams", ChangeParams)("SwitchSkinnedMeshs", SwitchSkinnedMeshs);
}

void AdvCharaStyleChange::CharaStyleChange(bool style) {
    // Stored first, because WriteBlendShapes reads it.
    isChangeStyle = style;
    for (const Ref<Engine::SkinnedMeshRenderer>& mesh : SwitchSkinnedMeshs) {
        if (mesh) {
            mesh->SetEnabled(!style);
        }
    }
    WriteBlendShapes();
}

// The animator may have written the same shapes.
void AdvCharaStyleChange::LateUpdate() {
    // The normal style is written once, on the change back, and afterwards the shapes are left to
    // the animator.
    if (isChangeStyle) {
        WriteBlendShapes();
    }
}

void AdvCharaStyleChange::WriteBlendShapes() const {
    for (const ChangeBlendShapes& shape : ChangeParams) {
        if (shape.skinnedMesh) {
            // A shape with `reverse` has full weight in the alternative style and 0 in the normal
            // one. Without `reverse` it is the other way round, since false equals false only in
            // the normal style.
            const bool isOn = shape.reverse == isChangeStyle;
            shape.skinnedMesh->SetBlendShapeWeight(shape.blendShapeId, isOn ? Engine::BlendShape::FULL_WEIGHT : 0.0f);
        }
    }
}

void AdvCharaOffCameraDisabler::Describe(Engine::Fields& fields) {
    fields("m_diableObjectTargets", m_diableObjectTargets)("m_disableComponetTargets", m_disableComponetTargets);
}

void AdvCharaOffCameraDisabler::Start() {
    // Needs a renderer on the same object. Until the first event arrives, the object counts as
    // visible.
    GetComponent<Engine::Renderer>()->OnVisibilityChanged().Subscribe(
        *this, [this](bool isVisible) { m_isVisible = isVisible; });
}

void AdvCharaOffCameraDisabler::SetEnables(bool isEnabled) const {
    for (const Ref<Engine::Component>& component : m_disableComponetTargets) {
        component->SetEnabled(isEnabled);
    }
    for (const Ref<GameObject>& object : m_diableObjectTargets) {
        object->SetActive(isEnabled);
    }
}

} // namespace Halvern
