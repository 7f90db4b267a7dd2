/*
 * Searches an object tree by name, resets transforms, moves objects along their own axes and
 * reparents groups of them. Each function works directly on the GameObject it is given and keeps
 * no state between calls.
 */
#include "foundation/math/transform_extension.h"

namespace Halvern::TransformExtension {

Ref<GameObject> FindDeep(GameObject& root, std::string_view name, bool isIncludeInactive) {
    // Tested before any activity check, so an inactive root can be returned even when
    // isIncludeInactive is false.
    if (root.Name() == name) {
        return root;
    }
    for (const std::unique_ptr<GameObject>& child : root.Children()) {
        // Skipping an inactive child skips its whole subtree, active descendants included.
        if (!isIncludeInactive && !child->IsActiveSelf()) {
            continue;
        }
        if (Ref<GameObject> found = FindDeep(*child, name, isIncludeInactive)) {
            return found;
        }
    }
    return nullptr;
}

void ResetLocal(GameObject& transform, bool isResetPosition, bool isResetRotation, bool isResetScale) {
    if (isResetPosition) {
        transform.SetLocalPosition(Vector3(0.0f));
    }
    if (isResetRotation) {
        transform.SetLocalRotation(Engine::NO_ROTATION);
    }
    if (isResetScale) {
        // The neutral scale is 1, since 0 would collapse the object.
        transform.SetLocalScale(Vector3(1.0f));
    }
}

void ResetWorld(GameObject& transform, bool isResetPosition, bool isResetRotation) {
    if (isResetPosition) {
        transform.SetPosition(Vector3(0.0f));
    }
    if (isResetRotation) {
        transform.SetRotation(Engine::NO_ROTATION);
    }
}

void TranslateX(GameObject& transform, float amount) {
    // The step follows the current Right, so turning the object beforehand changes where it goes.
    transform.SetPosition(transform.Position() + transform.Right() * amount);
}

void TranslateY(GameObject& transform, float amount) {
    transform.SetPosition(transform.Position() + transform.Up() * amount);
}

void TranslateZ(GameObject& transform, float amount) {
    transform.SetPosition(transform.Position() + transform.Forward() * amount);
}

void AddChildren(GameObject& transform, std::span<const Ref<GameObject>> children) {
    for (const Ref<GameObject>& child : children) {
        child->SetParent(transform);
    }
}

} // namespace Halvern::TransformExtension
