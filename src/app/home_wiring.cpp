/*
 * Fills the link singletons through which the start, the levels, the rewards, the ads and the
 * bridge reach the home screen. The functions stored here look up Home::instance() when they are
 * called, so the wiring can be done before a home screen exists. Until then the lookups answer
 * null or false.
 */
#include "app/home_wiring.h"

#include "app/start_up.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "framework/windows/ui_root.h"
#include "home/energy/energy_bar.h"
#include "home/energy/open_energy_notice_layer.h"
#include "home/home.h"
#include "home/home_links.h"
#include "home/rank_lists/name_panel.h"
#include "platform_bridge/ads/ad_links.h"
#include "platform_bridge/bridge_links.h"
#include "puzzle/level/level_links.h"
#include "rewards/collection/collection_links.h"
#include "rewards/collection/stories/idiom_coll_layer.h"
#include "rewards/finish/finish_links.h"
#include "rewards/popup/item_receive_layer.h"

namespace game {
namespace {

// The start enters with true passed to Home::Show; the ways back from a level and from the finish
// screen pass false.
Task<> ShowHomeWithFade() { co_await Home::Show(true); }
Task<> ShowHome() { co_await Home::Show(false); }

Task<> ShowStoryCollection() { co_await UIManager::ShowUI(IdiomCollLayer::UIPATH); }

// An empty reference means that there is no home screen yet, so callers have to check the answer.
Ref<Node> HomeHub() { return Home::instance() ? Ref(Home::instance()->node()) : Ref<Node>(); }
Ref<Node> CollectButton() { return Home::instance() ? Home::instance()->collectBtn : Ref<Node>(); }

// Both the screen and its energy bar must exist, as the bar is a reference of its own that may be
// empty.
Ref<Node> HomeEnergyBar() {
  return Home::instance() && Home::instance()->energyBar ? Ref(Home::instance()->energyBar->node())
                                                         : Ref<Node>();
}

// The same lookup as a bare pointer, null in the same cases. It shares no ownership, so it is
// meant for use at once and not for keeping.
Node* EnergyBarNode() { return HomeEnergyBar().get(); }

// A home screen that exists but is hidden, itself or through a parent, counts as not shown.
bool HomeShown() { return Home::instance() && Home::instance()->node().activeInHierarchy(); }

Task<> ShowRealNameReward(int diamond, bool fly) {
  ItemReceiveData entry{.node = ItemNode::ParseOneItem(ItemType::Diamond, diamond), .needFly = fly};
  // The flight is aimed at the gold image only when there is a home screen to hold one; otherwise
  // transformTo keeps its default.
  if (fly && Home::instance()) entry.transformTo = Home::instance()->goldImg;
  co_await ItemReceiveLayer::Show(std::move(entry), {});
}

// Rewards fly over every window, as the home screen's siblings; before it exists, over the interface root.
Node* FlyParent() {
  // Taking the parent makes the reward a sibling of the home screen and not its child, so hiding
  // the home screen does not hide the reward with it.
  if (Home::instance()) return Home::instance()->node().parent();
  const Ref<UIRoot> root = UIRoot::instance();
  return root ? root->gameUI.get() : nullptr;
}

}  // namespace

// Stores functions only and opens nothing. The start, the level and the finish screen each have
// their own showHome link, so a change to the way home may have to be made in all three.
void WireHome() {
  StartUpLinks::Instance().showHome = ShowHomeWithFade;
  LevelLinks::Instance().showHome = ShowHome;
  FinishLinks::Instance().showHome = ShowHome;
  CommonLinks::Instance().flyParent = FlyParent;
  HomeLinks& home = HomeLinks::Instance();
  home.needEnergyNotice = OpenEnergyNoticeLayer::NeedOpenEnergyNotice;
  home.showEnergyNotice = OpenEnergyNoticeLayer::Show;
  home.hideEnergyNotice = [] { OpenEnergyNoticeLayer::Hide(); };
  home.showStoryCollection = ShowStoryCollection;
  home.showFortuneGodPanel = NamePanel::ShowFortuneGod;
  CollectionLinks& collections = CollectionLinks::Instance();
  collections.homeHub = HomeHub;
  collections.collectBtn = CollectButton;
  collections.homeEnergyBar = HomeEnergyBar;
  AdLinks::Instance().energyBar = EnergyBarNode;
  BridgeLinks& bridge = BridgeLinks::Instance();
  bridge.showRealNameReward = ShowRealNameReward;
  bridge.homeShown = HomeShown;
}

}  // namespace game
