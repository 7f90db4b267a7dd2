#pragma once

#include "engine/base/color.h"
#include "engine/base/enum.h"

namespace Halvern {

ENGINE_ENUM(AvaterParts, Body, Hand);
inline constexpr int AVATER_PART_COUNT = 2;

/// What a part of the avatar follows.
ENGINE_ENUM(AvaterTrackTypes, CameraPositon, NeckPosition, HeadPositionAndRotation, HandPositionAndRotation);

ENGINE_ENUM(AvaterFadeModes, None, Smooth, Dither);

/// A change to a part's outline.
struct AvaterOutlineChange {
    AvaterFadeModes FadeMode = AvaterFadeModes::None;
    float FadeDuration = 0.3f;
    float OutlineSize = 0.1f;
    Engine::Color OutlineColor{0.75f, 0.75f, 0.75f};
    bool FlagChangeSize = true;
    bool FlagChangeColor = true;
};

} // namespace Halvern
