#pragma once

namespace game {

// Time online: the diamond pack behind the home screen's ingot buttons, and the cash bag that the fortune
// god brings.
void WireOnline();

}  // namespace game
