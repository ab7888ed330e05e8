/*
 * Turns ad offers, festival prizes and server gifts into what the treasure box and the reward
 * popup display. The two box functions build plain panel data and the Show functions open the
 * window with it. Item kinds arrive from the server as bare integers, so they pass IsItemType
 * before they are cast and used.
 */
#include "app/box_wiring.h"

#include "engine/core/log.h"
#include "rewards/box/box_panel.h"
#include "rewards/collection/chips/chip_data.h"
#include "rewards/popup/item_receive_layer.h"

namespace game {
namespace {

// The list of kinds that may reach the screen. A new ItemType has to be added here too, or its
// rewards are logged and left out. The switch has no default, so a compiler can warn about a
// missing case.
bool IsItemType(int type) {
  switch (static_cast<ItemType>(type)) {
    case ItemType::Energy:
    case ItemType::Tip:
    case ItemType::Wife:
    case ItemType::IdiomWord:
    case ItemType::IdiomWordRandom:
    case ItemType::Diamond:
    case ItemType::Dress:
    case ItemType::FortuneGod: return true;
  }
  return false;
}

// Gifts from the server and the fortune god's first rank go through the reward popup as they are.
Task<> ShowReceivedItems(std::vector<GrantedItem> items, Vec2 position) {
  // The parameters are taken by value because this is a coroutine: its frame must own them while
  // it waits for the popup.
  std::vector<ItemReceiveData> entries;
  for (const GrantedItem& item : items) {
    if (!IsItemType(item.type)) {
      LogWarning("a reward of unknown kind {} is left out", item.type);
      continue;
    }
    ItemReceiveData entry;
    entry.node = ItemNode::ParseOneItem(static_cast<ItemType>(item.type), item.count);
    // ParseOneItem gets just the kind and the count, so the extra data is carried over by hand.
    entry.node.extra = item.extra;
    entries.push_back(std::move(entry));
  }
  // Runs even when every item was left out, in which case the popup gets an empty list.
  co_await ItemReceiveLayer::Show(std::move(entries), position);
}

Task<> ShowAdBox(BoxOffer offer) { co_await BoxPanel::Show(AdBoxData(offer)); }

Task<> ShowFestivalBox(FestivalPrizeBox box) { co_await BoxPanel::Show(FestivalBoxData(box)); }

}  // namespace

// An offer holds a single item, so the box has exactly one node. Fields not set here keep the
// defaults of BoxPanelData.
BoxPanelData AdBoxData(const BoxOffer& offer) {
  BoxPanelData data;
  data.nodes = {ItemNode::ParseOneItem(offer.item, offer.count)};
  data.videoType = offer.videoType;
  data.MainTitleText = offer.mainTitleText;
  data.viceTitleText = offer.viceTitleText;
  return data;
}

BoxPanelData FestivalBoxData(const FestivalPrizeBox& box) {
  BoxPanelData data;
  for (const GrantedItem& item : box.items) {
    // The prizes come from the server's tuning, which may name a kind this client does not know.
    if (!IsItemType(item.type)) {
      LogWarning("a festival prize of unknown kind {} is left out", item.type);
      continue;
    }
    ItemNode node = ItemNode::ParseOneItem(static_cast<ItemType>(item.type), item.count);
    node.extra = item.extra;
    // Known prizes keep the server's order: of a known, an unknown and a known kind, the first and
    // the third are shown.
    data.nodes.push_back(std::move(node));
  }
  data.needSync = false;
  data.showDouble = false;
  data.showVIPBubble = false;
  data.MainTitleType = BoxPanelMainTitleType::YellowBg;
  data.MainTitleText = box.title;
  data.viceTitleType = BoxPanelViceTitleType::White;
  data.viceTitleText = box.desc;
  // The chips among the prizes were issued by the server.
  data.itemReceiveAction = [] { ChipData::Instance().SyncChipInfo(); };
  return data;
}

void WireBox() {
  AdLinks::Instance().showBox = ShowAdBox;
  ProgressLinks::Instance().showFestivalBox = ShowFestivalBox;
  ProgressLinks::Instance().showReceivedItems = ShowReceivedItems;
}

}  // namespace game
