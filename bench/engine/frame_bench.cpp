#include <benchmark/benchmark.h>

#include "engine/platform/desktop_system.h"
#include "engine/platform/gl_context.h"
#include "engine/render/camera.h"
#include "engine/render/depth_of_field.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr float USUAL_OUTLINE = 0.1f;
constexpr int USUAL_ANTI_ALIASING = 8;

/// Three outlined figures on a stage behind a panel of text, at 1280 by 720. Their bones and faces never rest, so that
/// no frame can reuse the work of the one before.
class Conversation {
public:
    Conversation() {
        Scenes::SetActive(Scenes::LoadNow("Conversation"));
        m_figures = Scenes::FindObject("Figures");
        m_skins = m_figures->GetComponentsInChildren<SkinnedMeshRenderer>();
        for (const Ref<SkinnedMeshRenderer>& skin : m_skins) {
            for (const std::shared_ptr<Material>& material : skin->Materials()) {
                material->SetFloat("_Outline", USUAL_OUTLINE);
            }
        }
    }

    void Step() {
        m_sway = -m_sway;
        m_figures->SetLocalEulerAngles({0, m_sway, 0});
        for (const Ref<SkinnedMeshRenderer>& skin : m_skins) {
            skin->SetBlendShapeWeight(0, 1 + m_sway);
        }
        m_world.Step(FRAME_SECONDS);
    }

private:
    World m_world{{.contentFolders = {BundledContentFolder(), BundledContentFolder() / "../bench/content"}}};
    Ref<GameObject> m_figures;
    std::vector<Ref<SkinnedMeshRenderer>> m_skins;
    float m_sway = 0.1f;
};

/// Reading the picture back waits for the driver to finish it, and costs about what showing it would.
void Frame(benchmark::State& state, int antiAliasing, bool depthOfField) {
    Conversation conversation;
    const GlContext context;
    FrameRenderer renderer;
    Quality::SetAntiAliasing(antiAliasing);
    Scenes::Find<DepthOfField>()->SetEnabled(depthOfField);
    renderer.Capture(); // Compiles the shaders.

    for ([[maybe_unused]] auto iteration : state) {
        conversation.Step();
        benchmark::DoNotOptimize(renderer.Capture());
    }
    state.SetLabel("target: under 33 ms");
}

/// All that comes before the first call into OpenGL: the step, culling, skinning matrices, blend shapes and batching.
void FrameWithoutDriver(benchmark::State& state) {
    Conversation conversation;
    const std::vector<Ref<Camera>> cameras = Scenes::FindAll<Camera>();
    const auto frame = [&] {
        conversation.Step();
        for (const Ref<Camera>& camera : cameras) {
            benchmark::DoNotOptimize(DrawList(*camera));
        }
    };
    frame(); // Loads the font and its glyphs.

    for ([[maybe_unused]] auto iteration : state) {
        frame();
    }
    state.SetLabel("target: under 1 ms");
}

/// The target is for the time on the clock. A software rasteriser works on every core, which the CPU column adds up.
void OnAllThreads(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(Frame, Plain, 0, false)->Apply(OnAllThreads);
BENCHMARK_CAPTURE(Frame, Smoothed, USUAL_ANTI_ALIASING, false)->Apply(OnAllThreads);
BENCHMARK_CAPTURE(Frame, SmoothedAndDefocused, USUAL_ANTI_ALIASING, true)->Apply(OnAllThreads);
BENCHMARK(FrameWithoutDriver)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
