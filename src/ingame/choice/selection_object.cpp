/*
 * Turns pointer enter and exit on one choice target into a hover flag, and emits a colour between
 * the two waiting colours on each update while that flag is down and the target may pulse. The
 * pulse only emits; a subscriber has to paint the colour, for which the outline setter is there.
 * Ending the target makes it inert first and reports the outcome last.
 */
#include "ingame/choice/selection_object.h"

#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/ui/collider.h"
#include "foundation/game_logic.h"
#include "ingame/choice/selection_laser.h"

namespace Halvern {

ENGINE_COMPONENT(SelectionObject);

void SelectionObject::Describe(Engine::Fields& fields) {
    fields("_audioSource", _audioSource)("_selectionLaser", _selectionLaser);
    fields("_collider", _collider)("_colorRenderer", _colorRenderer);
}

void SelectionObject::Awake() {
    _colorMaterial = _colorRenderer ? _colorRenderer->OwnMaterial() : nullptr;
    if (_colorMaterial) {
        _colorMaterial->SetName(_colorMaterial->Name() + "(SOC)");
    }
    _startTime = Engine::Time::Now();
    OnSelectionEnter().Subscribe(*this, [this] { _isHovered = true; });
    OnSelectionExit().Subscribe(*this, [this] { _isHovered = false; });
    UpdateObserbable().Subscribe(*this, [this] { Pulse(); });
}

void SelectionObject::SetLaserToTransform(Ref<GameObject> target) const {
    _selectionLaser->ToTransform = std::move(target);
}

void SelectionObject::SetLaserVibisle(bool isVisible) const {
    _selectionLaser->SetVisible(isVisible);
}

void SelectionObject::SetOutlineColor(const Color& color) const {
    if (_colorMaterial) {
        _colorMaterial->SetColor("_Color", color);
    }
}

void SelectionObject::SetInterractable(bool isInterractable) const {
    _collider->SetEnabled(isInterractable);
}

void SelectionObject::EndSelection(bool isSelected) {
    EndActivities();
    _isHovered = false;
    SetLaserVibisle(false);
    SetInterractable(false);
    // Listeners hear the outcome when the laser and the collider are already off, and the value
    // goes out before the completion that ends the stream.
    _subjectEndSelection.Emit(isSelected);
    _subjectEndSelection.Complete();
}

Stream<> SelectionObject::UpdateObserbable() {
    return GameLogic::Instance()->UpdateObservable();
}

float SelectionObject::LiveTime() const {
    return static_cast<float>(Engine::Time::Now() - _startTime);
}

Engine::PointerStream SelectionObject::OnPointer(Engine::PointerEventType type) const {
    return Engine::OnPointer(Object(), type);
}

void SelectionObject::Pulse() const {
    if (Interractable && !_isHovered) {
        const float swing = std::sin(Engine::PI * LiveTime());
        // One swing takes two seconds and is mapped from -1..1 to 0..1: at 0.5 s the blend is 1,
        // which is `ColorWaiting2`, and at 1.5 s it is 0, which is `ColorWaiting1`.
        _subjectGradiateColor.Emit(Engine::Lerp(ColorWaiting1, ColorWaiting2, swing * 0.5f + 0.5f));
    }
}

} // namespace Halvern
