/*
 * Turns the lines of a script into calls on the driver, in two phases. While a `Script` is built,
 * `ParseStep` takes the name off the front of a line, looks it up in `STEP_KINDS` and lets that
 * row read the remaining words through `Arguments`. The result is a stored call with its arguments
 * bound. `Play` later runs the calls in order, and only then is a driver needed.
 */
#include "drive/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <utility>

#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace Drive {
namespace {

using Engine::KeyCode;

constexpr float MAX_STEP_SECONDS = 24 * 60 * 60;
constexpr float MAX_STALL_SECONDS = 600;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// `tolower` is undefined for negative values other than EOF, so the characters are passed as
// `unsigned char`.
bool IsSameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// What is left of a line, read from the front. Every reading throws `ScriptError` when it finds something else.
class Arguments {
public:
    explicit Arguments(std::string_view line) : m_rest(line) {}

    // Takes the text up to the next space or tab and drops the blanks after it: "0.5   0.2" gives
    // "0.5" and leaves "0.2". With nothing left the word is empty, and rejecting it is up to the
    // caller.
    std::string_view Word() {
        const std::string_view word = m_rest.substr(0, m_rest.find_first_of(" \t"));
        m_rest = Engine::Trim(m_rest.substr(word.size()));
        return word;
    }

    /// All that is left, spaces included.
    std::string Text() {
        if (m_rest.empty()) {
            throw ScriptError("an argument is missing");
        }
        return std::string(std::exchange(m_rest, {}));
    }

    float Seconds(float most = MAX_STEP_SECONDS) { return Number<float>(0, most, "seconds"); }
    int Scenario() { return Number(0, std::numeric_limits<int>::max(), "a scenario"); }

    Engine::Vector2 Point() {
        const float x = Number<float>(0, 1, "a fraction of the window");
        return {x, Number<float>(0, 1, "a fraction of the window")};
    }

    /// "Left" and "1" do for "LeftArrow" and "Alpha1", in any case.
    KeyCode Key() {
        const std::string word(Word());
        // Each spelling is tried on all the keys before the next one is, so an exact name wins
        // over a completed one.
        for (const std::string& name : {word, word + "Arrow", "Alpha" + word}) {
            for (const KeyCode key : Engine::EnumValues<KeyCode>()) {
                if (key != KeyCode::None && key != KeyCode::Count && IsSameName(name, EnumName(key))) {
                    return key;
                }
            }
        }
        throw ScriptError(Engine::Format("there is no key \"{0}\"", word));
    }

    void ExpectEnd() const {
        if (!m_rest.empty()) {
            throw ScriptError(Engine::Format("\"{0}\" is too much", m_rest));
        }
    }

private:
    template <typename T>
    T Number(T least, T most, std::string_view meaning) {
        const std::string_view word = Word();
        const std::optional<T> number = Engine::ParseNumber<T>(word);
        // An empty optional compares less than any number, so a word that did not parse fails here
        // too. Negating the whole range test also turns away NaN, which `number < least || number
        // > most` would let through.
        if (!(number >= least && number <= most)) {
            throw ScriptError(Engine::Format("expected {0} from {1} to {2}, not \"{3}\"", meaning, least, most, word));
        }
        return *number;
    }

    // A view into the caller's line, which must outlive this object.
    std::string_view m_rest;
};

using Action = std::function<void(Driver&)>;

/// A call of one of the driver's steps. It is made with braces, which read the arguments from left to right.
struct Call : Action {
    // The values are captured by copy because the call runs after the script's text may be gone. A
    // text argument must therefore arrive as a `std::string`, not as a view.
    template <typename Method, typename... Values>
    Call(Method method, Values... values) : Action([=](Driver& driver) { (driver.*method)(values...); }) {}
};

struct StepKind {
    std::string_view name;
    Call (*parse)(Arguments&);
};

// clang-format off
constexpr std::array<StepKind, 16> STEP_KINDS{{
    {"wait",         [](Arguments& a) { return Call{&Driver::Wait, a.Seconds()}; }},
    {"wait-log",     [](Arguments& a) { return Call{&Driver::WaitLog, a.Text()}; }},
    {"wait-text",    [](Arguments& a) { return Call{&Driver::WaitText, a.Text()}; }},
    {"wait-no-text", [](Arguments& a) { return Call{&Driver::WaitNoText, a.Text()}; }},
    {"wait-scene",   [](Arguments& a) { return Call{&Driver::WaitScene, a.Text()}; }},
    {"tap",          [](Arguments& a) { return Call{&Driver::Tap, a.Point()}; }},
    {"hold",         [](Arguments& a) { return Call{&Driver::Hold, a.Point(), a.Seconds()}; }},
    {"swipe",        [](Arguments& a) { return Call{&Driver::Swipe, a.Point(), a.Point(), a.Seconds()}; }},
    {"key",          [](Arguments& a) { return Call{&Driver::Key, a.Key()}; }},
    {"tap-text",     [](Arguments& a) { return Call{&Driver::TapText, a.Text()}; }},
    {"tap-object",   [](Arguments& a) { return Call{&Driver::TapObject, a.Text()}; }},
    {"read-until",   [](Arguments& a) { return Call{&Driver::ReadUntil, a.Text()}; }},
    {"start",        [](Arguments& a) { return Call{&Driver::StartScenario, a.Scenario()}; }},
    {"load",         [](Arguments& a) { return Call{&Driver::Load, a.Text()}; }},
    {"stall",        [](Arguments& a) { return Call{&Driver::Stall, a.Seconds(MAX_STALL_SECONDS)}; }},
    {"screenshot",   [](Arguments& a) { return Call{&Driver::Screenshot, a.Text()}; }},
}};
// clang-format on

Action ParseStep(std::string_view line) {
    Arguments arguments(line);
    const std::string_view name = arguments.Word();
    // Step names must match exactly, case included, unlike key names.
    const auto* kind = std::ranges::find(STEP_KINDS, name, &StepKind::name);
    if (kind == STEP_KINDS.end()) {
        throw ScriptError(Engine::Format("there is no step \"{0}\"", name));
    }
    const Call call = kind->parse(arguments);
    // Without this, "tap 0.5 0.5 2" would pass with its last word ignored.
    arguments.ExpectEnd();
    return call;
}

} // namespace

Script::Script(std::string_view text, const std::string& source) {
    // Left in place, the mark would stick to the first step's name, or hide a `#` that opens the
    // script.
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
    }
    int lineNumber = 0;
    for (const std::string_view rawLine : Engine::Split(text, '\n')) {
        const std::string place = Engine::Format("{0}:{1}: ", source, ++lineNumber);
        const std::string_view line = Engine::Trim(rawLine);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            m_steps.push_back({place, ParseStep(line)});
        } catch (const ScriptError& error) {
            throw ScriptError(place + error.what());
        }
    }
}

void Script::Play(Driver& driver) const {
    for (const Step& step : m_steps) {
        try {
            step.play(driver);
        } catch (const std::exception& failure) {
            // Whatever the step threw becomes a `StepFailed`: its type is lost, but its message is
            // kept behind the place. The steps after it do not run.
            throw StepFailed(step.place + failure.what());
        }
    }
}

} // namespace Drive
