#include "engine/platform/runtime.h"

#include <cstdlib>
#include <utility>

#include <malloc.h>

#include "engine/platform/application.h"
#include "engine/platform/application_state.h"
#include "engine/platform/desktop_system.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

std::vector<std::filesystem::path> ContentFolders(const LaunchOptions& options) {
    std::vector<std::filesystem::path> folders{options.contentFolder.empty() ? BundledContentFolder()
                                                                             : options.contentFolder};
    folders.insert(folders.end(), options.contentOverlays.begin(), options.contentOverlays.end());
    return folders;
}

/// Settles where the program keeps its files. A folder that cannot be made shows when the first of them is written.
const std::filesystem::path& ChooseDataFolder(const Program& program, const LaunchOptions& options) {
    std::filesystem::path& folder = Service<ApplicationState>().dataFolder;
    folder = options.dataFolder.empty() ? UserDataFolder(program.name) : std::filesystem::absolute(options.dataFolder);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

bool HoldsComponentOfKind(GameObject& root, std::string_view kind) {
    bool holds = false;
    root.ForEachInTree([&](const GameObject& object) {
        for (const std::unique_ptr<Component>& component : object.Components()) {
            holds = holds || component->TypeName() == kind;
        }
    });
    return holds;
}

} // namespace

Runtime::AllocatorSettings::AllocatorSettings() {
    // Left to itself the allocator raises this threshold after the first large block, and from then on keeps the memory
    // of every picture that a loader thread has ever decoded.
    constexpr int LARGE_BLOCK_BYTES = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    // A software rasteriser frees its small blocks after every frame, and must not have to fault them in again.
    constexpr int SPARE_HEAP_BYTES = 32 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, SPARE_HEAP_BYTES);
    // Each further heap keeps what its threads freed for them alone. The loaders and the rasteriser's threads would
    // otherwise get one each.
    constexpr int HEAPS = 2;
    mallopt(M_ARENA_MAX, HEAPS);
}

Runtime::Runtime(Program program, const LaunchOptions& options, Form form)
    : m_program(std::move(program)),
      m_world({.contentFolders = ContentFolders(options), .loadsTakeFixedFrames = form == Form::Headless}),
      m_logFile(ChooseDataFolder(m_program, options) / (m_program.name + ".log"), form == Form::Window) {
    auto& application = Service<ApplicationState>();
    application.language = options.language;
    application.isDeveloper = options.isDeveloper;
    application.noticesFolder = BundledNoticesFolder();
    if (form == Form::Window) {
        application.system = std::make_unique<DesktopSystem>();
    }
    Screen::Resize(options.width, options.height);
}

Runtime::~Runtime() {
    Quit();
    // Ahead of the world's own end, so that the log still hears what the components have to say.
    Scenes::UnloadAll();
}

void Runtime::Start() {
    const Ref<Scene> scene = Scenes::LoadNow(m_program.firstScene);
    if (!scene) {
        Application::Fail(m_program.title + " cannot start without its first scene.");
    } else if (!m_program.starter.empty() && !HoldsComponentOfKind(scene->Root(), m_program.starter)) {
        Application::Fail(Format("{0} cannot start: Scenes/{1} holds no {2}.", m_program.title, m_program.firstScene,
                                 m_program.starter));
    }
}

bool Runtime::IsQuitting() const {
    return m_hasQuit || m_signals.WasRaised() || Service<ApplicationState>().exitStatus.has_value();
}

int Runtime::Quit() {
    if (!std::exchange(m_hasQuit, true)) {
        m_world.NotifyQuit();
    }
    return Service<ApplicationState>().exitStatus.value_or(EXIT_SUCCESS);
}

} // namespace Engine
