#pragma once

#include <any>
#include <optional>

#include "cash_bag/bags/red_bag_records.h"
#include "framework/windows/window.h"

namespace game {

class OnShowSlideAni;
class TextEx;

// One withdrawal in the history, or the closing row after the last.
class HistoryItem : public Component {
 public:
  void SetData(const std::optional<RedOrderInfo>& info);
  // The closing row with no withdrawal before it: it says so, `height` tall, rather than "no more".
  void ShowAsOnlyRow(float height);

  void Describe(Fields& fields) override;

 private:
  Ref<Node> content;
  Ref<Node> noContent;
  Ref<Node> endNote;
  Ref<Node> emptyNote;
  Ref<TextEx> moneyLabel;
  Ref<TextEx> stateLabel;
  Ref<TextEx> titleLabel;
  Ref<TextEx> timeLabel;
  std::optional<RedOrderInfo> info_;
};

// The player's withdrawals and how each went.
class RedBagHistoryPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "RedBag/RedBagHistoryPanel";

  // Opens only when the orders arrived.
  static Task<> Show();

  Task<> OnShowAsync(std::any args) override;
  Task<> OnBackClick();
  void OnCustomClick();

  void Describe(Fields& fields) override;

 private:
  // The height that the rows can show at once.
  float ListRoom() const;

  Ref<HistoryItem> historyItem;
  Ref<Node> scrollContent;
  Ref<OnShowSlideAni> slide;
  RedOrderInfos orderInfos;
  bool hiding_ = false;
};

}  // namespace game
