#pragma once

#include "characters/adv_chara_model.h"

namespace Halvern {

/// The model of the character who carries a mascot, which comes out only during certain motions. Unlike the others,
/// she takes up a motion that is played without a fade only once she has focus.
class AdvCharaModelLumo : public AdvCharaModel {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation(int id, bool isFade, bool isSkipAnimation) override;
    void PlayAnimationWithFade(int id, bool isSkipAnimation, float targetAlpha, float duration) override;

    bool CheckLumoEnable(int id) const;
    /// Shows or hides the mascot to suit a motion. An expression changes nothing.
    void SetLumoEnable(int id);
    void SetLumoModelAlpha(float alpha) const;
    /// Fades the whole model, starting from the mascot's opacity.
    void StartLumoFade(float targetAlpha, float duration, Action onTweenEnd = {});

protected:
    void GetAdditionalMaterials() override;
    Action CreateAnimationWithFadeAction(int id, bool isSkipAnimation, float duration) override;

private:
    Ref<GameObject> m_bodyObject;
    Ref<GameObject> m_lumoObject;
    std::vector<int> lumoShowMotionList{102, 104, 109, 114, 115, 119, 120, 121, 122, 123, 126,
                                        127, 128, 134, 138, 139, 140, 141, 153, 154, 155};
    std::shared_ptr<Engine::Material> m_bodyMaterial;
    std::shared_ptr<Engine::Material> m_lumoMaterial;
};

} // namespace Halvern
