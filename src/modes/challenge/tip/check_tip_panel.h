#pragma once

#include <any>

#include "framework/windows/window.h"

namespace game {

class OnShowAni;
class TextEx;

// Before a challenge, a player without tips may take some for a video: twice as many for a member, whom a
// bubble on the popup advertises to the others. Once taken, it is not offered again that day.
class CheckTipPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kPath[] = "Common/CheckTipPanel";
  enum Result { Open = 0, Closed = 1, Granted = 2 };

  // True when tips were granted, false when it was closed.
  static Task<bool> Show();
  static bool getIsChallengeToday();
  static void SetChallengeTime();
  static int TipsOnOffer();

  Task<> OnShowAsync(std::any args) override;
  void Init();
  void RefreshBubble();
  static void SyncTipCount(int count);
  static void ShowReward(int count);

  void OnBtnClick();
  void OnCloseClick();
  void OnBubbleClick();

  void Describe(Fields& fields) override;

 private:
  Task<> WatchVideo();

  Ref<Node> groupAll;
  Ref<Node> bubbleVIP;
  Ref<TextEx> labelCount;
  Ref<TextEx> labelDesc;
  Ref<OnShowAni> animation;
  bool watching_ = false;
};

}  // namespace game
