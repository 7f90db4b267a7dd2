/*
 * Controls the look of one avatar variant: renderers, opacity, outline and texture, with motions
 * for the hands. Both fade directions meet in StartFade, which stops the running routine, and then
 * either starts a new one or calls back at once.
 */
#include "characters/avatar/avater_object.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace Halvern {

ENGINE_COMPONENT(AvaterBodyObject);
ENGINE_COMPONENT(AvaterHandObject);
ENGINE_COMPONENT(AvaterMaterialController);

namespace {

constexpr int FIRST_FACIAL_ID = 300;

} // namespace

void BaseAvaterObject::Awake() {
    m_materials.TakeFrom(Object());
    m_materials.SetAlpha(0.0f);
    // Forced because `_renderEnabled` starts out false: for the body and the hands, which ask for
    // false, an unforced call would change nothing and leave the renderers on.
    SetRenderEnabled(InitialRenderEnabled(), true);
    // Taken before any caller can change the colour, since RevertToDefault goes back to it.
    _defaultOutlineColor = m_materials.OutlineColor();
    SetOutlineSize(AVATER_DEFAULT_OUTLINE);
    OnAwakeInitialize();
}

void BaseAvaterObject::SetRenderEnabled(bool flag, bool force) {
    if (force || flag != _renderEnabled) {
        _renderEnabled = flag;
        m_materials.SetRenderersEnabled(flag);
    }
}

RoutineHandle BaseAvaterObject::StartFadeIn(float duration, Callback onEnd) {
    // Must be read before the renderers go on. While they are off the alpha counts as 0, even if
    // the copies still hold 0.6; once they are on, that 0.6 would be the start of the fade.
    const bool isShown = MaterialAlpha() >= 1.0f;
    if (!isShown && duration > 0.0f) {
        // Parts whose renderers were off rise from transparent, whatever their copies still hold.
        m_materials.SetAlpha(MaterialAlpha());
    }
    SetRenderEnabled(true);
    return StartFade(!isShown, 1.0f, duration, std::move(onEnd));
}

RoutineHandle BaseAvaterObject::StartFadeOut(float duration, Callback onEnd) {
    // Renderers that are off count as faded out already, so the callback runs at once.
    return StartFade(MaterialAlpha() > 0.0f, 0.0f, duration, std::move(onEnd));
}

RoutineHandle BaseAvaterObject::StartFade(bool isNeeded, float target, float duration, Callback onEnd) {
    // Also when there is nothing to fade: a fade the other way may be about to take its first step.
    _currentFadeRoutine.Dispose();
    if (isNeeded) {
        return _currentFadeRoutine = Engine::StartRoutine(*this, RoutineFade(target, duration, std::move(onEnd)));
    }
    if (onEnd) {
        onEnd();
    }
    return {};
}

Routine BaseAvaterObject::RoutineFade(float target, float duration, Callback onEnd) {
    // This wait lets StartFade store the handle before the routine can end and clear it.
    co_await Engine::EndOfFrame();
    // A fade of no length ends in its first step without touching the alpha.
    if (duration > 0.0f) {
        co_await m_materials.Fade(target, duration);
    }
    // Cleared before the callback, which then sees IsFading as false and may start another fade
    // without having its handle wiped.
    _currentFadeRoutine = {};
    if (onEnd) {
        onEnd();
    }
}

void BaseAvaterObject::SetOutlineSize(float size) {
    // A smooth change still running would overwrite the new size with its next step.
    DisposeSmoothOutlineSize();
    m_materials.SetOutlineSize(size);
}

void BaseAvaterObject::SetOutlineColor(const Color& color) {
    DisposeSmoothOutlineColor();
    m_materials.SetOutlineColor(color);
}

void BaseAvaterObject::RevertToDefault() {
    SetOutlineSize(AVATER_DEFAULT_OUTLINE);
    SetOutlineColor(_defaultOutlineColor);
}

void BaseAvaterObject::ChangeTextureType(AdvCharaTextureData::TextureType type) {
    const auto entry = std::ranges::find(_textures, type, &AdvCharaTextureData::Type);
    if (entry == _textures.end()) {
        Log::Warning("AvaterObject OOPS: Texture Type '{0}' is not assigned", type);
        return;
    }
    m_materials.SetMainTexture(entry->Texture);
}

void AvaterHandObject::Describe(Engine::Fields& fields) {
    BaseAvaterObject::Describe(fields);
    fields("_animator", _animator)("_nodes", _nodes);
}

void AvaterHandObject::PlayAnimation(int id, bool /*isFade*/, bool /*isSkipAnimation*/) {
    if (id < FIRST_FACIAL_ID) {
        // The id is set before the trigger, so that the animator finds the new motion when the
        // trigger takes effect.
        _animator->SetInteger("motion", id);
        _animator->SetTrigger("motionTrigger");
    }
}

Ref<GameObject> AvaterHandObject::GetNodeTransform(Node node) const {
    const int index = Engine::ToInt(node);
    // With a single node in the list, index 0 returns it and index 1 gives an empty reference.
    return index >= 0 && index < std::ssize(_nodes) ? _nodes[index] : nullptr;
}

} // namespace Halvern
