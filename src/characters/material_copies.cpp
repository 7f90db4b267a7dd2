/*
 * Replaces a model's shared materials with copies and then writes surface settings to those copies
 * together. TakeFrom has to run first, since the setters and smooth changes work on the list it
 * fills. Outline changes are held in handles so that a new one can stop the old, while a fade is
 * handed to the caller to run.
 */
#include "characters/material_copies.h"

#include <map>

#include "engine/base/clock.h"

namespace Halvern {

void MaterialCopies::TakeFrom(const GameObject& model, const std::string& nameSuffix) {
    m_renderers = model.GetComponentsInChildren<Engine::Renderer>();
    // The entry for null lets an empty slot stay empty instead of being copied.
    std::map<std::shared_ptr<Engine::Material>, std::shared_ptr<Engine::Material>> copyOf{{nullptr, nullptr}};
    for (const Ref<Engine::Renderer>& renderer : m_renderers) {
        Materials slots = renderer->SharedMaterials();
        for (std::shared_ptr<Engine::Material>& slot : slots) {
            if (!copyOf.contains(slot)) {
                copyOf[slot] = m_copies.emplace_back(slot->Copy());
                m_copies.back()->SetName(slot->Name() + nameSuffix);
            }
            slot = copyOf[slot];
        }
        // The slots were edited in a local list, so the renderer gets the copies only here.
        renderer->SetSharedMaterials(std::move(slots));
    }
}

void MaterialCopies::SetRenderersEnabled(bool isEnabled) const {
    for (const Ref<Engine::Renderer>& renderer : m_renderers) {
        // A renderer may have been destroyed since TakeFrom.
        if (renderer) {
            renderer->SetEnabled(isEnabled);
        }
    }
}

void MaterialCopies::SetMainTexture(const std::shared_ptr<Engine::Texture>& texture) const {
    SetAll(&Engine::Surface::mainTexture, texture);
}

template <typename Value>
Routine MaterialCopies::Change(Value Engine::Surface::*property, Value after, float seconds) const {
    // Read once from the first copy, so copies that differed take on its value as the change
    // begins.
    const Value before = First(property);
    for (float elapsed = 0.0f; elapsed < seconds;) {
        elapsed += Engine::Time::Delta();
        SetAll(property, Engine::Lerp(before, after, elapsed / seconds));
        co_await Engine::NextFrame();
    }
    // Lands on the exact value, and is the only write when the duration is zero or negative.
    SetAll(property, after);
}

void MaterialCopies::StartOutlineSizeChange(float seconds, float size) {
    // Stopped first, or two routines would write the same setting in turn.
    StopOutlineSizeChange();
    m_sizeChange = Engine::StartRoutine(*this, Change(&Engine::Surface::outline, size, seconds));
}

void MaterialCopies::StartOutlineColorChange(float seconds, const Color& color) {
    StopOutlineColorChange();
    m_colorChange = Engine::StartRoutine(*this, Change(&Engine::Surface::outlineColor, color, seconds));
}

Routine MaterialCopies::Fade(float alpha, float seconds) const {
    return Change(&Engine::Surface::alpha, alpha, seconds);
}

} // namespace Halvern
