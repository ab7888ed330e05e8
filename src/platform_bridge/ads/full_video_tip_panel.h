#pragma once

#include <optional>
#include <string>

#include "framework/windows/window.h"

namespace game {

class OnlyOneClickButton;
class OnShowAni;
class TextEx;

// Announces the full-screen ad that is due after a level. With the server's fullAdReward it offers one
// energy for watching; its close button plays the ad anyway. A player who becomes a member sees none.
class FullVideoTipPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "Video/FullVideoTipPanel";

  static void Show(bool isFirst);
  static std::optional<std::string> GetLifeVIPGoodsID();

  Task<> OnShowAsync(std::any args) override;
  void OnBtnCloseClick();
  void OnBtnRejectClick();
  Task<> OnBtnRewardClick();
  Task<> OnBtnTobeVIPClick();
  void OnPurchaseResult(const std::string& goodsID, bool isSuccess);
  void OnRestorePurchaseResult(bool isSuccess);
  Task<> Hide();

  void Describe(Fields& fields) override;

 private:
  void OnDestroy() override;
  void HideIfMember();

  Ref<Node> normalGroup;
  Ref<Node> rewardGroup;
  Ref<TextEx> tipLabel;
  Ref<OnlyOneClickButton> btnReward;
  Ref<OnlyOneClickButton> btnReject;
  Ref<OnShowAni> animation;
  bool hiding_ = false;
};

}  // namespace game
