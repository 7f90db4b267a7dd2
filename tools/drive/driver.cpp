/*
 * Runs the game frame by frame and plays it with one finger and a keyboard, waiting for texts,
 * scenes, objects or log lines in between. Stall is where the game is stepped: it also records the
 * sound and turns a failed game into a StepFailed. Waits for a condition go through TapUntil,
 * which gives up after a fixed number of frames, and gestures go through Stroke. Record collects
 * the log that the searches and the failure messages read.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cstdlib>

#include "app/program.h"
#include "core/app/master_manager.h"
#include "core/app/transition_manager.h"
#include "drive/sight.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/input/input_device.h"

namespace Drive {
namespace {

using namespace Engine;

// Each step advances the game by the same amount, so waits and patience are counted in game time
// and do not depend on the speed of the machine.
constexpr float FRAME_SECONDS = 1.0f / Driver::FRAMES_PER_SECOND;
constexpr int PATIENCE_FRAMES = Driver::PATIENCE_SECONDS * Driver::FRAMES_PER_SECOND;
constexpr int FINGER = 0;
/// How long a finger or a key stays down for a tap.
constexpr int TAP_FRAMES = 3;
constexpr int READING_PACE_FRAMES = Driver::FRAMES_PER_SECOND / 2;
constexpr int SKIPPING_PACE_FRAMES = 2 * TAP_FRAMES;
const Vector2 MIDDLE(0.5f);

// Rounds to the nearest frame, so a very short time can give 0.
int FramesIn(float seconds) {
    return RoundToInt(seconds * Driver::FRAMES_PER_SECOND);
}

std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

bool IsActiveScene(std::string_view name) {
    const Ref<Scene> scene = Scenes::Active();
    return scene && scene->Name() == name;
}

// The instance must be checked first, because the manager does not exist during the first part of
// the start. Being between scenes does not count as booted, nor does the scene the program starts
// with.
bool HasBooted() {
    using Halvern::TransitionManager;
    return TransitionManager::HasInstance() && !TransitionManager::Instance()->IsChangingScene() &&
           !IsActiveScene(Halvern::Program().firstScene);
}

} // namespace

Driver::Driver(const DriverOptions& options) : m_echo(options.echo), m_runtime(Halvern::Program(), options.launch) {
    if (!options.recording.empty()) {
        m_recording.emplace(options.recording);
    }
    // The listener and the seed come before Start, so that the log holds the first lines of the
    // start and the random numbers are settled from the first frame.
    Log::Listen(*this, [this](LogKind kind, std::string_view text) { Record(kind, text); });
    Random::Seed(options.seed);
    m_runtime.Start();
}

void Driver::Record(LogKind kind, std::string_view text) {
    m_log.push_back({kind, std::string(text)});
    if (m_echo != nullptr) {
        *m_echo << FormatLogLine(kind, text) << std::endl;
    }
}

std::vector<Driver::LogLine> Driver::TakeLogLines() {
    // The search position points into the log, so it must go back to the beginning when the log is
    // emptied.
    m_searched = {};
    return std::exchange(m_log, {});
}

void Driver::Wait(float seconds) {
    WaitFrames(FramesIn(seconds));
}

void Driver::WaitFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Stall(FRAME_SECONDS);
    }
}

void Driver::Stall(float seconds) {
    // A game that is quitting is not stepped any further, so waiting after a successful quit does
    // nothing. The second check is separate because the step itself can make the game quit.
    if (!m_runtime.IsQuitting()) {
        const std::span<const float> sound = m_runtime.Step(seconds);
        if (m_recording) {
            m_recording->Append(sound);
        }
    }
    if (m_runtime.IsQuitting() && m_runtime.Quit() != EXIT_SUCCESS) {
        // Searches backwards for the latest error, which goes into the message. Without one the
        // message says only that the game has failed.
        const auto reason = std::ranges::find(m_log.rbegin(), m_log.rend(), LogKind::Error, &LogLine::kind);
        throw StepFailed("the game has failed. " + (reason != m_log.rend() ? reason->text : ""));
    }
}

void Driver::WaitUntil(const std::function<bool()>& isDone, const std::string& what) {
    TapUntil(isDone, what, 0);
}

// The condition is tested before each step, so one that already holds costs no frame. A
// framesApart of 0 means waiting without taps.
void Driver::TapUntil(const std::function<bool()>& isDone, const std::string& what, int framesApart) {
    InputDevice& input = Service<InputDevice>();
    for (int frame = 1; !isDone(); ++frame) {
        if (frame > PATIENCE_FRAMES) {
            throw StepFailed(Format("gave up after waiting {0} s for {1}", PATIENCE_SECONDS, what));
        }
        if (m_runtime.IsQuitting()) {
            // A step of no length throws with the logged reason if the game failed. If it returns,
            // the game quit normally, and the next line reports that instead.
            Stall(0);
            throw StepFailed("the game quit while the driver was waiting for " + what);
        }
        // With 6 frames apart, the taps fall on frames 6, 12, 18 and so on. Press and release are
        // both given before the next step.
        if (framesApart > 0 && frame % framesApart == 0) {
            input.PressFinger(FINGER, Screen::PointAt(MIDDLE));
            input.ReleaseFinger(FINGER, Screen::PointAt(MIDDLE));
        }
        Stall(FRAME_SECONDS);
    }
}

bool Driver::FindInLog(const std::string& text) {
    // Goes on behind the last match: in the line "ab ab", a search for "ab" stops at column 2, the
    // next one at column 5, and a third moves on to the next line. Lines passed over are not
    // searched again, so texts must be waited for in the order in which they are logged.
    for (; m_searched.line < m_log.size(); m_searched = {m_searched.line + 1, 0}) {
        const size_t column = m_log[m_searched.line].text.find(text, m_searched.column);
        if (column != std::string::npos) {
            m_searched.column = column + text.size();
            return true;
        }
    }
    return false;
}

void Driver::WaitLog(const std::string& text) {
    WaitUntil([&] { return FindInLog(text); }, "the log to say " + Quoted(text));
}

void Driver::ReadUntil(const std::string& text) {
    TapUntil([&] { return FindInLog(text); }, "the log to say " + Quoted(text), READING_PACE_FRAMES);
}

void Driver::WaitText(const std::string& text) {
    WaitUntil([&] { return Sight::SeesText(text); }, "the text " + Quoted(text));
}

void Driver::WaitNoText(const std::string& text) {
    WaitUntil([&] { return !Sight::SeesText(text); }, "the text " + Quoted(text) + " to go");
}

void Driver::WaitScene(const std::string& name) {
    WaitUntil([&] { return IsActiveScene(name); }, "the scene " + Quoted(name));
}

void Driver::Tap(Vector2 point) {
    Stroke(Screen::PointAt(point), Screen::PointAt(point), TAP_FRAMES);
}

void Driver::Hold(Vector2 point, float seconds) {
    Swipe(point, point, seconds);
}

void Driver::Swipe(Vector2 from, Vector2 to, float seconds) {
    // At least one frame, so that even the shortest swipe moves the finger to its end point before
    // it lifts.
    Stroke(Screen::PointAt(from), Screen::PointAt(to), std::max(FramesIn(seconds), 1));
}

void Driver::Stroke(Vector2 fromPixel, Vector2 toPixel, int frames) {
    InputDevice& input = Service<InputDevice>();
    input.PressFinger(FINGER, fromPixel);
    WaitFrames(1);
    // Counts from 1 to frames, so with 4 frames the finger is at 1/4, 1/2, 3/4 and finally exactly
    // at the end point.
    for (int frame = 1; frame <= frames; ++frame) {
        input.MoveFinger(FINGER, Lerp(fromPixel, toPixel, static_cast<float>(frame) / static_cast<float>(frames)));
        WaitFrames(1);
    }
    input.ReleaseFinger(FINGER, toPixel);
    // One frame sees the finger lift, and the next an empty screen, so that two strokes never read as one.
    WaitFrames(2);
}

void Driver::Key(KeyCode key) {
    Service<InputDevice>().PressKey(key);
    WaitFrames(TAP_FRAMES);
    Service<InputDevice>().ReleaseKey(key);
    WaitFrames(1);
}

void Driver::TapText(const std::string& text) {
    TapWhenFound([&] { return Sight::AimAtText(text); }, "the text " + Quoted(text) + " to tap");
}

void Driver::TapObject(const std::string& name) {
    TapWhenFound([&] { return Sight::AimAtObject(name); }, "the object " + Quoted(name) + " to tap");
}

void Driver::TapWhenFound(const std::function<std::optional<Vector2>()>& find, const std::string& what) {
    // Like a player, the driver lets a target that is still flying in come to rest.
    constexpr float RESTING_PIXELS_A_FRAME = 1;
    std::optional<Vector2> point;
    // The target must be found on two looks in a row, no more than a pixel apart. If it
    // disappears, the point becomes empty and the comparison starts again. The wait returns only
    // when this holds, so the point has a value below.
    const auto isAtRest = [&] {
        const std::optional<Vector2> before = std::exchange(point, find());
        return point && before && glm::distance(*point, *before) <= RESTING_PIXELS_A_FRAME;
    };
    WaitUntil(isAtRest, what);
    Stroke(*point, *point, TAP_FRAMES);
}

void Driver::SkipSplash() {
    using Halvern::TransitionManager;
    // Taps skip the logos only until the manager exists. The rest of the boot is waited out
    // without tapping, so that no tap reaches the title.
    TapUntil([] { return TransitionManager::HasInstance(); }, "the logos to end", SKIPPING_PACE_FRAMES);
    WaitUntil(HasBooted, "the game to boot");
}

void Driver::StartScenario(int scenarioId) {
    SkipSplash();
    // A title that is still putting up its background would cut across the fade with its own.
    if (Halvern::MasterManager::Instance()->IsTitleScene()) {
        // One frame lets the title ask for its loads. Without it the loader could be idle simply
        // because nothing had been asked for yet. The frame after the wait lets the title act on
        // what was loaded.
        WaitFrames(1);
        WaitUntil([] { return Service<Loader>().IsIdle(); }, "the title to load");
        WaitFrames(1);
    }
    Log::Info("Debug console loads scenario '{0}'", scenarioId);
    Halvern::MasterManager::Instance()->StartScenarioWithFade(scenarioId);
}

void Driver::Load(const std::string& address) {
    const Owner step;
    bool isDone = false;
    // The address is copied into the background work, which may still be running after this
    // function has given up waiting.
    Assets::InBackground([address](AssetStore& store) {
        return store.LoadAny(address);
    }).Subscribe(step, [&](const std::shared_ptr<Asset>& asset) {
        // Set for a failed load as well, so the wait ends either way. Only a successful load is
        // logged as loaded.
        isDone = true;
        if (asset) {
            Log::Info("loaded {0}", address);
        }
    });
    WaitUntil([&] { return isDone; }, address + " to load");
}

void Driver::Screenshot(const std::string& file) {
    Capture().SavePng(file);
}

int Driver::Quit() {
    const int status = m_runtime.Quit();
    // The recording is finished after the game has quit and is then dropped, so a second call does
    // not finish it again.
    if (m_recording) {
        m_recording->Finish();
        m_recording.reset();
    }
    return status;
}

} // namespace Drive
