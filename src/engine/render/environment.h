#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Thickens evenly with the distance in front of the camera, from nothing at `start` to solid at `end`.
struct Fog {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1};
    float start = 0;
    float end = 300;

    bool operator==(const Fog&) const = default;
};

struct Atmosphere {
    Vector2 lightAngles{40, -45};               ///< Pitch and yaw in degrees of the way the light travels.
    Color lightColor{1, 0.99f, 0.96f, 1};       ///< Multiplies the lit side of toon surfaces.
    Color ambientColor{0.74f, 0.72f, 0.84f, 1}; ///< Multiplies their shaded side.
    Fog fog;

    bool operator==(const Atmosphere&) const = default;
};

/// The light and fog of the scene it is in, which apply to everything while that scene is the active one. Once it has
/// woken it counts whether it is enabled or not.
class Environment : public Component {
public:
    /// The active scene's, to read or change at once (do not keep the reference). A scene without an Environment has
    /// daylight and no fog, and what code changes there lasts until another scene is the active one.
    static Atmosphere& Current();

    void Describe(Fields& fields) override;
    /// What it gives its scene, whether or not that is the active one.
    const Atmosphere& OwnAtmosphere() const { return m_atmosphere; }

protected:
    void Awake() override;

private:
    Atmosphere m_atmosphere;
};

} // namespace Engine
