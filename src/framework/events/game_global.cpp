#include "framework/events/game_global.h"

#include "engine/scene/scene.h"

namespace game {

GameGlobal::GameGlobal() : proxy_(Scene::Instance().root().AddChild("_gameGlobal")) {}

}  // namespace game
