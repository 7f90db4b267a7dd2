#pragma once

#include "engine/base/color.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/owner.h"
#include "engine/flow/routine.h"
#include "engine/flow/subject.h"
#include "engine/scene/component.h"

/// The engine's everyday vocabulary, which game code uses without its prefix.
namespace Halvern {

using Engine::Color;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

using Engine::GameObject;
using Engine::Ref;

using Engine::LastValueSubject;
using Engine::OneShotSubject;
using Engine::Property;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Stream;
using Engine::Subject;
using Engine::Subscription;
using Engine::Task;

using Engine::Format;
namespace Colors = Engine::Colors;
namespace Log = Engine::Log;

} // namespace Halvern
