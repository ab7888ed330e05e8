/*
 * Checks that the hooks through which the features call each other are filled once the real game
 * has reached its home screen. A hand-written listing names each seam and its hooks, and two
 * guards keep that listing complete: the number of hooks is compared with the number of members
 * that the compiler sees, and the names of the seams are compared with the declarations found in
 * the headers. The hooks themselves are read from the live singletons while the test runs, so the
 * fixture has to bring up the game first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/debug/debug_setup.h"
#include "app/start_up.h"
#include "cash_bag/lottery/lottery_links.h"
#include "config/config_mgr.h"
#include "data/data_links.h"
#include "data/progress/progress_links.h"
#include "framework/util/common_utils.h"
#include "home/energy/energy_links.h"
#include "home/home_fixture.h"
#include "home/home_links.h"
#include "home/menu/menu_links.h"
#include "home/notice_board/notify_links.h"
#include "home/recruit/recruit_links.h"
#include "home/settings/settings_links.h"
#include "modes/challenge/entry/challenge_entry_links.h"
#include "net/login/app_login_manager.h"
#include "platform_bridge/ads/ad_links.h"
#include "platform_bridge/bridge_links.h"
#include "platform_bridge/native_interface.h"
#include "puzzle/board/board_links.h"
#include "puzzle/level/level_links.h"
#include "rewards/box/box_links.h"
#include "rewards/collection/collection_links.h"
#include "rewards/finish/finish_links.h"
#include "rewards/popup/item_receive_links.h"
#include "ui_toolkit/effects/lifetime_effects.h"

namespace game::test {
namespace {

// Converts to any member type, so that brace initialisation counts the members of an aggregate.
struct AnyMember {
  // Declared without a body, which is enough because it is named only inside a requires
  // expression, where nothing is evaluated or linked.
  template <class T>
  operator T() const;  // NOLINT(google-explicit-constructor): only ever named in unevaluated code
};

// Tries one initialiser more at each step until the aggregate takes no more. For a struct of two
// members it accepts one, then two, then refuses three, at which point Members holds two types and
// the result is 2. T has to be an aggregate, since for a class with constructors this would
// measure what those accept.
template <class T, class... Members>
constexpr size_t MemberCount() {
  // The constexpr is what ends the recursion: with a plain if, the compiler would instantiate the
  // next step even after the refusal, and so on without end.
  if constexpr (requires { T{Members{}..., AnyMember{}}; }) {
    return MemberCount<T, Members..., AnyMember>();
  } else {
    return sizeof...(Members);
  }
}

// The state is asked through a function at the moment of the check, not stored when the listing is
// built. A text in emptyBecause turns the expectation round: the hook must then be empty.
struct Hook {
  std::string name;
  std::function<bool()> filled;
  // Why a player's game leaves it empty, for the few that it must or does for now.
  std::string emptyBecause;
};

// One seam between features: its members, each a hook that the app must fill. `members` counts them as the
// compiler sees them, so a member added to the struct and not to the listing fails the test.
struct Seam {
  std::string name;
  size_t members;
  std::vector<Hook> hooks;
};

// Turns a member into its name, for the failure message, and a question to the singleton, asked
// anew at each call. The cast is written out because types such as std::function convert to bool
// only explicitly, giving true when they hold a target. The third field stays empty, so the hook
// is expected to be filled.
#define HOOK(S, m)                                        \
  Hook {                                                  \
    #m, [] { return static_cast<bool>(S::Instance().m); } \
  }
// The text of S becomes the seam's name and is later looked up among the names found in the
// headers, so S is written without a namespace: SEAM(BoxLinks, ...) is listed as "BoxLinks".
#define SEAM(S, ...)                      \
  Seam {                                  \
    #S, MemberCount<S>(), { __VA_ARGS__ } \
  }

// Belongs together with the structs: a new member needs its HOOK here, and a new struct its SEAM.
// Where some members are not hooks, the Seam is written by hand and its count lowered by their
// number, as with BoardLinks (one less) and DebugSetup (two less). The "services" entry has no
// struct behind it, so its count of 3 is kept by hand. The order of the entries does not matter.
std::vector<Seam> Seams() {
  return {
      SEAM(LoginLinks, HOOK(LoginLinks, judgeState), HOOK(LoginLinks, wechatBound)),
      SEAM(BridgeLinks, HOOK(BridgeLinks, choosePayment), HOOK(BridgeLinks, purchaseResult),
           HOOK(BridgeLinks, restorePurchasesResult), HOOK(BridgeLinks, startPurchaseFromAppStore),
           HOOK(BridgeLinks, videoComplete), HOOK(BridgeLinks, showRealNameReward),
           HOOK(BridgeLinks, homeShown), HOOK(BridgeLinks, track)),
      SEAM(AdLinks, HOOK(AdLinks, showBox), HOOK(AdLinks, showLifeVip), HOOK(AdLinks, energyBar),
           HOOK(AdLinks, track)),
      SEAM(StartUpLinks, HOOK(StartUpLinks, initLevelMaker), HOOK(StartUpLinks, loadChips),
           HOOK(StartUpLinks, initGuides), HOOK(StartUpLinks, updateCashAccount),
           HOOK(StartUpLinks, showFirstLevel), HOOK(StartUpLinks, showHome)),
      SEAM(CollectionLinks, HOOK(CollectionLinks, homeHub), HOOK(CollectionLinks, collectBtn),
           HOOK(CollectionLinks, homeEnergyBar), HOOK(CollectionLinks, reShowMenu)),
      SEAM(FinishLinks, HOOK(FinishLinks, showHome), HOOK(FinishLinks, showFestivalDraw),
           HOOK(FinishLinks, isFestivalDrawShowing), HOOK(FinishLinks, showFestivalDouble)),
      SEAM(ItemReceiveLinks, HOOK(ItemReceiveLinks, showLifeMembership)),
      SEAM(BoxLinks, HOOK(BoxLinks, showLifeVip)),
      SEAM(CommonLinks, HOOK(CommonLinks, removeBagInfo), HOOK(CommonLinks, flyParent)),
      // The dress-up raises onDressChange for the board: a signal, not a hook.
      Seam{"BoardLinks",
           MemberCount<BoardLinks>() - 1,
           {HOOK(BoardLinks, redBagsOpen), HOOK(BoardLinks, cashAccountKnown),
            HOOK(BoardLinks, takeLevelRedBag), HOOK(BoardLinks, redbagIcon), HOOK(BoardLinks, bossEndShowing),
            HOOK(BoardLinks, challengeRules)}},
      SEAM(LevelLinks, HOOK(LevelLinks, showHome), HOOK(LevelLinks, showFinish),
           HOOK(LevelLinks, initSpecialLevel), HOOK(LevelLinks, specialLevel),
           HOOK(LevelLinks, isRedBagShowing), HOOK(LevelLinks, completeChallenge),
           HOOK(LevelLinks, showChallengeReward), HOOK(LevelLinks, showChallengeFinish),
           HOOK(LevelLinks, showGoldHelp), HOOK(LevelLinks, showTutorial),
           HOOK(LevelLinks, showChallengeRank), HOOK(LevelLinks, showFestivalDraw)),
      SEAM(DataLinks, HOOK(DataLinks, loadJudgeState), HOOK(DataLinks, parseJudgeData),
           HOOK(DataLinks, importJudgeState), HOOK(DataLinks, challengeConfigOpen),
           HOOK(DataLinks, challengeConfigOpenHour), HOOK(DataLinks, importChipState),
           HOOK(DataLinks, checkDressNew), HOOK(DataLinks, parseDressData), HOOK(DataLinks, syncFestivalData),
           HOOK(DataLinks, updateEnergy), HOOK(DataLinks, reqLocalData), HOOK(DataLinks, getLegacyWebSave),
           HOOK(DataLinks, pingServerTime), HOOK(DataLinks, adResume)),
      SEAM(ProgressLinks, HOOK(ProgressLinks, getBagInfo), HOOK(ProgressLinks, addBagInfo),
           HOOK(ProgressLinks, checkRedInfo), HOOK(ProgressLinks, cashHistory), HOOK(ProgressLinks, track),
           HOOK(ProgressLinks, hasDressListeners), HOOK(ProgressLinks, dressChanged),
           HOOK(ProgressLinks, showReceivedItems), HOOK(ProgressLinks, showFestivalBox)),
      SEAM(ChallengeEntryLinks, HOOK(ChallengeEntryLinks, showScreen), HOOK(ChallengeEntryLinks, showFinish),
           HOOK(ChallengeEntryLinks, showRank), HOOK(ChallengeEntryLinks, reShowMenu)),
      SEAM(NotifyLinks, HOOK(NotifyLinks, showJudge), HOOK(NotifyLinks, showPoem),
           HOOK(NotifyLinks, showIdiomChain), HOOK(NotifyLinks, showLottery),
           HOOK(NotifyLinks, showFestivalDraw)),
      SEAM(EnergyLinks, HOOK(EnergyLinks, showLifeMembership), HOOK(EnergyLinks, membershipShowed)),
      SEAM(SettingsLinks, HOOK(SettingsLinks, openPrivacyPolicy),
           Hook{"showDebug", [] { return static_cast<bool>(SettingsLinks::Instance().showDebug); },
                "the developer's panel comes only with the developer's settings"}),
      SEAM(MenuLinks, HOOK(MenuLinks, showChallenge), HOOK(MenuLinks, showPoem), HOOK(MenuLinks, showJudge),
           HOOK(MenuLinks, showIdiomChain), HOOK(MenuLinks, showChallengeRank)),
      SEAM(RecruitLinks, HOOK(RecruitLinks, showHome), HOOK(RecruitLinks, homeScenery),
           HOOK(RecruitLinks, energyBar), HOOK(RecruitLinks, clearBusy)),
      SEAM(HomeLinks, HOOK(HomeLinks, showHeroPanel), HOOK(HomeLinks, showHousePanel),
           HOOK(HomeLinks, showFortuneGodPanel), HOOK(HomeLinks, showWifeBook),
           HOOK(HomeLinks, showWifeBookAt), HOOK(HomeLinks, showSettings), HOOK(HomeLinks, showSpring),
           HOOK(HomeLinks, showMenu), HOOK(HomeLinks, showStoryCollection), HOOK(HomeLinks, showRankings),
           HOOK(HomeLinks, showFestivalDraw), HOOK(HomeLinks, showShop), HOOK(HomeLinks, showOnlinePack),
           HOOK(HomeLinks, showLottery), HOOK(HomeLinks, showDress), HOOK(HomeLinks, showMarry),
           HOOK(HomeLinks, menuReShow), HOOK(HomeLinks, showNotifyBoard), HOOK(HomeLinks, needEnergyNotice),
           HOOK(HomeLinks, showEnergyNotice), HOOK(HomeLinks, hideEnergyNotice), HOOK(HomeLinks, needRating),
           HOOK(HomeLinks, presentRating), HOOK(HomeLinks, isRedBagShowing), HOOK(HomeLinks, checkOpenRedbag),
           HOOK(HomeLinks, hasRedInfo), HOOK(HomeLinks, updateRedUserInfo), HOOK(HomeLinks, onUIState),
           HOOK(HomeLinks, startTutorial), HOOK(HomeLinks, pointTarget), HOOK(HomeLinks, pointerRunning),
           HOOK(HomeLinks, tutorialing), HOOK(HomeLinks, judgeOpenWithChances),
           HOOK(HomeLinks, challengeWaiting), HOOK(HomeLinks, lotteryHasFreeTime)),
      SEAM(LotteryLinks, HOOK(LotteryLinks, homeScenery), HOOK(LotteryLinks, hideHome),
           HOOK(LotteryLinks, showHome)),
      // Hooks that services take through a setter or a signal.
      Seam{"services",
           3,
           {Hook{"the phone's companion", [] { return NativeInterface::HasCompanion(); }},
            Hook{"the menu back after a panel hides",
                 [] { return !DisactiveSetter::onDisactivated().empty(); }},
            Hook{"the configuration's host of the player",
                 [] {
                   const ConfigHost& host = ConfigMgr::Instance().host();
                   // On a reference to a polymorphic object, typeid gives the type of the object
                   // itself. A plain ConfigHost therefore means that nothing more specific was
                   // set, and any derived host counts as filled.
                   return typeid(host) != typeid(ConfigHost);
                 }}}},
      // Its two texts are the developer's settings, which a player's game may well leave empty.
      Seam{"DebugSetup", MemberCount<DebugSetup>() - 2, {HOOK(DebugSetup, showUpdateNotice)}},
  };
}

// Every `struct NameLinks {` below src/.
std::set<std::string> SeamsInTheSources() {
  std::set<std::string> names;
  // Matches only a declaration that starts its line and has the opening brace on it, as "struct
  // MenuLinks {", from which it takes "MenuLinks". A seam has to be declared in that form, in a
  // header, to be noticed here.
  const std::regex declaration(R"(^struct (\w+Links) \{)");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PROJECT_FOLDER "/src")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      std::smatch match;
      // The match points into the line, so the name is copied into the set before the next line
      // overwrites it.
      if (std::regex_search(line, match, declaration)) names.insert(match[1]);
    }
  }
  return names;
}

// The real game up to its home screen, with its own server.
using Wiring = HomeTest;

TEST_F(Wiring, EveryLinkBetweenFeaturesIsFilledInTheRealGame) {
  std::set<std::string> listed;
  for (const Seam& seam : Seams()) {
    listed.insert(seam.name);
    // An expectation and not an assertion, so that one incomplete seam does not hide the state of
    // the others.
    EXPECT_EQ(seam.hooks.size(), seam.members) << seam.name << ": a member is missing from the listing above";
    // The two sides must agree: a hook without a reason has to be filled (true and true), and one
    // with a reason has to be empty (false and false), as showDebug is. Filling a hook that still
    // carries its reason fails too, so the reason has to go with it.
    for (const Hook& hook : seam.hooks)
      EXPECT_EQ(hook.filled(), hook.emptyBecause.empty())
          << seam.name << "::" << hook.name << " " << hook.emptyBecause;
  }
  // Compared in this direction only, since the listing also holds entries such as "services" and
  // "DebugSetup" that the search by name does not yield.
  for (const std::string& name : SeamsInTheSources())
    EXPECT_TRUE(listed.contains(name)) << name << " is not in the listing above";
}

}  // namespace
}  // namespace game::test
