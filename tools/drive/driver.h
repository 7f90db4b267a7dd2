#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/wav_writer.h"
#include "engine/base/log.h"
#include "engine/input/key_code.h"
#include "engine/platform/headless_runtime.h"

namespace Drive {

/// A wait that ran out, or a step that the game gave no chance to do.
class StepFailed : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct DriverOptions {
    Engine::LaunchOptions launch;
    std::uint32_t seed = 0;
    /// Where the mix is recorded, if anywhere.
    std::filesystem::path recording;
    /// Where the log is printed, if anywhere.
    std::ostream* echo = nullptr;
};

/// Boots the whole game headless and plays it as a person would, at a fixed frame length and as fast as it can.
/// The same steps and seed give the same run. Points are fractions of the window from its top left.
///
/// A step that cannot be done throws `StepFailed`. Once the game has quit no more frames pass, so a wait for something
/// that has not happened fails at once.
class Driver : public Engine::Owner {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    /// The game time after which a wait gives up.
    static constexpr int PATIENCE_SECONDS = 300;

    struct LogLine {
        Engine::LogKind kind;
        std::string text;
    };

    /// Throws `std::runtime_error` when the engine cannot start.
    explicit Driver(const DriverOptions& options);

    void Wait(float seconds);
    void WaitFrames(int frames);
    /// One frame of that length.
    void Stall(float seconds);
    /// `what` completes "waiting for ..." in the failure's message.
    void WaitUntil(const std::function<bool()>& isDone, const std::string& what);
    /// Looks on from the end of what the last such wait matched.
    void WaitLog(const std::string& text);
    void WaitText(const std::string& text);
    void WaitNoText(const std::string& text);
    void WaitScene(const std::string& name);

    void Tap(Engine::Vector2 point);
    void Hold(Engine::Vector2 point, float seconds);
    void Swipe(Engine::Vector2 from, Engine::Vector2 to, float seconds);
    void Key(Engine::KeyCode key);
    /// Of the visible labels that hold the text, the shortest is tapped.
    void TapText(const std::string& text);
    /// The name may be led by those of the object's parents: "Config/Back".
    void TapObject(const std::string& name);
    /// Taps the middle twice a second until a log line holds the text.
    void ReadUntil(const std::string& text);

    /// Taps through the logos, if they are still on, and waits for the scene that follows them.
    void SkipSplash();
    /// Starts play at a scenario as the developer menu does, once the game has booted.
    void StartScenario(int scenarioId);
    void Load(const std::string& address);
    void Screenshot(const std::string& file);
    Engine::Image Capture() { return m_runtime.Capture(); }

    /// Quits as closing the window does, and answers the game's exit status.
    int Quit();
    bool HasQuit() const { return m_runtime.IsQuitting(); }

    const std::vector<LogLine>& LogLines() const { return m_log; }
    /// Hands over the lines so far, and forgets them.
    std::vector<LogLine> TakeLogLines();

private:
    struct LogPosition {
        size_t line = 0;
        size_t column = 0;
    };

    void Record(Engine::LogKind kind, std::string_view text);
    bool FindInLog(const std::string& text);
    /// Like `WaitUntil`, with a tap in the middle every so many frames; none for 0.
    void TapUntil(const std::function<bool()>& isDone, const std::string& what, int framesApart);
    void TapWhenFound(const std::function<std::optional<Engine::Vector2>()>& find, const std::string& what);
    void Stroke(Engine::Vector2 fromPixel, Engine::Vector2 toPixel, int frames);

    std::ostream* m_echo;
    std::vector<LogLine> m_log;
    /// How far the waits have read the log.
    LogPosition m_searched;
    std::optional<WavWriter> m_recording;
    Engine::HeadlessRuntime m_runtime;
};

} // namespace Drive
