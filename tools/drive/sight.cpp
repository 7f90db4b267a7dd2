#include "drive/sight.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/visible_text.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/visibility.h"

namespace Drive::Sight {
namespace {

using namespace Engine;

std::vector<VisibleText> LabelsHolding(std::string_view text) {
    std::vector<VisibleText> labels = FindVisibleTexts();
    std::erase_if(labels, [text](const VisibleText& label) {
        return ReplaceAll(label.text, "\n", " ").find(text) == std::string::npos &&
               ReplaceAll(label.text, "\n", "").find(text) == std::string::npos;
    });
    return labels;
}

/// For what is neither a graphic nor a collider: a model or a sprite.
std::optional<Vector2> RendererPoint(const GameObject& object) {
    const Ref<Camera> camera = Camera::Main();
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        if (camera && renderer->IsVisible()) {
            return Vector2(camera->WorldToScreenPoint(renderer->WorldBounds().Center()));
        }
    }
    return std::nullopt;
}

std::optional<Vector2> AimAt(const GameObject& object) {
    const std::optional<Vector2> point = VisibleScreenPoint(object);
    return IsReadyForPointer(object) ? (point ? point : RendererPoint(object)) : std::nullopt;
}

} // namespace

bool SeesText(std::string_view text) {
    return !LabelsHolding(text).empty();
}

std::optional<Vector2> AimAtText(std::string_view text) {
    // Of equals, a ready control goes first: a heading often repeats the words of a button.
    const auto rank = [](const VisibleText& label) {
        const bool isControl = label.object->GetComponentInParent<PointerHandler>() != nullptr;
        return std::tuple(label.text.size(), !isControl, !IsReadyForPointer(*label.object));
    };
    const std::vector<VisibleText> labels = LabelsHolding(text);
    const auto best = std::ranges::min_element(labels, {}, rank);
    return best != labels.end() && IsReadyForPointer(*best->object) ? std::optional(best->screenPoint) : std::nullopt;
}

std::optional<Vector2> AimAtObject(std::string_view name) {
    const std::string ending = '/' + std::string(name);
    std::optional<Vector2> point;
    for (GameObject* root : Scenes::Roots()) {
        root->ForEachInTree([&](const GameObject& object) {
            const bool isCandidate = !point && object.IsActiveInHierarchy() && name.ends_with(object.Name());
            if (isCandidate && ('/' + object.Path()).ends_with(ending)) {
                point = AimAt(object);
            }
        });
    }
    return point;
}

} // namespace Drive::Sight
