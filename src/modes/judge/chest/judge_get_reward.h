#pragma once

#include <functional>

#include "framework/common.h"

namespace engine {
class Animator;
}

namespace game {

class OnlyOneClickButton;
class TextEx;

// The reward chest of a won judge game: a banner, and a chest that opens plainly or, after a video, doubled;
// a member gets twice either. Opening finishes the game, grants the reward, shows it in the reward popup and
// then the story chip's scratch card when the server gave one. A game that is no longer waiting for its
// reward, because the window collected it, opens nothing.
class JudgeGetReward : public Component {
 public:
  static constexpr char kLayout[] = "Judge/JudgeGetReward";

  // Shows the banner and brings the chest in; `window` chooses the judge window's state again once the
  // game is finished.
  void UpdateInfo(std::function<void()> window);
  Task<> OnClickOpenBox();
  Task<> OnClickDouble();
  void RefreshBubbleTip();

  bool buttonsBound() const { return bound_; }
  void Describe(Fields& fields) override;

 private:
  Task<> ShowChest();
  void addBtnListener();
  void removeBtnListener();
  // Free, so that a reward whose game is finished reaches the player even when the window goes meanwhile.
  static Task<> Open(Ref<JudgeGetReward> chest, bool isVideo);
  static void ShowReward(const Ref<JudgeGetReward>& chest, bool isVideo, int chipId);
  void OnStart() override;
  void OnDestroy() override;

  Ref<Node> FinishImag;
  Ref<engine::Animator> Box;
  Ref<engine::Animator> Light;
  Ref<OnlyOneClickButton> OpenBtn;
  Ref<OnlyOneClickButton> DoubleBtn;
  Ref<Node> bubbleVIPTip;
  Ref<TextEx> labelBtnAd;
  std::function<void()> Fahter;

  Vec2 boxScale_;
  Vec2 lightScale_;
  bool scalesKept_ = false;
  bool bound_ = false;
};

}  // namespace game
