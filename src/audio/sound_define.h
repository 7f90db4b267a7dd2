#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/enum.h"

namespace Halvern {

using AudioClipPtr = std::shared_ptr<Engine::AudioClip>;

namespace SoundDefine {

/// The sounds of the interface, in the order of the sound manager's list of clips.
ENGINE_ENUM(SystemSE, Null, Message_Next, Message_Log, Selection_Show, Selection_Select, Selection_Decide,
            Selection_Cancel, Menu_Open, Menu_Close, Menu_Select, Menu_Decide, Menu_Confirm, Menu_Cancel, Menu_Error,
            Message_TypeLoop, Message_TypeEnd, Message_TypeNext);

/// Ids of effects and tracks that have a name.
ENGINE_ENUM(SE, Footstep = 10000);
ENGINE_ENUM(Bgm, IF = 100);

} // namespace SoundDefine
} // namespace Halvern
