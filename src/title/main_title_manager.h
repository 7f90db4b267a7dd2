#pragma once

#include "foundation/singleton_component.h"

namespace Halvern {

/// Runs the title scene, in which it lives.
class MainTitleManager : public SingletonComponent<MainTitleManager> {
private:
    void Start() override;
};

} // namespace Halvern
