/*
 * Registers a component whose start does nothing but destroy it.
 */
#include "ui_toolkit/diagnostics/show_fps.h"

#include "engine/scene/component_registry.h"

namespace game {

REGISTER_COMPONENT(ShowFPS);

void ShowFPS::OnStart() { DestroyComponent(); }

}  // namespace game
