#pragma once

namespace game {

// Hands the home screen its mode menu, settings, announcement board and rating prompt. With `browser` the
// privacy policy opens in the desktop's browser; without, as under test, it is only logged.
void WireMenu(bool browser);

}  // namespace game
