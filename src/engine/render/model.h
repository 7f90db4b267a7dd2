#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace Engine {

/// The keyframes of one property of one object of a model, in the engine's space and units.
struct ModelChannel {
    enum class Property {
        Position,  ///< Local; x, y, z.
        Rotation,  ///< Local; a unit quaternion as x, y, z, w.
        Scale,     ///< Local; x, y, z.
        BlendShape ///< One weight of the object's SkinnedMeshRenderer, 0 to 100, in x.
    };

    std::string path; ///< Names from below the model's root down to the object: "Hips/Spine/Head".
    Property property = Property::Position;
    int blendShape = 0;
    bool stepped = false;        ///< Holds each key until the next, in place of moving evenly between them.
    std::vector<float> times;    ///< Seconds; finite, in order, and never empty.
    std::vector<Vector4> values; ///< One for each time.
};

struct ModelAnimation {
    std::string name;
    float seconds = 0;
    std::vector<ModelChannel> channels;
};

/// The animations of a `.glb` or `.gltf` file. The same address loaded as a Prefab gives the objects they move: a root
/// with the file's top nodes as its children.
class ModelAnimations : public Asset {
public:
    explicit ModelAnimations(std::vector<ModelAnimation> animations) : m_animations(std::move(animations)) {}

    const std::vector<ModelAnimation>& All() const { return m_animations; }

private:
    std::vector<ModelAnimation> m_animations;
};

} // namespace Engine
