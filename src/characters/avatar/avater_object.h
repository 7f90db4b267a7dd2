#pragma once

#include "characters/adv_chara_texture.h"
#include "characters/material_copies.h"

namespace Engine {
class Animator;
}

namespace Halvern {

/// One variant of the player's body or hands, on the root of its template. Its loader makes and destroys it.
///
/// It wakes transparent and without an outline. A fade replaces the running one, whose callback is then dropped.
class BaseAvaterObject : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float AVATER_MATERIAL_FADE_DURATION = 0.25f;
    static constexpr float AVATER_DEFAULT_OUTLINE = 0.0f;

    void Describe(Engine::Fields& fields) override { fields("_textures", _textures); }

    virtual Ref<Engine::Animator> AvaterAnimator() const { return nullptr; }
    virtual void PlayAnimation(int /*id*/, bool /*isFade*/, bool /*isSkipAnimation*/) {}

    bool IsFading() const { return static_cast<bool>(_currentFadeRoutine); }
    /// Whether its renderers are on. They stay on after a fade out.
    bool IsVisible() const { return _renderEnabled; }
    float MaterialAlpha() const { return _renderEnabled ? m_materials.Alpha() : 0.0f; }
    void SetRenderEnabled(bool flag, bool force = false);

    /// With nothing left to fade they call back at once, and the handle is empty. Otherwise they call back at the end
    /// of the frame at the earliest; a fade of no length then ends there and leaves the alpha as it was.
    RoutineHandle StartFadeIn(Callback onEnd = {}) {
        return StartFadeIn(AVATER_MATERIAL_FADE_DURATION, std::move(onEnd));
    }
    RoutineHandle StartFadeIn(float duration, Callback onEnd);
    RoutineHandle StartFadeOut(Callback onEnd = {}) {
        return StartFadeOut(AVATER_MATERIAL_FADE_DURATION, std::move(onEnd));
    }
    RoutineHandle StartFadeOut(float duration, Callback onEnd);

    /// Each ends the smooth change of its kind.
    void SetOutlineSize(float size);
    void SetOutlineColor(const Color& color);
    void StartSmoothOutlineSizeChange(float duration, float after) {
        m_materials.StartOutlineSizeChange(duration, after);
    }
    void StartSmoothOutlineColorChange(float duration, const Color& after) {
        m_materials.StartOutlineColorChange(duration, after);
    }
    void DisposeSmoothOutlineSize() { m_materials.StopOutlineSizeChange(); }
    void DisposeSmoothOutlineColor() { m_materials.StopOutlineColorChange(); }
    /// The outline that it woke with.
    void RevertToDefault();

    /// Warns, and keeps its texture, when it has none of that type.
    void ChangeTextureType(AdvCharaTextureData::TextureType type);

protected:
    virtual bool InitialRenderEnabled() const { return true; }
    virtual void OnAwakeInitialize() {}

private:
    void Awake() final;

    RoutineHandle StartFade(bool isNeeded, float target, float duration, Callback onEnd);
    Routine RoutineFade(float target, float duration, Callback onEnd);

    std::vector<AdvCharaTextureData> _textures;

    MaterialCopies m_materials;
    bool _renderEnabled = false;
    Color _defaultOutlineColor;
    RoutineHandle _currentFadeRoutine;
};

class AvaterBodyObject : public BaseAvaterObject {
private:
    bool InitialRenderEnabled() const override { return false; }
};

/// The arms and hands, which play motions and hold props.
class AvaterHandObject : public BaseAvaterObject {
public:
    ENGINE_NESTED_ENUM(Node, RightHand, LeftHand);

    void Describe(Engine::Fields& fields) override;

    Ref<Engine::Animator> AvaterAnimator() const override { return _animator; }
    /// Ids from 300 up do nothing, and neither do the two flags.
    void PlayAnimation(int id, bool isFade, bool isSkipAnimation) override;
    /// Empty for a node that it does not have.
    Ref<GameObject> GetNodeTransform(Node node) const;

private:
    bool InitialRenderEnabled() const override { return false; }

    Ref<Engine::Animator> _animator;
    std::vector<Ref<GameObject>> _nodes;
};

/// Marks the object whose materials are the avatar's. It has no behaviour.
class AvaterMaterialController : public Engine::Component {};

} // namespace Halvern
