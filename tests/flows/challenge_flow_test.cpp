#include <gtest/gtest.h>

#include <ostream>

#include "app/app.h"
#include "data/local_setting.h"
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "framework/time/time_util.h"
#include "home/start_from_home.h"
#include "modes/challenge/finish/challenge_finish_layer.h"
#include "modes/challenge/finish/reward_layer.h"
#include "modes/challenge/rank/challenge_rank_infos.h"
#include "modes/challenge/rank/challenge_rank_panel.h"
#include "modes/challenge/screen/in_challenge.h"
#include "modes/challenge/state/challenge_data.h"
#include "net/http_client.h"
#include "net/http_context.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"
#include "puzzle/level/game_controller.h"
#include "rewards/collection/scratch/chip_receive_layer.h"
#include "support/engine_test.h"
#include "support/tracked_events.h"
#include "ui_toolkit/buttons/only_one_click_button.h"

namespace game {
namespace {

constexpr int kLevel = 40;

struct Solve {
  int64_t seconds;
  bool rewarded;
};

void PrintTo(const Solve& solve, std::ostream* out) {
  *out << solve.seconds << " s" << (solve.rewarded ? ", rewarded" : "");
}

// The real game against the local server: the day's challenge from the mode menu, played by taps and
// solved a given number of seconds after the server's start.
class ChallengeFlow : public test::PlayTest, public testing::WithParamInterface<Solve> {
 protected:
  void SetUp() override {
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .cashBags = false},
                         clock,
                         storage,
                         /*seed=*/3,
                         /*headless=*/true,
                         kLevel});
    ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 30)) << "the home screen comes up";
    test::CloseBoard(driver);
  }

  static InChallenge* Screen() {
    Node* node = root().FindDescendant("InChallenge");
    return node ? node->Get<InChallenge>() : nullptr;
  }
  static TilesManager& board() { return *Screen()->gameController->tilesManager; }
  static bool Shows(const char* name) {
    const Node* node = root().FindDescendant(name);
    return node && node->activeInHierarchy();
  }

  // Every cell of the record, in its order.
  static std::vector<TileActor*> Cells() {
    const ConfFirst& record = board().config();
    std::vector<TileActor*> cells;
    cells.reserve(record.word.size());
    for (size_t k = 0; k < record.word.size(); ++k)
      cells.push_back(board().TileAt(record.posx[k], record.posy[k]));
    return cells;
  }
  static int Count(TileState state) {
    int count = 0;
    for (const TileActor* cell : Cells()) count += cell->data->State() == state;
    return count;
  }
  void Place(const TileActor& cell, const std::string& word) {
    driver.TapAt(cell.node().worldPosition());
    for (const Ref<AnswerTile>& candidate : board().answers) {
      if (candidate && candidate->Isvalid() && candidate->Word() == word) {
        driver.TapAt(candidate->node().worldPosition());
        return;
      }
    }
    ADD_FAILURE() << "no candidate " << word;
  }

  template <class Info>
  static const Info* Own(const std::vector<std::shared_ptr<Info>>& rows) {
    for (const auto& row : rows)
      if (row->uid == PlayerData::Instance().uid) return row.get();
    return nullptr;
  }

  // From the mode menu, which the way home from a mode brings back.
  void OpenChallenge(const char* caption) {
    if (!Shows("MenuPanel")) {
      driver.Tap("btnMenu");
      driver.Wait(1.5);
    }
    driver.Tap("dailyChallenge");
    driver.Wait(1.5);
    driver.Tap(caption);
    ASSERT_TRUE(driver.WaitFor([] { return Screen() && board().game() && Input::Instance().enabled; }, 30))
        << "the challenge screen opens";
    driver.Wait(1);
  }

  std::optional<App> app;
};

TEST_P(ChallengeFlow, AllWrongWithOneSwapAHintedIdiomAVisitHomeAndASolveTimedFromTheServersStart) {
  const Solve solve = GetParam();
  OpenChallenge("开始挑战");
  ChallengeData& challenge = ChallengeData::Instance();
  const int64_t start = challenge.StartTime();
  ASSERT_GT(start, 0);
  EXPECT_EQ(Count(TileState::Empty), static_cast<int>(Cells().size())) << "every cell is a blank";
  EXPECT_TRUE(driver.Sees("用时:00分0"));
  Snap("challenge_screen");

  // Two cells of different characters swapped: nothing is judged while one cell is open, and the full board
  // shows every cell wrong without telling which.
  const std::vector<TileActor*> cells = Cells();
  const size_t last = cells.size() - 1;
  size_t other = 0;
  while (cells[other]->data->Word() == cells[last]->data->Word()) ++other;
  for (size_t k = 0; k < last; ++k) {
    const size_t from = k == other ? last : k;
    Place(*cells[k], cells[from]->data->Word());
  }
  driver.Wait(0.5);
  EXPECT_EQ(Count(TileState::Wrong), 0) << "one cell is still open";
  Place(*cells[last], cells[other]->data->Word());
  driver.Wait(0.5);
  EXPECT_EQ(Count(TileState::Wrong), static_cast<int>(cells.size())) << "right cells show wrong too";
  Snap("challenge_all_wrong");
  driver.Wait(2);
  EXPECT_TRUE(Screen()) << "a wrong board does not end the challenge";

  // Taken back, a hint fills the whole idiom of the selected cell at once.
  driver.Tap("btnUndo");
  driver.Wait(0.5);
  EXPECT_EQ(Count(TileState::Empty), static_cast<int>(cells.size()));
  const int tips = PlayerData::Instance().tipCnt;
  driver.TapAt(cells[0]->node().worldPosition());
  driver.Tap("btnHint");
  driver.Wait(2);
  EXPECT_EQ(PlayerData::Instance().tipCnt, tips - 1);
  EXPECT_EQ(Count(TileState::TipSet), 4) << "one idiom, whole";
  ASSERT_EQ(cells[last]->data->State(), TileState::Empty);

  // Home halfway: the time runs on while the player is away, and the board comes back as it was left.
  for (size_t k = 0; k < last / 2; ++k)
    if (!cells[k]->IsFilled()) Place(*cells[k], cells[k]->data->Word());
  const int filled = static_cast<int>(cells.size()) - Count(TileState::Empty);
  driver.Tap("btnHome");
  ASSERT_TRUE(driver.WaitFor(test::HomeIsUp, 10));
  EXPECT_FALSE(Screen());
  driver.Wait(3);
  OpenChallenge("继续挑战");
  EXPECT_EQ(challenge.StartTime(), start) << "the server keeps the day's start";
  EXPECT_EQ(static_cast<int>(Cells().size()) - Count(TileState::Empty), filled);
  EXPECT_TRUE(driver.Sees(ChallengeHeadBar::DurationText(TimeUtil::ServerTime() - start)));

  // Filled right, the last character only when the clock says so. The solve counts when the board's end
  // check fires, a second and a half after the last tap.
  const std::vector<TileActor*> again = Cells();
  for (size_t k = 0; k < last; ++k)
    if (!again[k]->IsFilled()) Place(*again[k], again[k]->data->Word());
  const int64_t tapAt = start + solve.seconds - 1;
  ASSERT_LT(TimeUtil::ServerTime(), tapAt) << "the taps took too long for this solve";
  ASSERT_TRUE(driver.WaitFor([tapAt] { return TimeUtil::ServerTime() >= tapAt; }, 90));
  Place(*again[last], again[last]->data->Word());

  if (solve.rewarded) {
    ASSERT_TRUE(driver.WaitFor([] { return Shows("RewardLayer"); }, 10)) << "the minute's reward";
    EXPECT_EQ(challenge.GetDuration(), solve.seconds);
    EXPECT_EQ(challenge.getRewardID(), challenge.GetTid());
    driver.Wait(1);
    Snap("challenge_reward");
    driver.Tap("领 取");
    EXPECT_EQ(challenge.getRewardID(), 0) << "taken";
  }
  ASSERT_TRUE(driver.WaitFor([] { return Shows("ChallengeFinishLayer"); }, 10));
  driver.Wait(1);
  EXPECT_FALSE(Shows("RewardLayer")) << "the reward window went once the finish window was up";
  EXPECT_FALSE(Screen()) << "the challenge screen has closed under the finish window";
  EXPECT_EQ(challenge.GetDuration(), solve.seconds);
  EXPECT_EQ(challenge.getRewardID(), 0);
  EXPECT_TRUE(driver.Sees(solve.seconds == 60 ? "用时：01分00秒" : "用时：01分01秒"));
  Snap(solve.rewarded ? "challenge_finish" : "challenge_finish_late");

  // The rankings open on the day's list, which holds the player with their time; the flower list has the
  // reward in it when there was one.
  driver.Tap("排 行");
  driver.Wait(2);
  const PlayerData& player = PlayerData::Instance();
  const DailyRankItemInfo* daily = Own(player.temp.dailyItemInfos);
  ASSERT_NE(daily, nullptr) << "the player is on the day's list";
  EXPECT_EQ(daily->duration, solve.seconds);
  EXPECT_TRUE(driver.Sees(solve.seconds == 60 ? "用时: 1分0秒" : "用时: 1分1秒"));
  Snap("challenge_rank_daily");
  driver.Tap("tabFlower");
  driver.Wait(2);
  const ChallengeRankItemInfo* flowers = Own(player.temp.challengeItemInfos);
  ASSERT_NE(flowers, nullptr);
  EXPECT_EQ(flowers->flower, solve.rewarded ? 1 : 0) << "the server paid the minute's flower, and only once";
  Snap("challenge_rank_flower");

  // Closing hides the rankings, so that their kept lists live on.
  driver.Tap("closeBtn");
  driver.Wait(0.5);
  ASSERT_TRUE(ChallengeRankPanel::instance());
  EXPECT_FALSE(ChallengeRankPanel::instance()->node().activeSelf());

  // Home hands out the challenge's story chip.
  driver.Tap("首 页");
  ASSERT_TRUE(driver.WaitFor([] { return Shows("ChipReceiveLayer"); }, 10)) << "the scratch card";
  EXPECT_FALSE(Shows("ChallengeFinishLayer"));
  driver.Wait(1);
  Snap(solve.rewarded ? "challenge_chip" : "challenge_chip_late");
  EXPECT_EQ(TakeFailures(), 0);
}

// Home the moment the board is right, the reward's OK tapped twice, and the finish window once more from the
// entry, for each stored title that is no title.
TEST_F(ChallengeFlow, HomeRightAfterTheSolveKeepsItTheRewardIsClaimedOnceAndTheEntryShowsTheResultAgain) {
  int claims = 0;
  HttpClient::Instance().OnResult.Add(&root(), [&claims](HttpContext& done) {
    if (done.path == "game/chall/getReward") ++claims;
  });
  OpenChallenge("开始挑战");
  ChallengeData& challenge = ChallengeData::Instance();
  const std::vector<TileActor*> cells = Cells();
  for (TileActor* cell : cells) Place(*cell, cell->data->Word());
  driver.Wait(0.3);
  driver.Tap("btnHome");
  ASSERT_TRUE(driver.WaitFor([] { return Shows("RewardLayer"); }, 10)) << "the solve was not lost";
  driver.Wait(1);
  Snap("challenge_reward_after_home");
  EXPECT_FALSE(Screen());
  EXPECT_TRUE(challenge.HasFinished());
  EXPECT_EQ(challenge.getRewardID(), challenge.GetTid());
  EXPECT_FALSE(
      Engine::Instance().preferences().HasKey(ChallengeData::BoardSaveKey(challenge.GetConfig()->id)))
      << "no board kept";

  // Without the button's own half-second lock, so that the window itself must take the reward only once.
  Node& ok = *root().FindDescendant("okBtn");
  ok.Require<OnlyOneClickButton>().enableDealy = 0;
  const auto at = ok.worldPosition();
  driver.Tap("领 取");
  RewardLayer* reward = root().GetInChildren<RewardLayer>(Among::All);
  ASSERT_NE(reward, nullptr) << "the window stays while it hides";
  reward->OnClickOK();  // straight past any tap handling
  driver.Wait(0.25);
  driver.TapAt(at);
  ASSERT_TRUE(driver.WaitFor([] { return Shows("ChallengeFinishLayer"); }, 10));
  driver.Wait(2);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(root().GetAllInChildren<ChallengeFinishLayer>(Among::All).size(), 1u) << "one finish window";
  const std::vector<nlohmann::json> steps = test::TrackedEvents(dataFolder.path(), "challenge");
  ASSERT_EQ(steps.size(), 3u) << "started, solved and its reward taken, once each";
  EXPECT_EQ(steps[0]["step"], "start");
  EXPECT_EQ(steps[0]["chall_time"], challenge.StartTime());
  EXPECT_EQ(steps[1]["step"], "finsih");
  EXPECT_EQ(steps[1]["duration"], challenge.GetDuration());
  EXPECT_EQ(steps[2]["step"], "reward");

  // Home after the solve hands out the story chip.
  driver.Tap("首 页");
  ASSERT_TRUE(driver.WaitFor([] { return root().GetInChildren<ChipReceiveLayer>(Among::All); }, 10));
  driver.Wait(1);
  const auto card = [] { return root().GetInChildren<ChipReceiveLayer>(Among::All); };
  const Rect cover = root().FindDescendant("GrayUpImg")->worldBounds();
  for (int i = 0; i < 8 && !card()->isOpened(); ++i) {
    const float y = cover.min.y + 10 + static_cast<float>(i) * (cover.height() - 20) / 7;
    driver.Drag({cover.min.x - 20, y}, {cover.max.x + 20, y}, 0.4);
  }
  driver.Wait(0.8);
  driver.Tap("ConformBtn");
  ASSERT_TRUE(driver.WaitFor([&] { return card() == nullptr; }, 5));
  driver.Wait(1);

  for (const int stored : {0, 8}) {
    SCOPED_TRACE(stored);
    LocalSetting::Instance().set_chall_title_idx(stored);
    if (!Shows("MenuPanel")) {
      driver.Tap("btnMenu");
      driver.Wait(1.5);
    }
    driver.Tap("dailyChallenge");
    driver.Wait(1.5);
    driver.Tap("查看成绩");
    ASSERT_TRUE(driver.WaitFor([] { return Shows("ChallengeFinishLayer"); }, 10));
    driver.Wait(1);
    Node& window = *root().FindDescendant("ChallengeFinishLayer");
    const Animator& title = window.FindDescendant("title")->Require<Animator>();
    EXPECT_TRUE(title.clipName().starts_with("dailyChanllenge_")) << title.clipName();
    EXPECT_FALSE(title.playing()) << "held at its last frame";
    const Animator& stamp = window.FindDescendant("finish")->Require<Animator>();
    EXPECT_TRUE(stamp.clipName().empty() || !stamp.node().activeInHierarchy()) << "the stamp is not played";
    EXPECT_EQ(LocalSetting::Instance().chall_title_idx(), stored) << "the stored index stays";
    Snap("challenge_finish_again");
    driver.Tap("首 页");
    ASSERT_TRUE(driver.WaitFor([] { return Shows("MenuPanel"); }, 5)) << "home goes to the mode menu";
    driver.Wait(1);
    EXPECT_FALSE(root().GetInChildren<ChipReceiveLayer>(Among::All)) << "no scratch card";
    EXPECT_FALSE(Shows("ChallengeFinishLayer"));
  }
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(TakeFailures(), 0);
}

INSTANTIATE_TEST_SUITE_P(WithinAndPastTheMinute, ChallengeFlow,
                         testing::Values(Solve{60, true}, Solve{61, false}),
                         [](const testing::TestParamInfo<Solve>& info) {
                           return "SolvedIn" + std::to_string(info.param.seconds);
                         });

}  // namespace
}  // namespace game
