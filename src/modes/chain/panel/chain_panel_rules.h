#pragma once

namespace game {

// The pages of the mode's window. None is stored: each refresh applies one.
enum class IdiomChainLayerState { Default = 0, GameHome = 1, InGame = 2, EndAll = 3, Locked = 4 };

// The page outside a run. The lock wins over everything; the mode opens once the player is past its level.
IdiomChainLayerState ChoosePage(int startLevel, int playerLevel, int timesLeft);

}  // namespace game
