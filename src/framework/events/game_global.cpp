/*
 * Creates the shared proxy node under the scene root and adds Notify to it on first request.
 */
#include "framework/events/game_global.h"

#include "engine/scene/scene.h"
#include "platform_bridge/notify/notify.h"

namespace game {

GameGlobal::GameGlobal() : proxy_(Scene::Instance().root().AddChild("_gameGlobal")) {}

game::Notify& GameGlobal::Notify() { return proxy().GetOrAdd<game::Notify>(); }

}  // namespace game
