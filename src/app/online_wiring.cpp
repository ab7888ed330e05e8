/*
 * Fills the home screen's online-pack link with the gold panel's asynchronous opener.
 */
#include "app/online_wiring.h"

#include "cash_bag/pack/online_gold_panel.h"
#include "home/home_links.h"

namespace game {

void WireOnline() { HomeLinks::Instance().showOnlinePack = OnlineGoldPanel::ShowAsync; }

}  // namespace game
