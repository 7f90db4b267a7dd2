#pragma once

#include "engine/render/renderer.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// A model's own copies of its materials, so that fades, outlines and textures touch that model alone. The model's
/// component owns it, and a smooth change ends with it.
///
/// Readings come from the first copy, and are zero when the model has no material.
class MaterialCopies : public Engine::Owner {
public:
    using Materials = Engine::Renderer::MaterialList;

    /// Gives copies to the renderers on `model` and its active descendants. Those that shared a material share its
    /// copy.
    void TakeFrom(const GameObject& model, const std::string& nameSuffix = {});
    const Materials& All() const { return m_copies; }

    void SetRenderersEnabled(bool isEnabled) const;
    void SetMainTexture(const std::shared_ptr<Engine::Texture>& texture) const;

    float Alpha() const { return First(&Engine::Surface::alpha); }
    float OutlineSize() const { return First(&Engine::Surface::outline); }
    Color OutlineColor() const { return First(&Engine::Surface::outlineColor); }
    void SetAlpha(float alpha) const { SetAll(&Engine::Surface::alpha, alpha); }
    /// Neither stops a smooth change.
    void SetOutlineSize(float size) const { SetAll(&Engine::Surface::outline, size); }
    void SetOutlineColor(const Color& color) const { SetAll(&Engine::Surface::outlineColor, color); }

    /// Linear, from the present value. Each replaces the running change of its kind.
    void StartOutlineSizeChange(float seconds, float size);
    void StartOutlineColorChange(float seconds, const Color& color);
    void StopOutlineSizeChange() { m_sizeChange.Dispose(); }
    void StopOutlineColorChange() { m_colorChange.Dispose(); }

    /// A linear fade for a routine to await. It takes its first step at once.
    Routine Fade(float alpha, float seconds) const;

private:
    template <typename Value>
    Value First(Value Engine::Surface::*property) const {
        return m_copies.empty() ? Value{} : m_copies.front()->Settings().*property;
    }

    template <typename Value>
    void SetAll(Value Engine::Surface::*property, const Value& value) const {
        for (const std::shared_ptr<Engine::Material>& copy : m_copies) {
            copy->Settings().*property = value;
        }
    }

    template <typename Value>
    Routine Change(Value Engine::Surface::*property, Value after, float seconds) const;

    std::vector<Ref<Engine::Renderer>> m_renderers;
    Materials m_copies;
    RoutineHandle m_sizeChange;
    RoutineHandle m_colorChange;
};

} // namespace Halvern
