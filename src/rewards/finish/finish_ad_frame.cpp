#include "rewards/finish/finish_ad_frame.h"

#include "config/online_conf.h"
#include "framework/json/json_codecs.h"

namespace game {

NativeAdLayout FinishAdFrame(const FlowWindow& frame, int screenWidth, int screenHeight, int logicWidth) {
  const double scale = static_cast<double>(screenWidth) / logicWidth;
  const int width = static_cast<int>(scale * frame.width);
  NativeAdLayout layout;
  layout.x = static_cast<float>(frame.x + (screenWidth - width) / 2);
  layout.y = static_cast<float>(screenHeight - static_cast<int>(scale * frame.y));
  layout.width = static_cast<float>(width);
  layout.height = static_cast<float>(static_cast<int>(scale * frame.height));
  return layout;
}

}  // namespace game
