#pragma once

namespace game {

// The spring event: the beast's levels in the special-level choice, the board's wait for their result
// window, and the event panel behind the home screen's button.
void WireSpring();

}  // namespace game
