#include "app/home_wiring.h"

#include "app/start_up.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "home/energy/open_energy_notice_layer.h"
#include "home/home.h"
#include "home/home_links.h"
#include "puzzle/level/level_links.h"
#include "rewards/collection/collection_links.h"
#include "rewards/collection/stories/idiom_coll_layer.h"
#include "rewards/finish/finish_links.h"

namespace game {
namespace {

Task<> ShowHomeWithFade() { co_await Home::Show(true); }
Task<> ShowHome() { co_await Home::Show(false); }

Task<> ShowStoryCollection() { co_await UIManager::ShowUI(IdiomCollLayer::UIPATH); }

Ref<Node> HomeHub() { return Home::instance() ? Ref(Home::instance()->node()) : Ref<Node>(); }
Ref<Node> CollectButton() { return Home::instance() ? Home::instance()->collectBtn : Ref<Node>(); }

Node* FlyParent() { return Home::instance() ? Home::instance()->node().parent() : nullptr; }

}  // namespace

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
  CollectionLinks& collections = CollectionLinks::Instance();
  collections.homeHub = HomeHub;
  collections.collectBtn = CollectButton;
}

}  // namespace game
