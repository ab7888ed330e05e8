#pragma once

// What nearly every file of the game needs of the engine.
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace game {

using namespace engine;

}  // namespace game
