#pragma once

#include "engine/render/material.h"
#include "engine/ui/pointer_event.h"
#include "foundation/engine_types.h"

namespace Engine {
class AudioSource;
class Collider;
class Renderer;
} // namespace Engine

namespace Halvern {

class SelectionLaser;

/// What the player taps to take one option of a choice. The presenter makes it from a template, hangs it on the
/// option's subject and destroys it when the choice is over. Until its end it pulses between two colours, except while
/// the pointer rests on it.
class SelectionObject : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Keeps its local pose.
    void SetParentTransform(Ref<GameObject> parent) const { Object().SetParent(std::move(parent), false); }
    void SetLaserToTransform(Ref<GameObject> target) const;
    void SetLaserVibisle(bool isVisible) const;
    /// Does nothing for a target without a renderer of its own.
    void SetOutlineColor(const Color& color) const;
    /// Switches the collider.
    void SetInterractable(bool isInterractable) const;
    /// Stops the pulse, and takes away the laser and the collider.
    void EndSelection(bool isSelected);

    Engine::PointerStream OnSelectionEnter() const { return OnPointer(Engine::PointerEventType::Enter); }
    Engine::PointerStream OnSelectionExit() const { return OnPointer(Engine::PointerEventType::Exit); }
    Engine::PointerStream OnSelectionDown() const { return OnPointer(Engine::PointerEventType::Down); }
    Engine::PointerStream OnSelectionUp() const { return OnPointer(Engine::PointerEventType::Up); }
    Engine::PointerStream OnSelectionClick() const { return OnPointer(Engine::PointerEventType::Click); }
    /// The colour of the pulse, in each of its frames.
    Stream<Color> GradiateColorObservable() const { return _subjectGradiateColor; }
    /// Whether it was the one chosen; then it completes.
    Stream<bool> EndSelectionObservable() const { return _subjectEndSelection; }
    static Stream<> UpdateObserbable();

    const Ref<Engine::AudioSource>& SelectionAudioSource() const { return _audioSource; }
    /// Seconds since it was made.
    float LiveTime() const;

    int SelectionIndex = 0;
    Color ColorWaiting1;
    Color ColorWaiting2;
    /// Whether it may pulse.
    bool Interractable = true;

private:
    void Awake() override;

    Engine::PointerStream OnPointer(Engine::PointerEventType type) const;
    void Pulse() const;

    Ref<Engine::AudioSource> _audioSource;
    Ref<SelectionLaser> _selectionLaser;
    Ref<Engine::Collider> _collider;
    Ref<Engine::Renderer> _colorRenderer;

    std::shared_ptr<Engine::Material> _colorMaterial;
    bool _isHovered = false;
    double _startTime = 0.0;
    Subject<Color> _subjectGradiateColor;
    Subject<bool> _subjectEndSelection;
};

} // namespace Halvern
