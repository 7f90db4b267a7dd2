/*
 * Keeps a component in Scenery's list while it is enabled, which is where DrawList looks for
 * Drawables.
 */
#include "engine/render/drawable.h"

#include "engine/base/services.h"
#include "engine/render/scenery.h"

namespace Engine {

void Drawable::OnEnable() {
    Service<Scenery>().Add(*this);
}

void Drawable::OnDisable() {
    Service<Scenery>().Remove(*this);
}

} // namespace Engine
