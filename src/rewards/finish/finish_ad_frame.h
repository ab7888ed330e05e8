#pragma once

#include "platform_bridge/ads/ad_sdk.h"

namespace game {

struct FlowWindow;

// Where the level-complete screen's native ad goes, in device pixels: the server's frame, given in logical
// units, scaled to the device and centred across, with its picture, title and button scaled alike. Android
// wants its clear background spelt as a colour.
NativeAdLayout FinishAdFrame(const FlowWindow& frame, int screenWidth, int screenHeight, int logicWidth,
                             bool android);

}  // namespace game
