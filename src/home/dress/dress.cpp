/*
 * Runs a sliding panel that goes from a list of types to the items of one type, and keeps the
 * player's picks until they are saved or dropped. Presses arrive as DressEvents signals: a type
 * fills the list through ShowItem, and an item goes through OnItem, which announces it, records it
 * in choice_ and refreshes the OK button. Saving and closing both end in ResetAll, which brings
 * the listeners back to the worn set. While a slide holds isTweening, ShowItem and OnItem ignore
 * what reaches them.
 */
#include "home/dress/dress.h"

#include <algorithm>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/util/game_util.h"
#include "home/dress/dress_events.h"
#include "home/dress/dress_item.h"
#include "home/home_links.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"

namespace game {
namespace {

constexpr float kHiddenY = -380;
constexpr float kShownY = 0;
constexpr float kSlide = 0.3f;

DressChoice::Set Worn() {
  const PlayerData& player = PlayerData::Instance();
  return player.dress ? player.dress->makeup : DressChoice::Set();
}

void Report(Node& control, bool shown) {
  if (const auto& report = HomeLinks::Instance().onUIState) report(control, shown);
}

// Owned items first, each part in the table's order.
std::vector<const ConfDressInfo*> Ordered(const std::vector<ConfDressInfo>& rows) {
  // Sorts by locked state, then by row address. The rows sit in one vector, so a lower address
  // means an earlier row, and the order holds although the sort is not stable: locked A, owned B,
  // locked C, owned D gives B, D, A, C. The pointers returned are into `rows` and last only as
  // long as it does.
  std::vector<std::pair<bool, const ConfDressInfo*>> keyed;
  keyed.reserve(rows.size());
  for (const ConfDressInfo& row : rows) keyed.emplace_back(!row.isUnlock(), &row);
  std::ranges::sort(keyed, [&](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
  });
  std::vector<const ConfDressInfo*> ordered;
  ordered.reserve(keyed.size());
  for (const auto& entry : keyed) ordered.push_back(entry.second);
  return ordered;
}

}  // namespace

REGISTER_COMPONENT(Dress);

void Dress::OnCreate() {
  DressEvents& events = DressEvents::Instance();
  events.OnDressType.Add(this, &Dress::ShowItem);
  events.OnDressItem.Add(this, &Dress::OnItem);
  events.OnDressState.Add(this, &Dress::OnDressStateChange);
}

void Dress::ShowDress(bool isStart) {
  if (isStart) DressEvents::Instance().OnViewChange.Raise(true);
  // Only the first opening fills the picks here. Coming back from an item list through OnReturn
  // must keep them, or the player would lose unsaved picks of other types.
  if (!choice_.started()) choice_.Reset(Worn());
  GameUtil::SetActiveEx(*Level, false);
  RefreshOkBtn();
  GameUtil::SetActiveEx(*panel, true);
  GameUtil::SetActiveEx(*TypeGroup, true);
  GameUtil::SetActiveEx(*ItemGroup, false);
  GameUtil::SetActiveEx(*ReturnBtn, false);
  // Empty means that the type list is showing; OnOk then has no item list to rebuild.
  currentType.clear();
  Slide(kHiddenY, kShownY);
}

// Types pressed during a slide are dropped, as picks are.
void Dress::ShowItem(const std::string& type, bool useTween) {
  if (isTweening) return;
  currentType = type;
  GameUtil::SetActiveEx(*TypeGroup, false);
  GameUtil::SetActiveEx(*ItemGroup, true);
  GameUtil::SetActiveEx(*ReturnBtn, true);
  ClearItems();
  ItemView->SetNormalizedPosition(0, 0);
  const auto& table = *ConfigMgr::Instance().confDress.Value;
  if (const auto rows = table.find(type); rows != table.end()) {
    for (const ConfDressInfo* row : Ordered(rows->second)) {
      DressItem& item = Item->Instantiate(*ItemContent).Require<DressItem>();
      item.SetItemData(*row);
      currentItems.emplace_back(item);
    }
  }
  if (useTween) Slide(kHiddenY, kShownY);
  // The board is laid out here, once per opening of the skin list; OnItem then changes only the
  // pictures.
  if (type == kLevel) {
    ShowSkin(PlayerData::Instance().GetDressedId(kLevel), true);
  } else {
    GameUtil::SetActiveEx(*Level, false);
  }
}

void Dress::ClearItems() {
  for (const Ref<DressItem>& item : currentItems)
    if (item) item->Clear();
  currentItems.clear();
}

void Dress::OnItem(const std::string& type, int id) {
  if (isTweening) return;
  LogInfo("OnDressItem:{},{}", type, id);
  if (type == kLevel) ShowSkin(id, false);
  DressEvents& events = DressEvents::Instance();
  if (!events.OnDressChange.empty()) events.OnDressChange.Raise(type, id);
  // Recorded before the button is refreshed, since IsDressChanged reads the picks. With Sky 1
  // worn, picking an owned Sky 3 shows the button and picking Sky 1 again hides it. A locked item
  // tried on is recorded too, but does not count as a change.
  choice_.Pick(type, id);
  RefreshOkBtn();
}

// Reported either way: a tutorial's step passes it by while it is not on offer.
void Dress::RefreshOkBtn() {
  const bool changed = IsDressChanged();
  GameUtil::SetActiveEx(*OkBtn, changed);
  Report(*OkBtn, changed);
}

Task<> Dress::Slide(float from, float to) {
  const ScopedFlag busy(isTweening);
  ContentGroup->anchoredPosition = {0, from};
  co_await MoveYTo(*ContentGroup, to, kSlide).SetEase(Ease::OutQuad);
}

void Dress::OnDressStateChange(bool show) {
  if (show) {
    ShowDress(false);
  } else {
    OnClose();
  }
}

void Dress::OnClose() {
  ResetAll();
  SlideOut();
}

Task<> Dress::SlideOut() {
  {
    // The inner scope lowers isTweening before OnViewChange goes out, so a listener does not find
    // the panel still marked as sliding. The items are cleared only after the slide, to stay
    // visible on the way out.
    const ScopedFlag busy(isTweening);
    co_await MoveYTo(*ContentGroup, kHiddenY, kSlide).SetEase(Ease::InQuad);
  }
  ClearItems();
  GameUtil::SetActiveEx(*panel, false);
  GameUtil::SetActiveEx(*Level, false);
  DressEvents::Instance().OnViewChange.Raise(false);
}

Task<> Dress::OnOk() {
  // The answer is not needed here: ResetAll reads the worn set, which has the picks only if the
  // save was taken.
  co_await Save();
  ResetAll();
  if (!currentType.empty()) ShowItem(currentType, false);
}

// Every shown look goes back to the worn one, and every pick is forgotten.
void Dress::ResetAll() {
  const PlayerData& player = PlayerData::Instance();
  DressEvents& events = DressEvents::Instance();
  // Raised before choice_ is reset, because the loop needs the old picks. With Sky 1 and Ground 2
  // worn and Sky 3 and Ground 2 picked, only Sky goes out, with id 1.
  for (const auto& [type, id] : choice_.picks()) {
    if (const int worn = player.GetDressedId(type); id != worn) events.OnDressChange.Raise(type, worn);
  }
  choice_.Reset(Worn());
  RefreshOkBtn();
  if (Level->activeSelf()) ShowSkin(player.GetDressedId(kLevel), false);
}

void Dress::Describe(Fields& fields) {
  fields.Part("panel", panel);
  fields.Part("ContentGroup", ContentGroup);
  fields.Part("TypeGroup", TypeGroup);
  fields.Part("ItemGroup", ItemGroup);
  fields.Part("ReturnBtn", ReturnBtn);
  fields.Part("Level", Level);
  fields.Part("LevelBg", LevelBg);
  fields.Part("LevelMask", LevelMask);
  fields.Part("tilesManager", tilesManager);
  fields.Part("ItemContent", ItemContent);
  fields.Part("ItemView", ItemView);
  fields.Part("OkBtn", OkBtn);
  // A layout rather than a part of the panel: ShowItem instantiates it once per row.
  fields.Value("Item", Item);
  fields.Action("OnOk", this, &Dress::OnOk);
  fields.Action("OnReturn", this, &Dress::OnReturn);
  fields.Action("OnClose", this, &Dress::OnClose);
}

}  // namespace game
