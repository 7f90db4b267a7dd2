/*
 * Writes one alpha value to the non-empty materials of a model and moves it over time with a
 * single tweener. Two ways of fading share that tweener: `StartFade` starts it at once and leaves
 * the stepping to whoever calls `Update`, while `StartFadeRoutine` gives the scheduler a job that
 * waits until the tweener is idle, then starts and steps it. Values are read back from the first
 * material alone, so the order of the list decides where a fade begins.
 */
#include "core/app/dither_fade.h"

#include "engine/base/clock.h"
#include "engine/render/renderer.h"

namespace Halvern {
namespace {

constexpr std::string_view PARAM_ALPHA = "_Alpha";
constexpr std::string_view PARAM_OUTLINE_SIZE = "_Outline";
constexpr std::string_view PARAM_OUTLINE_COLOR = "_OutlineColor";

DitherFade::Materials OwnMaterialsUnder(const GameObject& object) {
    DitherFade::Materials materials;
    for (const Ref<Engine::Renderer>& renderer : object.GetComponentsInChildren<Engine::Renderer>()) {
        std::ranges::copy(renderer->Materials(), std::back_inserter(materials));
    }
    return materials;
}

/// A renderer's slot may be empty.
template <typename Change>
void ChangeAll(const DitherFade::Materials& materials, Change change) {
    for (const std::shared_ptr<Engine::Material>& material : materials) {
        if (material) {
            change(*material);
        }
    }
}

// Null stands for an empty list as well as for an empty first slot, so callers need one check.
// Later slots are not searched: for a list of an empty slot and a material, readings are the
// neutral ones though writes reach the material.
const Engine::Material* FirstOf(const DitherFade::Materials& materials) {
    return materials.empty() ? nullptr : materials.front().get();
}

} // namespace

/// Waits for the tween to be free, drives it through one run, and calls back a frame after that.
class DitherFade::SelfDrivenFade final : public Engine::Job {
public:
    SelfDrivenFade(DitherFade& fade, EndAction onEnd) : m_fade(fade), m_onEnd(std::move(onEnd)) {}

    void Step() override {
        // The stage is `Done` before the action runs, so `OnEnded` then leaves the tweener alone,
        // even if a later fade already runs on it.
        if (m_stage == Stage::Done) {
            End();
            if (m_onEnd) {
                m_onEnd();
            }
        } else if (m_stage == Stage::Driving) {
            m_fade->Update(Engine::Time::Delta());
            NoteProgress();
        } else if (!m_fade->IsFading()) {
            // The values are read here, not when the job was made. If a fade from 1 to 0 and one
            // from 0 to 1 are both queued before either starts, both run from 0 to 1, each with
            // its own end action.
            m_fade->m_alphaTweener.Start(m_fade->m_fromAlpha, m_fade->m_targetAlpha, m_fade->m_duration);
            // Unlike `Update`, this writes whether or not the tweener is still active after
            // `Start`. If it is not, `NoteProgress` goes straight to `Done`.
            m_fade->SetModelAlpha(m_fade->m_alphaTweener.CurrentValue());
            NoteProgress();
        }
    }

private:
    enum class Stage { Queued, Driving, Done };

    void NoteProgress() { m_stage = m_fade->IsFading() ? Stage::Driving : Stage::Done; }

    /// A run that nobody drives any more would hold up every later fade.
    void OnEnded() override {
        // A job that is ended while still queued must not touch the tweener, because the run on it
        // belongs to somebody else.
        if (m_stage == Stage::Driving && m_fade) {
            m_fade->m_alphaTweener.Dispose();
        }
    }

    Ref<DitherFade> m_fade;
    EndAction m_onEnd;
    Stage m_stage = Stage::Queued;
};

DitherFade::~DitherFade() {
    // Called in the body, while the tweener and the other members still exist; the base destructor
    // runs after they are gone.
    Expire();
}

// `owner` must not be null, since it is dereferenced for the search.
DitherFade::DitherFade(Ref<GameObject> owner) : DitherFade(owner, OwnMaterialsUnder(*owner)) {}

DitherFade::DitherFade(Ref<GameObject> owner, std::shared_ptr<Engine::Material> material)
    : DitherFade(owner, Materials{std::move(material)}) {}

DitherFade::DitherFade(Ref<GameObject> owner, Materials materials)
    : DitherFade(owner, std::make_shared<const Materials>(std::move(materials))) {}

DitherFade::DitherFade(Ref<GameObject> owner, std::shared_ptr<const Materials> materials)
    : m_materials(std::move(materials)), m_owner(owner) {}

void DitherFade::StartFade(float targetAlpha, float duration, EndAction onTweenEnd) {
    m_alphaTweener.Start(Alpha(), targetAlpha, duration, std::move(onTweenEnd));
}

void DitherFade::Update(float delta) {
    // A self-driven run is stepped through this method too, so an owner that also calls it during
    // such a run advances the fade twice a frame. The test comes before the step, so the step that
    // finishes a run still writes its last value.
    if (m_alphaTweener.IsActive()) {
        m_alphaTweener.Update(delta);
        SetModelAlpha(m_alphaTweener.CurrentValue());
    }
}

Subscription DitherFade::StartFadeRoutine(float targetAlpha, float duration, EndAction onTweenEnd) {
    // The starting alpha is read at the call: if it is 0.4 then, a queued run begins at 0.4,
    // wherever the fade before it ends.
    return StartFadeRoutine(Alpha(), targetAlpha, duration, std::move(onTweenEnd));
}

Subscription DitherFade::StartFadeRoutine(float fromAlpha, float targetAlpha, float duration, EndAction onTweenEnd) {
    m_fromAlpha = fromAlpha;
    m_targetAlpha = targetAlpha;
    m_duration = duration;

    const auto fade = std::make_shared<SelfDrivenFade>(*this, std::move(onTweenEnd));
    // The job is tied to two lifetimes, that of this fade and that of the object.
    Adopt(fade);
    m_owner->Adopt(fade);
    Engine::Service<Engine::Scheduler>().Add(fade);
    return Subscription(fade);
}

void DitherFade::SetModelAlpha(float alpha) {
    ChangeAll(*m_materials, [alpha](Engine::Material& material) { material.SetFloat(PARAM_ALPHA, alpha); });
}

void DitherFade::SetModelOutlineSize(float size) {
    ChangeAll(*m_materials, [size](Engine::Material& material) { material.SetFloat(PARAM_OUTLINE_SIZE, size); });
}

void DitherFade::SetModelOutlineColor(const Color& color) {
    ChangeAll(*m_materials, [&color](Engine::Material& material) { material.SetColor(PARAM_OUTLINE_COLOR, color); });
}

float DitherFade::GetModelOutlineSize() const {
    const Engine::Material* first = FirstOf(*m_materials);
    return first != nullptr ? first->GetFloat(PARAM_OUTLINE_SIZE) : 0;
}

Color DitherFade::GetModelOutlineColor() const {
    const Engine::Material* first = FirstOf(*m_materials);
    return first != nullptr ? first->GetColor(PARAM_OUTLINE_COLOR) : Color();
}

float DitherFade::Alpha() const {
    const Engine::Material* first = FirstOf(*m_materials);
    return first != nullptr ? first->GetFloat(PARAM_ALPHA) : 1;
}

} // namespace Halvern
