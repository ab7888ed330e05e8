/*
 * Fetches the withdrawal orders first and builds the history window from them. Show passes the
 * orders as the window argument, and OnShowAsync copies one hidden template row per order, in the
 * order received, then adds a closing row. The same row class draws both kinds, with an empty
 * order meaning the closing row.
 */
#include "cash_bag/balance/red_bag_history_panel.h"

#include "cash_bag/bags/red_bag_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/layout_group.h"
#include "framework/util/common_utils.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "platform_bridge/app_manager.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr Color kPending = Color::Hex(0xF34E32);
constexpr Color kPaid = Color::Hex(0x65E70E);

}  // namespace

REGISTER_COMPONENT(HistoryItem);
REGISTER_COMPONENT(RedBagHistoryPanel);

// Having an order selects the content half of the row; none selects the closing half and leaves
// the labels untouched.
void HistoryItem::SetData(const std::optional<RedOrderInfo>& info) {
  info_ = info;
  GameUtil::SetActiveEx(*content, info.has_value());
  GameUtil::SetActiveEx(*noContent, !info.has_value());
  if (!info) return;
  // The server's amounts are above 0; anything else keeps its own sign after the dash.
  moneyLabel->SetText((info->money > 0 ? "+" : "-") + RedBagManager::AddCash(*moneyLabel, info->money));
  timeLabel->SetText(info->createTime);
  // Processing and failed orders share the pending colour, so only the text tells them apart. An
  // unknown state leaves the label as the layout made it.
  switch (info->state) {
    case RedOrderInfo::kProcessing:
      stateLabel->SetText("处理中");
      stateLabel->color = kPending;
      break;
    case RedOrderInfo::kFailed:
      stateLabel->SetText("订单异常");
      stateLabel->color = kPending;
      break;
    case RedOrderInfo::kPaid:
      stateLabel->SetText("提现成功");
      stateLabel->color = kPaid;
      break;
    default: break;
  }
}

void HistoryItem::ShowAsOnlyRow(float height) {
  GameUtil::SetActiveEx(*endNote, false);
  GameUtil::SetActiveEx(*emptyNote, true);
  // Only the height changes; the width stays that of the template.
  node().SetSize({node().size().x, height});
}

void HistoryItem::Describe(Fields& fields) {
  fields.Part("content", content);
  fields.Part("noContent", noContent);
  fields.Part("endNote", endNote);
  fields.Part("emptyNote", emptyNote);
  fields.Part("moneyLabel", moneyLabel);
  fields.Part("stateLabel", stateLabel);
  fields.Part("titleLabel", titleLabel);
  fields.Part("timeLabel", timeLabel);
}

Task<> RedBagHistoryPanel::Show() {
  std::optional<RedOrderInfos> orders = co_await RedBagManager::GetRedOrders();
  // A failed fetch opens no window at all, unlike a good reply with an empty list.
  if (!orders) co_return;
  co_await UIManager::ShowUI(UIPATH, std::move(*orders));
}

Task<> RedBagHistoryPanel::OnShowAsync(std::any args) {
  if (const auto* given = std::any_cast<RedOrderInfos>(&args)) orderInfos = *given;
  // The template lives in the layout and is only copied, so it must stay hidden itself.
  historyItem->node().SetActive(false);
  const auto addRow = [this](const std::optional<RedOrderInfo>& order) -> HistoryItem& {
    HistoryItem& row = engine::Instantiate(*historyItem, *scrollContent);
    // The copy comes from a hidden template and has to be switched on.
    row.node().SetActive(true);
    row.SetData(order);
    return row;
  };
  // A reply without a list adds no rows, not even the closing one. An empty list gives one tall
  // closing row, and three orders give four rows.
  if (orderInfos.orders) {
    for (const RedOrderInfo& order : *orderInfos.orders) addRow(order);
    HistoryItem& closing = addRow(std::nullopt);
    // Alone, the closing row fills the list, so that an empty history is no empty panel.
    if (orderInfos.orders->empty()) closing.ShowAsOnlyRow(ListRoom());
  }
  co_await slide->PlayOnShowAnimation();
}

// Takes the parent of the scrolled content as the visible area and subtracts the column's vertical
// padding: a view 800 high with 10 above and 10 below leaves 780. Without a parent it falls back
// to the template's height.
float RedBagHistoryPanel::ListRoom() const {
  const Node* view = scrollContent->parent();
  const auto* column = scrollContent->Get<engine::ColumnLayout>();
  const float padding = column ? column->padding.top + column->padding.bottom : 0;
  return view ? view->size().y - padding : historyItem->node().size().y;
}

Task<> RedBagHistoryPanel::OnBackClick() {
  // A second tap during the close animation must not start another close.
  if (hiding_) co_return;
  hiding_ = true;
  co_await slide->PlayOnCloseAnimation();
  node().Destroy();
}

void RedBagHistoryPanel::OnCustomClick() {
  // Checked before the tracking call, so a tap without network is not counted as a help request.
  if (CommonUtils::CheckNoNetwork(false)) {
    CommonUtils::ShowToast("无法连接，请检查网络", 3000);
    return;
  }
  TrackUtil::Track("click", {{"item", "cs_help_btn"}});
  AppManager::LaunchMiniProgram();
}

void RedBagHistoryPanel::Describe(Fields& fields) {
  fields.Part("historyItem", historyItem);
  fields.Part("scrollContent", scrollContent);
  fields.Sibling("slide", slide);
  fields.Action("OnBackClick", this, [](RedBagHistoryPanel* panel) { panel->OnBackClick(); });
  fields.Action("OnCustomClick", this, &RedBagHistoryPanel::OnCustomClick);
}

}  // namespace game
