#pragma once

namespace game {

// Joins the home and dress-up screens to the tutorial runner and its pointer.
void WireTutorial();

}  // namespace game
