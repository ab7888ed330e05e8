#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/windows/window.h"
#include "home/vip/vip_type.h"

namespace game {

class OnShowAni;
class OnlyOneClickButton;
class TextEx;
class VIPPurchaseItem;
struct ConfVIP;

// Sells the membership and shows a member what is left of it.
class VIPPurchasePanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kLayout[] = "VIP/VIPPurchasePanel";
  // An opener that keeps its own window, and so the banner ad away, says so before Show.
  static constexpr char kFromBox[] = "boxPanel";

  enum class VIPPurchasePanelState { NoVIP = 0, MonthVIP = 1, LiftVIP = 2, Default = 3 };

  struct Statics {
    std::string fromType;
    // The energy bar stops calling attention to the membership once it was seen.
    bool isShowed = false;
  };
  static Statics& statics() { return Singleton<Statics>(); }

  // Opens with that offer chosen; ends once it is open.
  static Task<Ref<Node>> Show(VIPType initType);

  Task<> OnShowAsync(std::any args) override;
  void Init(VIPType type);
  void RefreshUI();
  void SwitchType(VIPType type);
  void SetState(VIPPurchasePanelState state);
  void OnTypeSelect(const VIPPurchaseItem& item);
  void OnBtnBuyClick();
  void OnBtnCloseClick() { Hide(); }
  void OnPurchaseResult(const std::string& goodsID, bool success);
  void OnBtnServiceClick();
  void OnBtnRecoverBought();
  Task<> Hide();

  VIPType selectType() const { return selectType_; }
  VIPPurchasePanelState state() const { return state_; }
  void Describe(Fields& fields) override;

 private:
  void RefreshAsNoVIP();
  void RefreshAsMonthVIP();
  void RefreshAsLifeVIP();
  void RefreshItems();
  void RefreshButton();
  // The offer of that kind when the server makes it.
  const ConfVIP* Offered(VIPType type) const;
  void OnUpdate() override;
  void OnDestroy() override;

  Ref<Node> groupAll;
  Ref<Node> btnRecover;
  Ref<Node> groupTitle;
  Ref<Node> groupLeftTime;
  Ref<TextEx> labelLeftTime;
  Ref<TextEx> labelEndTime;
  Ref<Node> groupBuy;
  std::vector<Ref<VIPPurchaseItem>> listItem;
  Ref<TextEx> labelBtn;
  Ref<OnlyOneClickButton> btnBuy;
  Ref<OnShowAni> animation;
  VIPType selectType_ = VIPType::Default;
  int64_t nextRefreshTime = -1;
  VIPPurchasePanelState state_ = VIPPurchasePanelState::Default;
  bool hiding_ = false;
};

}  // namespace game
