#pragma once

#include <any>
#include <vector>

#include "cash_bag/bags/red_bag_records.h"
#include "framework/windows/window.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace game {

class OnShowSlideAni;
class TextEx;

// One withdrawal option of the balance panel.
class CashItem : public Component {
 public:
  void SetData(const RedGradeInfo& grade);
  void OnValueChanged();
  const RedGradeInfo& info() const { return info_; }
  engine::Toggle& toggle() const { return *toggle_; }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<TextEx> countLabel;
  Ref<TextEx> specialText;
  Ref<Node> specialObj;
  Ref<engine::Toggle> toggle_;
  RedGradeInfo info_;
};

// The balance and the withdrawal options. Closing it ends the cash bag's episode.
class RedBagInfoPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "RedBag/RedBagInfoPanel";

  // Fetches the account first, and opens whatever came of it.
  static Task<> Show();

  Task<> OnShowAsync(std::any args) override;
  void RefreshView(bool refreshAll);
  Task<> OnCashClick();
  void OnHistoryClick();
  void OnBackClick();
  Task<> Hide();

  void Describe(Fields& fields) override;

 private:
  void OnDestroy() override;

  Ref<TextEx> cashLabel;
  Ref<TextEx> descLabel;
  Ref<engine::ToggleGroup> cashGroup;
  Ref<CashItem> cashItem;
  Ref<OnShowSlideAni> slide;
  bool clickAable = true;
  bool hiding_ = false;
  std::vector<Ref<CashItem>> items;
};

}  // namespace game
