#pragma once

#include <optional>

#include "data/progress/progress_links.h"
#include "platform_bridge/ads/ad_links.h"
#include "rewards/box/box_panel_data.h"

namespace game {

// The boxes that the ad pacing offers between levels, and the one of a festival's end prizes.
BoxPanelData AdBoxData(const BoxOffer& offer);
BoxPanelData FestivalBoxData(const FestivalPrizeBox& box);

// Lets the ad pacing and the festival's end open the treasure box, and gifts reach the reward popup.
void WireBox();

}  // namespace game
