#pragma once

namespace game {

// The membership's kinds. Also the offer's index in the server's list and the row's in the window.
enum class VIPType { Life = 0, Month = 1, Cnt = 2, Default = 3 };

}  // namespace game
