#pragma once

namespace game {

// The mode menu and the announcement board open the poem duel's window.
void WirePoem();

}  // namespace game
