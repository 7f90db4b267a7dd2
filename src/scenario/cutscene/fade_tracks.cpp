// The two kinds of track that the game adds to timelines. Only content names them.

#include "characters/material_copies.h"
#include "engine/animation/timeline.h"
#include "foundation/ui_fader.h"

namespace Halvern {
namespace {

struct FadeCatSceneBehaviour {
    void Describe(Engine::Fields& fields) { fields("StartColor", StartColor)("EndColor", EndColor); }

    Color StartColor = ColorDefine::Black;
    Color EndColor = ColorDefine::TransparentBlack;
};

/// Runs a fader through each clip that plays alone. It is black before the first, and otherwise holds the end colour
/// of the last.
class FadeCatSceneMixerBehaviour {
public:
    void Mix(GameObject& target, std::span<const Engine::ClipInput<FadeCatSceneBehaviour>> inputs) {
        const Ref<UIFader> fader = target.GetComponent<UIFader>();
        if (!fader) {
            return;
        }
        float rate = 1.0f;
        for (const auto& input : inputs) {
            if (input.weight == 1.0f) {
                start = input.clip.StartColor;
                end = input.clip.EndColor;
                rate = input.Rate();
            }
        }
        fader->SetColour(Engine::Lerp(start, end, rate));
    }

private:
    Color start = ColorDefine::Black;
    Color end = ColorDefine::Black;
};

struct FadeObjectBehaviour {
    ENGINE_NESTED_ENUM(FadeType, fadein, fadeout);

    void Describe(Engine::Fields& fields) { fields("mFadeType", mFadeType); }
    float AlphaAt(float rate) const { return mFadeType == FadeType::fadein ? rate : 1.0f - rate; }

    FadeType mFadeType = FadeType::fadein;
};

/// Fades an object through copies of its materials. It is invisible before the first clip, and otherwise stays as the
/// last one left it.
class FadeObjectMixerBehaviour {
public:
    void Mix(GameObject& target, std::span<const Engine::ClipInput<FadeObjectBehaviour>> inputs) {
        if (m_materials.All().empty()) {
            m_materials.TakeFrom(target);
        }
        float alpha = 0.0f;
        float totalWeight = 0.0f;
        for (const auto& input : inputs) {
            alpha += input.weight * input.clip.AlphaAt(input.Rate());
            totalWeight += input.weight;
            if (input.weight == 1.0f) {
                m_restingAlpha = input.clip.AlphaAt(1.0f);
            }
        }
        m_materials.SetAlpha(totalWeight > 0.0f ? alpha : m_restingAlpha);
    }

private:
    MaterialCopies m_materials;
    float m_restingAlpha = 0.0f;
};

using FadeCatSceneTrack = Engine::TrackOf<FadeCatSceneBehaviour, FadeCatSceneMixerBehaviour>;
using FadeObjectTrack = Engine::TrackOf<FadeObjectBehaviour, FadeObjectMixerBehaviour>;

} // namespace

ENGINE_TRACK(FadeCatSceneTrack);
ENGINE_TRACK(FadeObjectTrack);

} // namespace Halvern
