/*
 * Gathers the graphics below a canvas and draws them in one order, and fits a screen canvas to its
 * camera. Canvases nest: the root decides on the camera and depth test, while the nearest canvas
 * upwards that overrides sorting, or else the root, paints the graphics. The parent and the list
 * of graphics are cached until a watch reports a change, so code here that changes who paints what
 * calls StructureWatch::NoteChange.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace Engine {
namespace {

constexpr int ORDERS_PER_SORTING_LAYER = 100'000;

} // namespace

ENGINE_COMPONENT(CanvasScaler);
ENGINE_COMPONENT(Canvas);

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceSize", m_referenceSize)("match", m_match);
}

float CanvasScaler::PixelsPerUnit(const Vector2& screenSize) const {
    // The lower bound of 1 keeps an unset reference size from dividing by zero.
    const Vector2 ratio = screenSize / glm::max(m_referenceSize, Vector2(1));
    if (!m_match) {
        // The smaller ratio keeps the whole reference area on the screen: 1920 by 1080 against
        // 1280 by 1080 gives min(1.5, 1) = 1.
        return std::min(ratio.x, ratio.y);
    }
    // The geometric mean, so that twice the width makes up for half the height.
    return std::pow(ratio.x, 1 - Clamp01(*m_match)) * std::pow(ratio.y, Clamp01(*m_match));
}

void Canvas::Describe(Fields& fields) {
    fields("mode", m_mode)("camera", m_camera)("eventCamera", m_eventCamera)("planeDistance", m_planeDistance);
    fields("overrideSorting", m_overrideSorting)("sortingOrder", m_sortingOrder)("sortingLayer", m_sortingLayer);
    fields("depthTest", m_depthTest);
}

void Canvas::Draw(DrawList& list) {
    // A canvas painted by one further up returns here, since its graphics are in that one's list
    // and would be drawn twice.
    if (&Painter() != this || !IsShownBy(list.Viewer())) {
        return;
    }
    const int order = DrawOrder();
    const bool depthTest = Root().m_depthTest;
    for (Graphic* graphic : PaintedGraphics()) {
        graphic->DrawSorted(list, order, depthTest);
    }
}

void Canvas::SetMode(CanvasMode mode) {
    m_mode = mode;
    FitToCamera();
}

Ref<Camera> Canvas::RenderCamera() const {
    const Ref<Camera>& camera = Root().m_camera;
    return camera ? camera : Camera::Main();
}

void Canvas::SetRenderCamera(Ref<Camera> camera) {
    m_camera = std::move(camera);
    FitToCamera();
}

void Canvas::SetPlaneDistance(float distance) {
    m_planeDistance = distance;
    FitToCamera();
}

Ref<Camera> Canvas::EventCamera() const {
    if (m_eventCamera) {
        return m_eventCamera;
    }
    // Climbs until a canvas names an event camera; if none does, the root's render camera serves.
    return Parent() ? Parent()->EventCamera() : RenderCamera();
}

void Canvas::SetOverrideSorting(bool overrides) {
    m_overrideSorting = overrides;
    StructureWatch::NoteChange();
}

bool Canvas::IsShown() const {
    return IsActiveAndEnabled() && (!Parent() || Parent()->IsShown());
}

bool Canvas::IsShownBy(const Camera& camera) const {
    return IsShown() && (Mode() == CanvasMode::World || RenderCamera() == &camera);
}

const Canvas& Canvas::Painter() const {
    return m_overrideSorting || !Parent() ? *this : Parent()->Painter();
}

int Canvas::DrawOrder() const {
    const Canvas& painter = Painter();
    const int layerStart = painter.m_sortingLayer == SortingLayer::Front ? ORDERS_PER_SORTING_LAYER : 0;
    // The clamp keeps the layers apart: ordinary canvases get -50000 to 50000 and front ones 50000
    // to 150000, so a huge sorting order cannot lift a canvas above the front layer.
    return layerStart + Clamp(painter.m_sortingOrder, -ORDERS_PER_SORTING_LAYER / 2, ORDERS_PER_SORTING_LAYER / 2);
}

std::span<Graphic* const> Canvas::PaintedGraphics() const {
    // The list holds plain pointers, so it must be rebuilt after a change before anything reads
    // it.
    if (m_graphicsWatch.TakeChange()) {
        m_graphics.clear();
        if (&Painter() == this) {
            Collect(Object());
        }
    }
    return m_graphics;
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    StructureWatch::NoteChange();
    FitToCamera();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    StructureWatch::NoteChange();
}

const Canvas* Canvas::Parent() const {
    if (m_parentWatch.TakeChange()) {
        // The search starts at the object above, so that the canvas does not find itself.
        const GameObject* above = Object().ParentPointer();
        m_parent = above ? above->GetComponentInParent<Canvas>() : nullptr;
    }
    return m_parent.Get();
}

const Canvas& Canvas::Root() const {
    return Parent() ? Parent()->Root() : *this;
}

// Makes a screen canvas a plane in front of its camera that fills the view. Nested and world
// canvases keep their transform, as does one without a camera.
void Canvas::FitToCamera() {
    const Ref<Camera> camera = m_mode == CanvasMode::Screen && !Parent() ? RenderCamera() : nullptr;
    if (!camera) {
        return;
    }
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const Vector2 pixels = camera->PixelSize();
    // The size is in canvas units: 1920 by 1080 pixels at 2 pixels per unit make 960 by 540.
    const Vector2 size = scaler && scaler->IsEnabled() ? pixels / scaler->PixelsPerUnit(pixels) : pixels;
    Object().GetOrAddComponent<RectTransform>()->SetSize(size);

    const GameObject* parent = Object().ParentPointer();
    const float parentScale = parent ? parent->WorldScale().y : 1;
    // World units per canvas unit: a view 10 high at the plane's distance, shared by 540 units,
    // gives about 0.0185.
    const float worldScale = camera->ViewSizeAt(m_planeDistance).y / size.y;
    // The parent's scale multiplies the local one, so it is divided out first. A parent scaled to
    // zero would divide by zero.
    Object().SetLocalScale(Vector3(parentScale == 0 ? 0 : worldScale / parentScale));
    Object().SetRotation(camera->Object().Rotation());
    Object().SetPosition(camera->ViewportToWorldPoint({0.5f, 0.5f, m_planeDistance}));
}

// Adds an object's graphics before those of its children, and siblings in their order, so parents
// come before what they contain in the drawing order.
void Canvas::Collect(const GameObject& object) const {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    const Ref<Canvas> nested = object.GetComponent<Canvas>();
    // A nested canvas with its own sorting collects its branch itself, and a disabled one hides
    // it. Other nested canvases are walked through like plain objects.
    if (nested && nested != this && (nested->m_overrideSorting || !nested->IsEnabled())) {
        return;
    }
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsEnabled()) {
            m_graphics.push_back(graphic);
        }
    }
    for (const std::unique_ptr<GameObject>& child : object.Children()) {
        Collect(*child);
    }
}

} // namespace Engine
