#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "foundation/engine_types.h"
#include "foundation/tweener.h"

namespace Halvern {

/// Fades one model in and out through the alpha of its materials, which their shader draws as a dither, and sets the
/// model's outline. The component of the faded thing owns it, and either steps it or lets it drive itself.
///
/// It writes the materials that it is given, so those should be the model's own copies. Without any, readings are
/// neutral and fades still take their time and call back.
class DitherFade : public Engine::Owner {
public:
    using Materials = std::vector<std::shared_ptr<Engine::Material>>;
    using EndAction = std::function<void()>;

    static constexpr float DEFAULT_FADE_DURATION = 0.3f;

    /// Takes their own materials from the renderers on and under `owner`, leaving out inactive descendants.
    explicit DitherFade(Ref<GameObject> owner);
    DitherFade(Ref<GameObject> owner, std::shared_ptr<Engine::Material> material);
    DitherFade(Ref<GameObject> owner, Materials materials);
    /// Shares the list, and so sees what the caller does to it later.
    DitherFade(Ref<GameObject> owner, std::shared_ptr<const Materials> materials);
    DitherFade(const DitherFade&) = delete;
    DitherFade& operator=(const DitherFade&) = delete;
    ~DitherFade() override;

    bool IsFading() const { return m_alphaTweener.IsActive(); }

    /// A fade from the present alpha, which the owner steps with `Update`. One without a duration only runs its end
    /// action: it writes no material.
    void StartFade(float targetAlpha, float duration, EndAction onTweenEnd = {});
    void Update(float delta);
    /// Leaves the alpha where it is, and drops the end actions.
    void Stop() { m_alphaTweener.Dispose(); }
    void AddOnFadeEndAction(EndAction action) { m_alphaTweener.AddAction(std::move(action)); }

    /// A fade that drives itself, until the owner's object is destroyed or the handle disposed. It queues behind a
    /// running fade, and all that are queued take the values of the latest call.
    Subscription StartFadeRoutine(float targetAlpha, float duration, EndAction onTweenEnd = {});
    Subscription StartFadeRoutine(float fromAlpha, float targetAlpha, float duration, EndAction onTweenEnd = {});

    void SetModelAlpha(float alpha);
    void SetModelOutlineSize(float size);
    void SetModelOutlineColor(const Color& color);
    /// Of the first material.
    float GetModelOutlineSize() const;
    Color GetModelOutlineColor() const;

private:
    class SelfDrivenFade;

    float Alpha() const;

    std::shared_ptr<const Materials> m_materials;
    Tweener<float> m_alphaTweener;
    Ref<GameObject> m_owner;
    float m_fromAlpha = 0;
    float m_targetAlpha = 0;
    float m_duration = 0;
};

} // namespace Halvern
