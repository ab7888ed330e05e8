#pragma once

#include "framework/windows/window.h"

namespace engine {
class Animator;
}

namespace game {

class LotteryGroupAward;
class OnlyOneClickButton;
class TextEx;
class TimerTool;

// The daily lottery over the player's own scenery: a wedding sedan that opens on the prize. Free draws come
// first, then draws after a video, each of those followed by a cooldown; the server picks and grants the
// prize. The home screen hides while it is open.
class LotteryLayer : public Component, public IWindow {
 public:
  static constexpr char UIPATH[] = "Lottery/LotteryLayer";

  // Fetches the day's counts first, and opens nothing without them.
  static Task<> Show();

  bool IsShowGrayBG() const override { return false; }
  Task<> OnShowAsync(std::any args) override;

  Task<> OnBtnLotteryClick();
  void OnBtnPreviewAwardClick();
  void OnBtnHomeClick();
  void RefreshToStartState();

  void Describe(Fields& fields) override;

 private:
  void OnDestroy() override;
  void CopyHomeScenery();
  void CheckAndShowPreview();
  void RefreshLotteryBtn();
  void UpdateCdLabel(int curTotal, int total);
  Task<> Lottery();
  Task<> DrawAfterVideo();

  Ref<OnlyOneClickButton> btnLottery;
  Ref<OnlyOneClickButton> btnHome;
  Ref<OnlyOneClickButton> btnPreviewAward;
  Ref<Node> groupContent;
  Ref<Node> groupClose;
  Ref<Node> groupStart;
  Ref<TextEx> labelLeftTimes;
  Ref<Node> groupBtnNormal;
  Ref<Node> groupBtnAd;
  Ref<TextEx> labelCd;
  Ref<engine::Animator> aniSedan;
  Ref<LotteryGroupAward> groupAwardAll;
  Ref<Node> imgBg;
  Ref<TimerTool> timer;

  bool isPerforming = false;
};

}  // namespace game
