/*
 * Measures a user interface in which nothing changes, in time and in allocations per frame. One
 * object carries the camera and the event system, another the canvas with its raycaster and grid,
 * and the buttons are children of the canvas. Every frame steps the world, casts a ray at one
 * fixed point and passes the result on as a hover.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/ui_image.h"
#include "support/allocations.h"

namespace Engine {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr int BUTTON_COUNT = 100;

/// A grid of buttons at rest under a pointer, which lies on the one that a ray tests last.
void StillFrameOfAHundredButtons(benchmark::State& state) {
    World world;
    const Ref<GameObject> eye = GameObject::Create("Eye");
    const Ref<EventSystem> events = eye->AddComponent<EventSystem>();
    const Ref<GameObject> sheet = GameObject::Create("Canvas");
    const Ref<Canvas> canvas = sheet->AddComponent<Canvas>();
    canvas->SetRenderCamera(eye->AddComponent<Camera>());
    canvas->SetMode(CanvasMode::Screen);
    sheet->AddComponent<GraphicRaycaster>();
    sheet->AddComponent<GridLayout>();
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        const Ref<GameObject> button = GameObject::Create("Button", sheet);
        button->AddComponent<RectTransform>();
        button->AddComponent<UIImage>();
        button->AddComponent<Button>();
    }
    // Kept outside the lambda, so that the same pointer data serves every frame.
    PointerEventData pointer;
    const auto runFrame = [&] {
        world.Step(FRAME_SECONDS);
        PointerEvents::Hover(pointer, events->Raycast({50, 670}).object);
    };
    // What only the first frame has to do stays out of both the timing and the allocation count,
    // which starts below.
    runFrame();

    const size_t allocationsBefore = Bench::AllocationCount();
    for ([[maybe_unused]] const auto iteration : state) {
        runFrame();
    }
    const auto allocations = static_cast<double>(Bench::AllocationCount() - allocationsBefore);
    // The library divides this by the iterations: 300 allocations in 100 frames are shown as 3.
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(StillFrameOfAHundredButtons)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
