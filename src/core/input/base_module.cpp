/*
 * Turns raw pointer and stick readings into per-frame events and backs the save storage with plain
 * files. Update must run once a frame, before any query: it refreshes the slide and the movement,
 * then frees the latched stick if that is at rest. Direction queries read the stick live through
 * the virtual GetAxisStick2D and share one latch between both sticks. The file methods hold no
 * state.
 */
#include "core/input/base_module.h"

#include <filesystem>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/platform/files.h"
#include "foundation/math/math_helper.h"

namespace Halvern::DeviceModule {

namespace {

constexpr float EDGE_PIXELS = 100.0f;
/// Of a stick's full tilt.
constexpr float PUSHED_TILT = 0.75f;
// The gap keeps a wavering stick from firing twice: after a push to 0.8, a dip to 0.5 and a return
// to 0.8 fire nothing, while a dip to 0.2 frees the stick.
constexpr float RESTING_TILT = 0.25f;

HandType StickOf(InputCode code) {
    if (BaseModule::IsStickLeft(code)) {
        return HandType::Left;
    }
    return BaseModule::IsStickRight(code) ? HandType::Right : HandType::Both;
}

} // namespace

bool BaseModule::Update() {
    TrackPointer();
    if (m_latchedStick != HandType::None && IsReleaseStick(m_latchedStick)) {
        m_latchedStick = HandType::None;
    }
    return true;
}

void BaseModule::TrackPointer() {
    m_screenSlideType = ScreenSlideType::None;
    if (!Engine::Input::GetKey(Engine::KeyCode::Mouse0)) {
        m_isTouching = false;
        m_hasSlid = false;
        m_deltaPosition = Vector2(0.0f);
        return;
    }

    const Vector2 position = Engine::Input::MousePosition();
    if (m_isTouching) {
        if (!m_hasSlid) {
            m_screenSlideType = SlideTo(position);
        }
        m_hasSlid |= m_screenSlideType != ScreenSlideType::None;
        // Must precede the update of m_screenPosition, which still holds the last frame's point.
        // The first frame of a press has none to compare with and keeps zero.
        m_deltaPosition = position - m_screenPosition;
    } else {
        m_startTouchPos = position;
        m_isTouching = true;
    }
    m_screenPosition = position;
}

// On a screen 1920 wide, a press that began right of 1820 and is now left of 960 gives RightOpen;
// one from left of 100 to right of 960 gives LeftOpen.
ScreenSlideType BaseModule::SlideTo(Vector2 position) const {
    const float width = Engine::Screen::Size().x;
    const float middle = std::floor(width / 2.0f);
    if (m_startTouchPos.x > width - EDGE_PIXELS && position.x < middle) {
        return ScreenSlideType::RightOpen;
    }
    if (m_startTouchPos.x < EDGE_PIXELS && position.x > middle) {
        return ScreenSlideType::LeftOpen;
    }
    return ScreenSlideType::None;
}

int BaseModule::GetTouchCount() const {
    return Engine::Input::GetKey(Engine::KeyCode::Mouse0) ? 1 : 0;
}

bool BaseModule::IsDownSlideType(ScreenSlideType type) const {
    return type != ScreenSlideType::None && type == m_screenSlideType;
}

bool BaseModule::GetInputDirectionButtonDown(InputCode code) {
    if (m_latchedStick != HandType::None || !GetInputDirectionButton(code)) {
        return false;
    }
    // The asking itself sets the latch, so a second query in the same frame gets false, for the
    // other stick as well.
    m_latchedStick = StickOf(code);
    return true;
}

bool BaseModule::GetInputDirectionButton(InputCode code) const {
    // Snapping puts the full tilt on one axis: (0.7, 0.5) becomes about (0.86, 0) and counts as
    // right, though 0.7 alone would not.
    const Vector2 stick = SnappedStick(StickOf(code));
    switch (code) {
        case InputCode::StickLLeft:
        case InputCode::StickRLeft: return stick.x < -PUSHED_TILT;
        case InputCode::StickLUp:
        case InputCode::StickRUp: return stick.y > PUSHED_TILT;
        case InputCode::StickLRight:
        case InputCode::StickRRight: return stick.x > PUSHED_TILT;
        case InputCode::StickLDown:
        case InputCode::StickRDown: return stick.y < -PUSHED_TILT;
        default: return false;
    }
}

Vector2 BaseModule::SnapAngle(Vector2 vector, float stepRadians) {
    const float angle = std::nearbyint(std::atan2(vector.y, vector.x) / stepRadians) * stepRadians;
    return Vector2(std::cos(angle), std::sin(angle)) * glm::length(vector);
}

Vector2 BaseModule::SnappedStick(HandType hand) const {
    return SnapAngle(GetAxisStick2D(hand), MathHelper::PI_OVER_2);
}

bool BaseModule::IsReleaseStick(HandType hand) const {
    const Vector2 stick = SnappedStick(hand);
    return std::abs(stick.x) < RESTING_TILT && std::abs(stick.y) < RESTING_TILT;
}

bool BaseModule::Exists(const std::string& path) const {
    std::error_code ignored;
    // With an error code nothing is thrown: a path that cannot be examined counts as absent, as
    // does a folder.
    return std::filesystem::is_regular_file(path, ignored);
}

std::array<std::string, 2> BaseModule::GetExistSavedataFullKeys(const std::string& saveKeyExtension,
                                                                const std::string& keyBaseName) const {
    const auto keyIfExists = [&](int number) {
        const std::string key = Format("{0}{1:D3}{2}", keyBaseName, number, saveKeyExtension);
        return Exists(key) ? key : std::string();
    };
    return {keyIfExists(0), keyIfExists(1)};
}

Bytes BaseModule::Read(const std::string& path) const {
    return Engine::Files::Read(path);
}

bool BaseModule::Write(const std::string& path, ByteView bytes) {
    Engine::Files::Replace(path, bytes);
    return true;
}

bool BaseModule::CreateDirectory(const std::string& path) {
    const std::filesystem::path directory = std::filesystem::path(path).parent_path();
    // For "save/a.dat" this makes "save"; a bare "a.dat" has no parent and gives false without
    // touching the disk.
    return !directory.empty() && std::filesystem::create_directories(directory);
}

bool BaseModule::Delete(const std::string& path) {
    return std::filesystem::remove(path);
}

void BaseModule::Move(const std::string& path, const std::string& newPath) {
    std::filesystem::rename(path, newPath);
}

} // namespace Halvern::DeviceModule
