#include "app/app.h"
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "home/home.h"
#include "home/home_start_btn.h"
#include "home/start_from_home.h"
#include "playtest/solve.h"
#include "puzzle/board/widgets/answer_tile.h"
#include "puzzle/level/in_game.h"
#include "rewards/collection/word_detail.h"
#include "rewards/finish/finish_layer.h"
#include "support/engine_test.h"
#include "support/pointing_hand.h"
#include "support/tracked_events.h"
#include "tutorial/guides/home/guide_finish_to_home.h"
#include "tutorial/guides/home/guide_idiom_detail.h"
#include "tutorial/guides/home/guide_role_up.h"
#include "tutorial/guides/home/guide_role_up_list.h"
#include "tutorial/guides/home/home_guide_parts.h"
#include "tutorial/guides/level/guide_play.h"
#include "tutorial/how_to_play/tutorial_panel.h"
#include "ui_toolkit/tip_bubble.h"

// A new player of the real game, online against its own server and offline, who follows the guides by tapping
// where their hand points: the first level, the way home, the fortune god, the first promotion, levels on to
// the first new house and the hero's rank list. Offline, the game is killed and started again at the home's
// steps; online and offline, also in the first level and on the way home.
namespace game {
namespace {

template <class Guide>
Guide* Open() {
  return Scene::Instance().root().GetInChildren<Guide>(Among::Active);
}

class NewPlayerRoad : public test::PlayTest, public testing::WithParamInterface<bool> {
 protected:
  NewPlayerRoad() { StartGame(); }

  // With the one-time guides that other features' tests keep away; started again, it is a kill and a restart
  // on the same data folder.
  void StartGame() {
    app.reset();
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .offline = GetParam(), .cashBags = false},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true});
    driver.Frames();
  }

  bool offline() const { return GetParam(); }
  std::string Shot(const std::string& name) const { return (offline() ? "road_offline_" : "road_") + name; }

  // The point that the guide's hand taps, once the hand is out.
  template <class Guide>
  Vec2 Pointed() {
    Node* hand = nullptr;
    EXPECT_TRUE(driver.WaitFor(
        [&] {
          Guide* guide = Open<Guide>();
          hand = guide ? test::PointingHand(&guide->node()) : nullptr;
          return hand && !IsTweening(*hand) && Input::Instance().enabled;
        },
        20))
        << "the hand comes out";
    if (!hand) throw std::runtime_error("no hand");
    driver.Wait(0.5);
    return test::Fingertip(*hand);
  }
  // Taps where the hand points, after checking that it points at `target` and that the tap reaches it.
  template <class Guide>
  void TapThe(const Node& target, const std::string& shot) {
    const Vec2 at = Pointed<Guide>();
    EXPECT_TRUE(target.worldBounds().Contains(at)) << target.name << " is where the hand points";
    const Node* reached = Input::TapTarget(at);
    EXPECT_TRUE(reached && reached->IsWithin(target)) << target.name << " takes the tap";
    Snap(Shot(shot));
    driver.TapAt(at);
    driver.Wait(0.5);
  }
  // The only thing on the home screen that takes a tap is `only`, or anything when it is null.
  static void ExpectHomeTakes(const Node* only) {
    const Node& start = Home::instance()->startBtn->node();
    const Node* reached = Input::TapTarget(start.worldPosition());
    if (only) {
      EXPECT_FALSE(reached && reached->IsWithin(start)) << "the start button is blocked";
      const Node* pointed = Input::TapTarget(only->worldPosition());
      EXPECT_TRUE(pointed && pointed->IsWithin(*only)) << only->name << " stays alive";
    } else {
      EXPECT_TRUE(reached && reached->IsWithin(start)) << "the home takes taps again";
    }
  }
  static Node& HomePart(const std::string& name) { return *Home::instance()->node().FindDescendant(name); }
  static const std::string& Tip(const TipBubble& tip) { return tip.tipLabel->text(); }

  // Kills the game and starts it again on the same data, offline only; the home comes up unblocked or with
  // the guide again.
  void KillOffline(const std::string& step) {
    if (!offline()) return;
    SCOPED_TRACE("killed at " + step);
    StartGame();
    ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 30)) << "the home screen comes up";
    test::CloseBoard(driver);
    driver.Wait(1.5);
    if (!Open<GuideRoleUp>() && !Open<GuideRoleUpList>()) ExpectHomeTakes(nullptr);
  }

  void WaitForBoard() {
    ASSERT_TRUE(driver.WaitFor(test::BoardIsUp, 30)) << "the level screen opens";
    driver.Wait(1);
  }
  void WaitForFinish() {
    ASSERT_TRUE(driver.WaitFor([] { return FindUnder<FinishLayer>() && Input::Instance().enabled; }, 30));
    driver.Wait(1.5);
  }
  template <class T>
  static T* FindUnder() {
    return root().GetInChildren<T>(Among::Active);
  }
  std::vector<int> GuideSteps() const {
    std::vector<int> steps;
    for (const auto& event : test::TrackedEvents(dataFolder.path(), "guide"))
      steps.push_back(event.value("guide_step", -1));
    return steps;
  }
  // What a level's end may bring up before the way on (ad notices, a treasure box, rewards), declined or
  // taken as a player would.
  void ClearPopups() {
    for (int i = 0; i < 8; ++i) {
      driver.Wait(1);
      if (driver.Sees("提前关闭")) {
        driver.Tap("提前关闭");
      } else if (Node* notice = root().FindDescendant("FullVideoTipPanel")) {
        Node* reject = notice->FindDescendant("btnReject");
        driver.Tap(reject && reject->activeInHierarchy() ? "btnReject" : "btnClose");
      } else if (root().FindDescendant("commonConfirm")) {
        driver.Tap("btnCancel");  // Offline, the level's request is given up.
      } else if (root().FindDescendant("BoxPanel") || root().FindDescendant("ItemReceiveLayer")) {
        driver.Tap("btnNormal");
      } else {
        return;
      }
    }
  }
  // From the home screen, a level played to its end and back home.
  void PlayALevelFromHome() {
    driver.Tap("开 始");
    WaitForBoard();
    ClearPopups();
    playtest::Solve(driver);
    WaitForFinish();
    ClearPopups();
    driver.Tap("homeBtn");
    ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 30));
    test::CloseBoard(driver);
    driver.Wait(1);
  }
  static PlayerData& player() { return PlayerData::Instance(); }

  // The first level as its guide leads it: the tap on 腾 where the hand points, then the rest solved.
  void PlayTheFirstLevel(const std::string& shot) {
    WaitForBoard();
    ClearPopups();
    ASSERT_EQ(player().level, 1);
    ASSERT_NE(Open<GuidePlay>(), nullptr) << "the first level has its guide";
    const auto candidates = root().GetAllInChildren<AnswerTile>();
    const auto teng = std::ranges::find(candidates, std::string(GuidePlay::kAnswer), &AnswerTile::Word);
    ASSERT_NE(teng, candidates.end());
    TapThe<GuidePlay>((*teng)->node(), shot);
    driver.Wait(0.5);
    playtest::Solve(driver);
  }

  std::optional<App> app;
};

TEST_P(NewPlayerRoad, FollowingTheHandsFromTheFirstLevelToTheFirstNewHouse) {
  // The first level, with its own guide pointing at the character that finishes 万马奔腾.
  PlayTheFirstLevel("1_first_level");

  // The way home: the level-complete screen takes no tap but on its home button and its idioms.
  WaitForFinish();
  ASSERT_NE(Open<GuideFinishToHome>(), nullptr);
  FinishLayer& finish = *FindUnder<FinishLayer>();
  Node& homeBtn = *finish.node().FindDescendant("homeBtn");
  const Node* next = Input::TapTarget(finish.node().FindDescendant("spendBtn")->worldPosition());
  EXPECT_FALSE(next && next->IsWithin(*finish.node().FindDescendant("spendBtn"))) << "the next level waits";
  const Node* word = Input::TapTarget(finish.node().FindDescendant("item0")->worldBounds().center());
  EXPECT_TRUE(word && word->IsWithin(*finish.node().FindDescendant("wordGroup"))) << "the idioms stay open";
  TapThe<GuideFinishToHome>(homeBtn, "2_way_home");
  ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 30)) << "the hand led home";
  EXPECT_EQ(Open<GuideFinishToHome>(), nullptr);
  test::CloseBoard(driver);

  // The fortune god, then the first promotion, one button alive at a time.
  ASSERT_TRUE(driver.WaitFor([] { return Open<GuideRoleUp>() != nullptr; }, 5)) << "the rank-up guide";
  KillOffline("the fortune god");
  GuideRoleUp* roleUp = Open<GuideRoleUp>();
  ASSERT_NE(roleUp, nullptr);
  ASSERT_EQ(player().fortuneGodLevel, 0);
  Pointed<GuideRoleUp>();
  EXPECT_EQ(Tip(*roleUp->tip), GuideRoleUp::kFortuneGodText);
  ExpectHomeTakes(&HomePart("fortuneGodUpBtn"));
  TapThe<GuideRoleUp>(HomePart("fortuneGodUpBtn"), "3_fortune_god");
  EXPECT_EQ(player().fortuneGodLevel, 1);
  // The welcome shows the god that came.
  if (driver.WaitFor([] { return root().FindDescendant("ItemReceiveLayer") != nullptr; }, 3)) {
    driver.Wait(1);
    driver.Tap("btnNormal");
  }
  ASSERT_TRUE(driver.WaitFor([&] { return Offered(HomePart("roleUpBtn")); }, 10)) << "the promotion is due";
  KillOffline("the first promotion");
  roleUp = Open<GuideRoleUp>();
  ASSERT_NE(roleUp, nullptr);
  ASSERT_TRUE(driver.WaitFor([&] { return Tip(*roleUp->tip) == GuideRoleUp::kRoleUpText; }, 5));
  ExpectHomeTakes(&HomePart("roleUpBtn"));
  TapThe<GuideRoleUp>(HomePart("roleUpBtn"), "4_promotion");
  ASSERT_TRUE(driver.WaitFor([] { return player().roleLvl == 2; }, 10));

  // The word of encouragement, after the promotion's burst; only the tap on the guide's cover reacts.
  ASSERT_TRUE(driver.WaitFor(
      [&] { return Tip(*roleUp->tip) == GuideRoleUp::kDoneText && roleUp->full->node().activeInHierarchy(); },
      10));
  driver.Wait(0.5);
  EXPECT_TRUE(roleUp->tip->continueLabel->node().activeInHierarchy());
  ExpectHomeTakes(&roleUp->full->node());
  Snap(Shot("5_continue"));
  driver.TapAt({0, 300});
  driver.Wait(1);
  EXPECT_EQ(Open<GuideRoleUp>(), nullptr);
  if (!offline()) {
    EXPECT_EQ(GuideSteps(), (std::vector<int>{1, 2, 1, 2, 3}))
        << "the first level's, then the way home's and these";
  }
  ExpectHomeTakes(nullptr);

  // Level 2, with a look at how to play.
  driver.Tap("开 始");
  WaitForBoard();
  ClearPopups();
  driver.Tap("btnHelp");
  ASSERT_TRUE(driver.WaitFor([] { return FindUnder<TutorialPanel>() && Input::Instance().enabled; }, 10));
  TutorialPanel& help = *FindUnder<TutorialPanel>();
  for (int page = 0; page < help.pageCount(); ++page) {
    driver.Wait(2);
    EXPECT_EQ(help.page(), page);
    if (!offline()) Snap("how_to_play_" + std::to_string(page + 1));
    if (page + 1 < help.pageCount()) driver.Tap("rightBtn");
  }
  driver.Tap("btnClose");
  driver.Wait(0.5);
  playtest::Solve(driver);

  // The idioms of the level, until the player opens one.
  WaitForFinish();
  ASSERT_EQ(player().level, 3);
  GuideIdiomDetail* detail = Open<GuideIdiomDetail>();
  ASSERT_NE(detail, nullptr);
  driver.Wait(0.5);
  EXPECT_EQ(detail->node().alpha, 1);
  EXPECT_TRUE(detail->node().IsWithin(FindUnder<FinishLayer>()->node())) << "it goes with its screen";
  Snap(Shot("6_idiom_detail"));
  driver.Tap("item0");
  ASSERT_TRUE(driver.WaitFor([] { return FindUnder<WordDetail>() != nullptr; }, 5));
  driver.Wait(0.5);
  EXPECT_EQ(Open<GuideIdiomDetail>(), nullptr) << "an opened idiom takes the tip away";
  driver.Tap("closeBtn");
  ClearPopups();
  driver.Tap("homeBtn");
  ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 30));

  // On to level 7, taking the rank-ups that fall due as a player would.
  while (player().level < 7) {
    SCOPED_TRACE("level " + std::to_string(player().level));
    if (Offered(HomePart("roleUpBtn"))) {
      driver.Tap("roleUpBtn");
      driver.Wait(3);
    }
    PlayALevelFromHome();
  }

  // The first new house, then the hero's rank list.
  ASSERT_TRUE(driver.WaitFor([] { return Open<GuideRoleUpList>() != nullptr; }, 5)) << "the house guide";
  KillOffline("the first new house");
  GuideRoleUpList* list = Open<GuideRoleUpList>();
  ASSERT_NE(list, nullptr);
  Pointed<GuideRoleUpList>();
  EXPECT_EQ(Tip(*list->tip), GuideRoleUpList::kHouseUpText);
  TapThe<GuideRoleUpList>(HomePart("houseUpBtn"), "7_new_house");
  ASSERT_TRUE(driver.WaitFor([] { return player().houseLvl == 2; }, 10));
  ASSERT_TRUE(driver.WaitFor([&] { return Tip(*list->tip) == GuideRoleUpList::kListText; }, 5));
  driver.Wait(0.5);
  EXPECT_FALSE(list->hand->activeInHierarchy());
  EXPECT_TRUE(list->tip->node().IsWithin(Home::instance()->node())) << "the tip lives on the home screen";
  ExpectHomeTakes(nullptr);
  Snap(Shot("8_rank_list_tip"));
  driver.Tap("heroArea");
  ASSERT_TRUE(
      driver.WaitFor([] { return root().FindDescendant("HeroPanel") && Input::Instance().enabled; }, 10));
  driver.Wait(1);
  Snap(Shot("9_hero_ranks"));
  driver.Tap("closeBtn");
  driver.Wait(1);
  EXPECT_FALSE(list->tip->node().activeInHierarchy()) << "seen, the tip is gone";
  ASSERT_NE(Open<GuideRoleUpList>(), nullptr) << "the guide waits for the next start";
  driver.Tap("开 始");
  WaitForBoard();
  EXPECT_EQ(Open<GuideRoleUpList>(), nullptr);
  if (!offline()) EXPECT_EQ(GuideSteps(), (std::vector<int>{1, 2, 1, 2, 3, 4, 5}));
}

// Killed in the middle of the first level and again on the way home, the game starts where the player was,
// with the guide that belongs there and nothing else shut.
TEST_P(NewPlayerRoad, KilledInTheFirstLevelOrOnTheWayHomeTheGameStartsAgainWithNothingBlocked) {
  WaitForBoard();
  ClearPopups();
  ASSERT_NE(Open<GuidePlay>(), nullptr);
  StartGame();
  PlayTheFirstLevel("kill_1_first_level_again");

  WaitForFinish();
  ASSERT_NE(Open<GuideFinishToHome>(), nullptr);
  StartGame();
  ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 30)) << "the home screen comes up";
  test::CloseBoard(driver);
  EXPECT_EQ(player().level, 2) << "the level stays won";
  ASSERT_TRUE(driver.WaitFor([] { return Open<GuideRoleUp>() != nullptr; }, 5)) << "the rank-up guide";
  ExpectHomeTakes(&HomePart("fortuneGodUpBtn"));
  TapThe<GuideRoleUp>(HomePart("fortuneGodUpBtn"), "kill_2_fortune_god");
  EXPECT_EQ(player().fortuneGodLevel, 1);
}

INSTANTIATE_TEST_SUITE_P(Road, NewPlayerRoad, testing::Bool(),
                         [](const auto& info) { return info.param ? "Offline" : "Online"; });

}  // namespace
}  // namespace game
