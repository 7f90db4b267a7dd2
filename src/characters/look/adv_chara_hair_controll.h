#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

class AdvChara;

/// Bends the front hair against the head's pitch and yaw, so that it keeps hanging down. On the character's root; the
/// look-at calls it once the head has turned. Any of its three chains may be empty.
class AdvCharaHairControll : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SupportHairControll() const;
    /// Whether the character is in one of the motions that pose her hair themselves.
    bool CheckBcMotion() const;

private:
    struct Chain {
        /// From root to tip.
        std::vector<Ref<GameObject>> bones;
        std::vector<Vector3> restAngles;
    };

    void Awake() override;
    void Bend(const Chain& chain, float degrees) const;

    std::vector<int> BcOmitMotionList{143, 159};
    Ref<GameObject> BodyTransform;
    Ref<GameObject> HeadTransform;
    Chain m_center;
    Chain m_right;
    Chain m_left;
    Ref<AdvChara> Chara;
    float defaultBodyRotation = 0.0f;
};

} // namespace Halvern
