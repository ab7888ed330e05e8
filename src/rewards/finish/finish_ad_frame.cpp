/*
 * Applies a single factor, device width over logical width, to both axes, so the ad keeps its
 * proportions on any screen height. The outer box is cut to whole pixels, while the picture, title
 * and button keep their fractions.
 */
#include "rewards/finish/finish_ad_frame.h"

#include "config/online_conf.h"
#include "framework/json/json_codecs.h"

namespace game {

NativeAdLayout FinishAdFrame(const FlowWindow& frame, int screenWidth, int screenHeight, int logicWidth,
                             bool android) {
  // The cast avoids integer division: 1080 over 720 gives 1.5, not 1, and a frame 600 wide becomes
  // 900 pixels.
  const double scale = static_cast<double>(screenWidth) / logicWidth;
  const int width = static_cast<int>(scale * frame.width);
  NativeAdLayout layout;
  const int left = frame.x + (screenWidth - width) / 2;  // on a whole pixel
  layout.x = static_cast<float>(left);
  // Counted back from the screen height: at scale 1.5 on 1920 pixels, a y of 400 gives 1920 - 600
  // = 1320.
  layout.y = static_cast<float>(screenHeight - static_cast<int>(scale * frame.y));
  layout.width = static_cast<float>(width);
  layout.height = static_cast<float>(static_cast<int>(scale * frame.height));
  const auto scaled = [scale](int x, int y, int w, int h) {
    return NativeAdRect{static_cast<float>(scale * x), static_cast<float>(scale * y),
                        static_cast<float>(scale * w), static_cast<float>(scale * h)};
  };
  layout.image = scaled(frame.imgX, frame.imgY, frame.imgWidth, frame.imgHeight);
  layout.title = scaled(frame.titleX, frame.titleY, frame.titleWidth, frame.titleHeight);
  layout.cta = scaled(frame.ctaX, frame.ctaY, frame.ctaWidth, frame.ctaHeight);
  layout.backgroundColor = android ? "#00000000" : "clearColor";
  layout.textColor = "#000000";
  layout.ctaTextColor = "#630707";
  layout.textSize = static_cast<float>(frame.fontSize);
  return layout;
}

}  // namespace game
