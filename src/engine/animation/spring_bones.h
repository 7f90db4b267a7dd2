#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Lets chains of bones under its object, such as hair and cloth, lag behind the final pose and swing back. No clip
/// should move those bones. They hang at rest while it is disabled. A root that is missing is logged and left out.
class SpringBones : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct Bone {
        Ref<GameObject> object;
        Quaternion restRotation;
        /// The place of the next bone, in this one's space.
        Vector3 tipOffset;
        Vector3 tip{0.0f};
        Vector3 velocity{0.0f};
    };

    void Settle() override;

    void AddChain(Ref<GameObject> root);
    void Swing(Bone& bone, float seconds) const;

    std::vector<std::string> m_roots;
    float m_stiffness = 60.0f;
    float m_damping = 7.0f;
    float m_maxAngle = 35.0f;

    /// Parents come before their children.
    std::vector<Bone> m_bones;
    bool m_isSwinging = false;
};

} // namespace Engine
