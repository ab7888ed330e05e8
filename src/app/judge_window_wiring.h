#pragma once

namespace game {

// The mode menu and the announcement board open the judge quiz's window.
void WireJudgeWindow();

}  // namespace game
