#pragma once

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Testing {

inline constexpr float FRAME_SECONDS = 1.0f / 60.0f;

/// The content that comes with the game: that of the source tree the tests were built from.
std::filesystem::path BundledContent();

/// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_path; }
    /// Makes the folders on the way too.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

/// Records the running engine's log. Errors and exceptions that the test has not taken by the end fail it.
class LogRecorder : public Engine::Owner {
public:
    LogRecorder();
    ~LogRecorder() override;

    /// Every line so far, of any kind.
    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Has(std::string_view text) const;
    /// The errors, asserts and exceptions since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

private:
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
};

/// An engine without devices, on the bundled content with a folder of the test's own laid over it.
class WorldTest : public testing::Test {
protected:
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Writes a scene with the given list of objects, and loads it at once.
    Engine::Ref<Engine::Scene> LoadScene(std::string_view objectsYaml, const std::string& name = "Test");

    TemporaryFolder m_content;
    Engine::World m_world{{.contentFolders = {BundledContent(), m_content.Path()}}};
    LogRecorder m_log;
    /// For the test's own subscriptions and routines.
    Engine::Owner m_owner;
};

} // namespace Testing
