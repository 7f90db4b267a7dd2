/*
 * Finds where a text or an object can be tapped by asking the scene, not by looking at pixels.
 * Both aims share two tests: `IsVeiled` rejects what a dense plain colour on a higher screen
 * canvas covers, and `IsReadyForPointer` rejects what cannot take a tap yet. `SeesText` applies
 * only the first, so a text can be seen before it can be tapped. Nothing is kept between calls, so
 * an answer holds for the moment it was asked.
 */
#include "drive/sight.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/visible_text.h"
#include "engine/text/world_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/visibility.h"

namespace Drive::Sight {
namespace {

using namespace Engine;

/// Under a colour that is denser than this, nothing can be made out.
constexpr float VEILING_ALPHA = 0.9f;

int DrawOrderOf(const GameObject& object) {
    if (const Ref<WorldLabel> label = object.GetComponent<WorldLabel>()) {
        return label->SortingOrder();
    }
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    // Without a canvas the order is 0, so a screen canvas needs an order of at least 1 to veil a
    // model.
    return canvas ? canvas->DrawOrder() : 0;
}

bool HasVeilAt(const Canvas& canvas, const Vector2& point) {
    const Ref<Camera> camera = canvas.RenderCamera();
    if (canvas.Mode() != CanvasMode::Screen || !canvas.IsShown() || !camera) {
        return false;
    }
    return std::ranges::any_of(canvas.PaintedGraphics(), [&](const Graphic* graphic) {
        const auto* image = dynamic_cast<const UIImage*>(graphic);
        // Both alphas count: a colour of 1.0 with an inherited 0.5 gives 0.5 and veils nothing. An
        // image that shows a sprite is no veil, however dense it is.
        return image && !image->ShownSprite() && image->GetColor().a * image->InheritedAlpha() > VEILING_ALPHA &&
               camera->ShowsLayer(image->Object().Layer()) && image->Raycast(camera->ScreenPointToRay(point));
    });
}

/// Whether a plain colour on a screen canvas, as a fader is, hides the object at that point.
bool IsVeiled(const GameObject& object, const Vector2& point) {
    const int order = DrawOrderOf(object);
    return std::ranges::any_of(Scenes::FindAll<Canvas>(), [&](const Ref<Canvas>& canvas) {
        // The order must be strictly higher, so a plain panel on a canvas of equal order does not
        // count as a veil.
        return canvas->DrawOrder() > order && HasVeilAt(*canvas, point);
    });
}

std::vector<VisibleText> LabelsHolding(std::string_view text) {
    std::vector<VisibleText> labels = FindVisibleTexts();
    std::erase_if(labels, [text](const VisibleText& label) {
        // A label that breaks between "New" and "Game" is found by "New Game" and by "NewGame".
        const bool holdsText = ReplaceAll(label.text, "\n", " ").find(text) != std::string::npos ||
                               ReplaceAll(label.text, "\n", "").find(text) != std::string::npos;
        return !holdsText || IsVeiled(*label.object, label.screenPoint);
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
    const std::optional<Vector2> flatPoint = VisibleScreenPoint(object);
    const std::optional<Vector2> point = flatPoint ? flatPoint : RendererPoint(object);
    // When the flat point is veiled, the renderers are not tried in its place.
    return point && IsReadyForPointer(object) && !IsVeiled(object, *point) ? point : std::nullopt;
}

} // namespace

bool SeesText(std::string_view text) {
    return !LabelsHolding(text).empty();
}

std::optional<Vector2> AimAtText(std::string_view text) {
    // Of equals, a ready control goes first: a heading often repeats the words of a button.
    const auto rank = [](const VisibleText& label) {
        const bool isControl = label.object->GetComponentInParent<PointerHandler>() != nullptr;
        // Tuples compare from the left and false sorts before true, so length decides first, then
        // being a control, then being ready. For "Start", a button "Start" beats a heading
        // "Start", and both beat "Start over".
        return std::tuple(label.text.size(), !isControl, !IsReadyForPointer(*label.object));
    };
    const std::vector<VisibleText> labels = LabelsHolding(text);
    const auto best = std::ranges::min_element(labels, {}, rank);
    // An unready best label gives nothing, not the next best, so the tap does not land on a longer
    // label in the meantime.
    return best != labels.end() && IsReadyForPointer(*best->object) ? std::optional(best->screenPoint) : std::nullopt;
}

std::optional<Vector2> AimAtObject(std::string_view name) {
    // The leading slash makes the match begin at a whole name: "Back" fits "Config/Back" but not
    // "Config/PlayBack".
    const std::string ending = '/' + std::string(name);
    std::optional<Vector2> point;
    for (GameObject* root : Scenes::Roots()) {
        root->ForEachInTree([&](const GameObject& object) {
            // The walk goes on after a hit, and `!point` keeps the first one. Testing the bare
            // name here spares building the path of objects that cannot match.
            const bool isCandidate = !point && object.IsActiveInHierarchy() && name.ends_with(object.Name());
            if (isCandidate && ('/' + object.Path()).ends_with(ending)) {
                // A match that cannot be aimed at leaves `point` empty, so a later object with a
                // fitting path still gets its turn.
                point = AimAt(object);
            }
        });
    }
    return point;
}

} // namespace Drive::Sight
