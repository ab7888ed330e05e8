#pragma once

#include "engine/render/sprite.h"
#include "framework/windows/window.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class OnShowAni;
class TextEx;

// The spring event's window, behind the home screen's event button: the phase under way with its rules and
// the player's progress, the time left, and the way into the next level, where the beast waits. While it is
// open it also counts the event down, which is what closes the event here when the server says nothing new.
class NewYearPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kPath[] = "Home/NewYearPanel";
  static constexpr char kClock[] = "newYear";

  static Task<> Show();
  Task<> OnShowAsync(std::any args) override;

  void RefreshView();
  void OnClickEnter();
  Task<> OnCloseClick();
  Task<> Hide();

  void Describe(Fields& fields) override;

 private:
  void ShowLeft(int64_t seconds);

  SpritePtr spriteBannerBoss;
  SpritePtr spriteBannerFire;
  Ref<Image> imgBanner;
  Ref<TextEx> timeLabel;
  Ref<TextEx> progressLabel;
  Ref<Node> progressBar;
  Ref<TextEx> labelProName;
  Ref<TextEx> labelContent;
  Ref<TextEx> labelTitle;
  Ref<OnShowAni> animation;
};

}  // namespace game
