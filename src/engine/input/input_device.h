#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/owner.h"
#include "engine/input/input.h"

namespace Engine {

/// Where input enters the engine, from a window and from a test alike; reach it with `Service<InputDevice>()`.
///
/// Reports are queued and take effect at the start of the next frame. No key or finger changes state twice in one
/// frame: a press and release that arrive together are spread over two, so the shortest tap is still seen.
class InputDevice : public Owner {
public:
    /// The finger that the mouse plays while its primary button is down.
    static constexpr int MOUSE_FINGER = -1;

    InputDevice();

    void PressKey(KeyCode key) { m_queue.push_back({.kind = Report::KeyDown, .key = key}); }
    void ReleaseKey(KeyCode key) { m_queue.push_back({.kind = Report::KeyUp, .key = key}); }

    /// Positions are screen pixels from the bottom left. Reports about a finger that is not down are ignored.
    void PressFinger(int finger, Vector2 position) { m_queue.push_back({Report::FingerDown, finger, position}); }
    void MoveFinger(int finger, Vector2 position) { m_queue.push_back({Report::FingerMove, finger, position}); }
    void ReleaseFinger(int finger, Vector2 position) { m_queue.push_back({Report::FingerUp, finger, position}); }

    /// Cancels every touch and releases every key, as when the program is put away.
    void Interrupt() { m_queue.push_back({.kind = Report::Interruption}); }

    void SetStick(Vector2 tilt) { m_stick = tilt; }

    /// Retires the previous frame's changes and applies the queued reports. The world calls it.
    void BeginFrame();

    std::span<const Touch> Touches() const { return m_touches; }
    Vector2 Pointer() const { return m_pointer; }
    Vector2 Stick() const { return m_stick; }
    bool IsHeld(KeyCode key) const { return Contains(m_held, key); }
    bool WasHeld(KeyCode key) const { return Contains(m_heldBefore, key); }
    bool AnyKeyDown() const { return (m_held & ~m_heldBefore).any(); }

private:
    using KeySet = std::bitset<static_cast<size_t>(KeyCode::Count)>;

    struct Report {
        enum Kind : uint8_t { KeyDown, KeyUp, FingerDown, FingerMove, FingerUp, Interruption };

        Kind kind;
        int finger = 0;
        Vector2 position{};
        KeyCode key = KeyCode::None;
    };

    static bool IsKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
    static bool Contains(const KeySet& keys, KeyCode key) { return IsKey(key) && keys[static_cast<size_t>(key)]; }

    void RetireTouches();
    /// These answer false when the report has to wait for the next frame.
    bool Apply(const Report& report);
    bool ApplyKey(KeyCode key, bool isHeld);
    bool ApplyFinger(const Report& report);
    void ApplyInterruption();

    std::vector<Report> m_queue;
    std::vector<Touch> m_touches;
    KeySet m_held;
    KeySet m_heldBefore;
    Vector2 m_pointer{};
    Vector2 m_stick{};
};

} // namespace Engine
