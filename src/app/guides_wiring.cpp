/*
 * Stores a hook that initialises the guide monitor once Loading::ShowHome calls it.
 */
#include "app/guides_wiring.h"

#include "app/start_up.h"
#include "tutorial/guides/guide_monitor.h"

namespace game {

void WireGuides() {
  StartUpLinks::Instance().initGuides = [] { GuideMonitor::Instance().Init(); };
}

}  // namespace game
