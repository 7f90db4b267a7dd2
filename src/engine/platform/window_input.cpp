/*
 * Translates SDL's events into calls on an input device. `Report` chooses by the type of event:
 * keys and joystick buttons meet in `ReportKey`, as do the right and middle mouse buttons, while
 * the left button and touches become fingers. Positions reach `Screen::PointAt` as fractions of
 * the window. Other events are dropped.
 */
#include "engine/platform/window_input.h"

#include <array>
#include <limits>

#include <SDL.h>

#include "engine/input/screen.h"

namespace Engine {
namespace {

constexpr int JOYSTICK_BUTTONS = 10;
// A share of the full tilt. A stick at rest seldom reads exactly zero.
constexpr float STICK_DEAD_ZONE = 0.2f;

/// Keys that follow each other in SDL's numbering as they do in ours.
struct KeyRun {
    SDL_Keycode first;
    KeyCode key;
    int length = 1;
};

constexpr std::array<KeyRun, 19> KEY_RUNS{{
    {SDLK_a, KeyCode::A, 26},           {SDLK_0, KeyCode::Alpha0, 10},        {SDLK_F1, KeyCode::F1, 12},
    {SDLK_RETURN, KeyCode::Return},     {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_SPACE, KeyCode::Space},
    {SDLK_TAB, KeyCode::Tab},           {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_DELETE, KeyCode::Delete},
    {SDLK_LEFT, KeyCode::LeftArrow},    {SDLK_RIGHT, KeyCode::RightArrow},    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},    {SDLK_LSHIFT, KeyCode::LeftShift},    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RCTRL, KeyCode::RightControl},  {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
}};

// Relies on `KeyCode` being numbered without gaps within each run and from `Joystick1Button0` on.
// A value inserted there would shift the keys after it.
KeyCode KeyAfter(KeyCode key, int steps) {
    return static_cast<KeyCode>(static_cast<int>(key) + steps);
}

// SDL's code for C is two above `SDLK_a`, within that run of 26, so it gives the key two steps
// after `KeyCode::A`. A key outside the table gives `None`.
KeyCode KeyOf(SDL_Keycode code) {
    for (const KeyRun& run : KEY_RUNS) {
        if (code >= run.first && code < run.first + run.length) {
            return KeyAfter(run.key, code - run.first);
        }
    }
    return KeyCode::None;
}

// Buttons 0 to 9 have keys of their own; from 10 on the answer is `None`.
KeyCode KeyOf(const SDL_JoyButtonEvent& event) {
    return event.button < JOYSTICK_BUTTONS ? KeyAfter(KeyCode::Joystick1Button0, event.button) : KeyCode::None;
}

} // namespace

void WindowInput::Report(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
        // `sym` follows the keyboard's layout, so a key goes by its label and not by its place.
        case SDL_KEYUP: ReportKey(KeyOf(event.key.keysym.sym), event.key.state == SDL_PRESSED); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: ReportMouseButton(event, windowSize); break;
        case SDL_MOUSEMOTION:
            // Motion is reported whether or not a button is held. In a window of 800x600 the point
            // (400, 150) becomes the fraction (0.5, 0.25).
            m_device.MoveFinger(InputDevice::MOUSE_FINGER,
                                Screen::PointAt(Vector2(event.motion.x, event.motion.y) / windowSize));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: ReportFinger(event); break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: ReportKey(KeyOf(event.jbutton), event.jbutton.state == SDL_PRESSED); break;
        case SDL_JOYAXISMOTION: ReportStick(event); break;
        default: break;
    }
}

void WindowInput::ReportKey(KeyCode key, bool isDown) {
    isDown ? m_device.PressKey(key) : m_device.ReleaseKey(key);
}

void WindowInput::ReportMouseButton(const SDL_Event& event, Vector2 windowSize) {
    const bool isDown = event.button.state == SDL_PRESSED;
    const Vector2 position = Screen::PointAt(Vector2(event.button.x, event.button.y) / windowSize);
    switch (event.button.button) {
        case SDL_BUTTON_LEFT:
            isDown ? m_device.PressFinger(InputDevice::MOUSE_FINGER, position)
                   : m_device.ReleaseFinger(InputDevice::MOUSE_FINGER, position);
            break;
        case SDL_BUTTON_RIGHT: ReportKey(KeyCode::Mouse1, isDown); break;
        case SDL_BUTTON_MIDDLE: ReportKey(KeyCode::Mouse2, isDown); break;
        default: break;
    }
}

void WindowInput::ReportFinger(const SDL_Event& event) {
    // SDL's finger ids have 64 bits. The mask keeps the lower 31, so the number fits an `int`, is
    // never negative and stays the same from press to release.
    const int finger = static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max());
    // SDL gives touches as fractions of the window already, so there is no size to divide by.
    const Vector2 position = Screen::PointAt({event.tfinger.x, event.tfinger.y});
    switch (event.type) {
        case SDL_FINGERDOWN: m_device.PressFinger(finger, position); break;
        case SDL_FINGERUP: m_device.ReleaseFinger(finger, position); break;
        default: m_device.MoveFinger(finger, position); break;
    }
}

void WindowInput::ReportStick(const SDL_Event& event) {
    const float rawTilt = static_cast<float>(event.jaxis.value) / SDL_JOYSTICK_AXIS_MAX;
    // Tilt beyond the dead zone is not rescaled: a raw 6000 is about 0.18 and counts as 0, while
    // 16384 stays about 0.5.
    const float tilt = std::abs(rawTilt) < STICK_DEAD_ZONE ? 0 : rawTilt;
    if (event.jaxis.axis == 0) {
        // An event carries one axis, so the other is taken from the stick as last set.
        m_device.SetStick({tilt, m_device.Stick().y});
    } else if (event.jaxis.axis == 1) {
        // SDL's vertical axis grows downwards, and the sign is turned so that up is positive.
        m_device.SetStick({m_device.Stick().x, -tilt});
    }
}

} // namespace Engine
