#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Drive {

class Driver;

/// A line of a script that is no step, or has the wrong arguments.
class ScriptError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A list of steps for the driver, one a line; a line that starts with `#` is a comment. docs/driver.md lists them.
class Script {
public:
    /// Reads the whole script, so a fault is found before the game starts. Throws `ScriptError`, which names `source`
    /// and the line.
    Script(std::string_view text, const std::string& source);

    /// Throws `StepFailed`, which names the line, at the first step that cannot be done.
    void Play(Driver& driver) const;

private:
    struct Step {
        std::string place;
        std::function<void(Driver&)> play;
    };

    std::vector<Step> m_steps;
};

} // namespace Drive
