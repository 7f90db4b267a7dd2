#pragma once

#include "foundation/engine_types.h"

namespace Halvern {

/// Takes the closing event of a panel's clip, for an animated object that is no panel.
class AnimationEndScript : public Engine::Component {
public:
    void DescribeActions(Engine::Actions& actions) override {
        actions("OnFinishAnim", &AnimationEndScript::OnFinishAnim);
    }

    void OnFinishAnim() {}
};

} // namespace Halvern
