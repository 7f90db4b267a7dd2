/*
 * Gives tests a world to step, temporary folders for its content, and a recorder that fails the
 * test for errors left in the log.
 */
#include "support/world_test.h"

#include <cstdlib>
#include <fstream>

#include "engine/platform/desktop_system.h"

namespace Testing {

namespace fs = std::filesystem;

fs::path BundledContent() {
    // Found as the game finds it, so the build folder may be anywhere.
    return Engine::BundledContentFolder();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "halvern-XXXXXX";
    // Replaces the X's in place, so `pattern` holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot make " + pattern);
    }
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    fs::remove_all(m_path, ignored);
}

void TemporaryFolder::Write(const fs::path& file, std::string_view bytes) const {
    fs::create_directories((m_path / file).parent_path());
    std::ofstream(m_path / file, std::ios::binary) << bytes;
}

LogRecorder::LogRecorder() {
    Engine::Log::Listen(*this, [this](Engine::LogKind kind, std::string_view text) {
        m_lines.emplace_back(text);
        // Every kind but plain lines and warnings counts as an error.
        if (kind != Engine::LogKind::Log && kind != Engine::LogKind::Warning) {
            m_errors.emplace_back(text);
        }
    });
}

LogRecorder::~LogRecorder() {
    // Taking the errors empties this list, so only those left over are reported, each as its own
    // failure.
    for (const std::string& error : m_errors) {
        ADD_FAILURE() << "Unexpected in the log: " << error;
    }
}

bool LogRecorder::Has(std::string_view text) const {
    return std::ranges::any_of(m_lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_world.Step(FRAME_SECONDS);
    }
}

void WorldTest::StepSeconds(float seconds) {
    // Rounds to whole frames: 0.5 seconds are 30 steps, and 0.005 seconds are none.
    Step(Engine::RoundToInt(seconds / FRAME_SECONDS));
}

Engine::Ref<Engine::Scene> WorldTest::LoadScene(std::string_view objectsYaml, const std::string& name) {
    // Goes into the test's overlay folder, and a second scene of the same name overwrites the
    // first one's file.
    m_content.Write("Scenes/" + name + ".yaml", "objects:\n" + std::string(objectsYaml));
    return Engine::Scenes::LoadNow(name);
}

} // namespace Testing
