/*
 * Fills the link tables through which the home screen and the recruit screens open one another's
 * windows without including them. The links look up the current Home at the time of the call, so
 * they can be set before a Home exists and keep working when it is replaced.
 */
#include "app/books_wiring.h"

#include "home/energy/energy_bar.h"
#include "home/home.h"
#include "home/home_links.h"
#include "home/leaderboard/rank_panel.h"
#include "home/rank_lists/name_panel.h"
#include "home/recruit/marry_layer.h"
#include "home/recruit/recruit_links.h"
#include "home/scenery/home_bg.h"
#include "home/wife_book/wife_layer.h"

namespace game {
namespace {

// Gives an empty reference when there is no Home or it has no background yet, so callers have to
// check the result.
Ref<Node> HomeScenery() {
  const Ref<Home>& home = Home::instance();
  return home && home->CurrentBG ? Ref(home->CurrentBG->node()) : Ref<Node>();
}

Ref<Node> HomeEnergyBar() {
  const Ref<Home>& home = Home::instance();
  return home && home->energyBar ? Ref(home->energyBar->node()) : Ref<Node>();
}

}  // namespace

void WireBooks() {
  HomeLinks& home = HomeLinks::Instance();
  home.showHeroPanel = NamePanel::ShowHero;
  home.showHousePanel = NamePanel::ShowHouse;
  // The lambda is needed because default arguments are lost when a function is stored in a link;
  // this one and the next offer the two forms of the call.
  home.showWifeBook = [] { return WifeLayer::Show(); };
  home.showWifeBookAt = [](int wifeId) { return WifeLayer::Show(wifeId); };
  home.showRankings = [] { return RankPanel::Show(); };
  home.showMarry = MarryLayer::Show;
  RecruitLinks& recruit = RecruitLinks::Instance();
  recruit.showHome = [](std::optional<int> wifeIndex) { return Home::Show(false, wifeIndex); };
  recruit.homeScenery = HomeScenery;
  recruit.energyBar = HomeEnergyBar;
  recruit.clearBusy = [] {
    // Does nothing when no Home exists, since there is no flag to clear then.
    if (const Ref<Home>& home = Home::instance()) home->netting = false;
  };
}

}  // namespace game
