/*
 * Draws a hand's beam and joins it to the laser module for as long as the object lives. The module
 * reports each hit distance to AdjustLaserDistance, which sets the hit flags, then visibility,
 * then length and width. Without a line renderer that method does nothing.
 */
#include "core/input/laser/laser_controller.h"

#include "core/input/laser/laser_input_module.h"

namespace Halvern {
namespace {

/// The beam stops this short of what it hits, so that its tip is not drawn into it.
constexpr float TIP_GAP = 0.01f;

} // namespace

ENGINE_COMPONENT(LaserController);

void LaserController::Describe(Engine::Fields& fields) {
    fields("m_handType", m_handType)("cursorModel", cursorModel)("laserRenderer", laserRenderer);
    fields("laserCutLength", laserCutLength)("laserMaxLength", laserMaxLength);
    fields("scaleStartDistance", scaleStartDistance)("scalePerMeter", scalePerMeter);
}

void LaserController::Awake() {
    // The width is read before Start first lays out the beam. AdjustLaserDistance overwrites the
    // end width with a scaled one, so reading it later would scale it twice.
    if (laserRenderer) {
        _lineDefaultWidth = laserRenderer->EndWidth();
    }
}

void LaserController::Start() {
    LaserInputModule::Module()->AddLaser(*this);
    AdjustLaserDistance(0);
}

void LaserController::OnDestroy() {
    // The module may already be gone when the laser is destroyed.
    if (const Ref<LaserInputModule> module = LaserInputModule::Module()) {
        module->RemoveLaser(*this);
    }
}

void LaserController::Vibrate(float length, float power) const {
    if (InputVibrate) {
        InputVibrate(length, power);
    }
}

void LaserController::SetVisibleLaser(bool isVisible) {
    _isVisibleLaser = isVisible;
    UpdateLaserVisible();
}

void LaserController::AdjustLaserDistance(float distance) {
    if (!laserRenderer) {
        return;
    }
    _isLaserPointed = distance > 0;
    // A hit beyond reach still counts as pointed. With a reach of 100, a hit at 150 shows a beam
    // 99.99 long but no cursor.
    _isPointered = _isLaserPointed && distance <= laserMaxLength;
    UpdateLaserVisible();

    _currentLength = (_isPointered ? distance : laserMaxLength) - TIP_GAP;
    laserRenderer->SetPosition(1, Engine::FORWARD * _currentLength);
    laserRenderer->SetEndWidth(GetDistanceScale(_currentLength) * _lineDefaultWidth);
    if (laserCutLength > 0) {
        laserRenderer->SetPosition(0, Engine::FORWARD * laserCutLength);
        laserRenderer->SetStartWidth(GetDistanceScale(laserCutLength) * _lineDefaultWidth);
    }
}

float LaserController::GetDistanceScale(float distance) const {
    // With a start distance of 1 and 0.5 per metre, the factor is 1 up to 1 m and 2 at 3 m.
    return distance < scaleStartDistance ? 1 : (distance - scaleStartDistance) * scalePerMeter + 1;
}

void LaserController::UpdateLaserVisible() {
    if (laserRenderer) {
        laserRenderer->SetEnabled(FlagVisibleLaser());
    }
    if (cursorModel) {
        cursorModel->SetActive(FlagVisibleLaser() && _isPointered);
    }
}

} // namespace Halvern
