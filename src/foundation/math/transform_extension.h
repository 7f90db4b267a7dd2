#pragma once

#include <span>

#include "foundation/engine_types.h"

namespace Halvern::TransformExtension {

/// The first object of that name, looking at `root` itself and then under it, parents before children.
Ref<GameObject> FindDeep(GameObject& root, std::string_view name, bool isIncludeInactive = false);

void ResetLocal(GameObject& transform, bool isResetPosition = true, bool isResetRotation = true,
                bool isResetScale = true);
void ResetWorld(GameObject& transform, bool isResetPosition = true, bool isResetRotation = true);

/// Along the object's own axes.
void TranslateX(GameObject& transform, float amount);
void TranslateY(GameObject& transform, float amount);
void TranslateZ(GameObject& transform, float amount);

/// The children keep their places in the world.
void AddChildren(GameObject& transform, std::span<const Ref<GameObject>> children);

// clang-format off
inline Vector3 CreateUp(const GameObject& transform) { return transform.Up(); }
inline Vector3 CreateRight(const GameObject& transform) { return transform.Right(); }
inline Vector3 CreateForward(const GameObject& transform) { return transform.Forward(); }
// clang-format on

} // namespace Halvern::TransformExtension
