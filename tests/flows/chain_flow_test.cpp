/*
 * Plays the idiom chain mode from end to end on a launched App, through taps and waits, and
 * compares the screen, the mode's data and the server's record with each other. ChainFlow holds
 * the app and the shared steps, which build on one another: Launch, OpenChain and StartRun, then a
 * way out of the run such as QuitRun, TakeReward or WaitOutTheClock. Its tests cover a won run,
 * hints and time-outs, a locked player and a doubled start. ChainLeaving reuses these steps to
 * leave the mode at a named moment, then checks that it opens again.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "app/app.h"
#include "data/player_data.h"
#include "engine/core/utf.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "flows/chip_card_by_taps.h"
#include "home/home.h"
#include "home/notice_board/notify_links.h"
#include "home/start_from_home.h"
#include "modes/chain/game/idiom_chain_game.h"
#include "modes/chain/panel/idiom_chain_layer.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "modes/chain/views/answer_item.h"
#include "modes/chain/views/group_picture.h"
#include "modes/chain/views/question_item.h"
#include "net/requests/login.h"
#include "playtest/solve_chain.h"
#include "rewards/collection/chips/chip_data.h"
#include "rewards/collection/scratch/chip_receive_layer.h"
#include "sandbox/game_server.h"
#include "support/engine_test.h"
#include "support/tracked_events.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

using engine::Among;
using engine::Input;
using S = IdiomChainLayerState;

// Must equal the mode's own countdown: the label is compared with it, and the wait for the
// time-out is derived from it, 240 + 10 = 250 seconds at most.
constexpr int kRunSeconds = 240;

// The real game on its own server, played by taps from the home screen's mode menu.
class ChainFlow : public ::test::PlayTest {
 protected:
  // Drops a running app before building the next one on the same data folder, clock and storage,
  // so a second Launch in a test carries on from what the first left. The default level gets past
  // the mode's lock; the locked-page test passes 45 instead.
  void Launch(int level = 60) {
    app.reset();
    app.emplace(
        AppSetup{{.dataFolder = dataFolder.path()}, clock, storage, /*seed=*/1, /*headless=*/true, level});
    // The home screen alone is not enough: ServerRecord sends the uid, so the wait also holds
    // until the player has one.
    ASSERT_TRUE(driver.WaitFor([] { return ::test::HomeIsUp() && PlayerData::Instance().uid != 0; }, 30));
    ::test::CloseBoard(driver);
  }

  // A node that does not exist counts as not up, so this can be polled before a panel is created
  // and after it is destroyed.
  static bool Up(const std::string& name) {
    const engine::Node* node = root().FindDescendant(name);
    return node && node->activeInHierarchy();
  }
  // Null while the window is closed; the tests wait for exactly that after quitting.
  static IdiomChainLayer* Window() {
    engine::Node* node = root().FindDescendant("IdiomChainLayer");
    return node ? node->Get<IdiomChainLayer>() : nullptr;
  }
  static IdiomChainData& Data() { return IdiomChainData::Instance(); }
  // Enabled input is not sufficient, because the game can still be performing an animation.
  static bool Ready() { return Input::Instance().enabled && !IdiomChainGame::IsPerforming(); }
  // Checks for the window first, so it can be polled while the window is opening or gone. It stays
  // false on the right page as long as something is still performing.
  static bool OnPage(S page) { return Window() && Window()->page() == page && Ready(); }
  static IdiomChainGroupPicture& Scroll() { return Find("groupPicture").Require<IdiomChainGroupPicture>(); }
  static std::string Text(const std::string& name) { return Find(name).Require<TextEx>().text(); }

  // Asks the server anew instead of reading PlayerData, which lets a test compare the two. Without
  // a response the result is an empty object, and callers then get the defaults they pass to
  // value().
  Json ServerRecord() {
    Requets::KeyInfo ask;
    ask.uid = PlayerData::Instance().GetUidStr();
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    return sent->response ? sent->response->value("data", Json::object()) : Json::object();
  }

  // From the mode menu; the first home page of a day shows the prizes by itself.
  void OpenChain() {
    // Leaving the mode brings the mode menu back.
    if (!Up("MenuPanel")) driver.Tap("玩法");
    // A failed ASSERT in a helper returns from that helper only; the calling test goes on with its
    // next line.
    ASSERT_TRUE(driver.WaitFor([] { return Up("MenuPanel") && Input::Instance().enabled; }, 5));
    driver.Tap("idiom");
    ASSERT_TRUE(driver.WaitFor([] { return Window() && Input::Instance().enabled; }, 5));
    driver.Wait(1.5);
    // Checked once after a pause rather than waited for, since on later visits the prizes rightly
    // stay away.
    if (Up("PreviewReward")) {
      Snap("chain_preview");
      driver.Tap("知道了");
      driver.Wait(1);
    }
  }

  // The board slides in before the countdown runs; the label shows the run's own time from the start.
  void StartRun() {
    driver.Tap("btnStartGame");
    // Looks at the page alone, because OnPage would hold until the slide is over and the next
    // check needs to catch it still running.
    ASSERT_TRUE(driver.WaitFor([] { return Window()->page() == S::InGame; }, 10));
    EXPECT_TRUE(IdiomChainGame::IsPerforming()) << "still sliding in";
    EXPECT_EQ(Text("labelTime"), fmt::format("{}秒", kRunSeconds));
    ASSERT_TRUE(driver.WaitFor([] { return OnPage(S::InGame); }, 10));
    driver.Wait(0.5);
  }

  void QuitRun() {
    driver.Tap("btnReturn");
    ASSERT_TRUE(driver.WaitFor([] { return Up("groupQuit") && Input::Instance().enabled; }, 5));
    driver.Tap("退 出");
    // Accepts whatever page follows the run: with plays left it is GameHome, after the last one
    // EndAll.
    ASSERT_TRUE(driver.WaitFor([] { return Window()->page() != S::InGame && Ready(); }, 10));
  }

  // Starts and quits runs until the day's plays are gone.
  void UseUpTheDay() {
    // Each pass spends one play, so 2 left means two runs, and 0 goes straight to the page check.
    // HasFailure ends the loop when a step inside has failed; otherwise timesLeft might stop
    // falling and the loop would not end.
    while (Data().timesLeft > 0 && !HasFailure()) {
      ASSERT_TRUE(driver.WaitFor([] { return OnPage(S::GameHome) && Up("btnStartGame"); }, 10));
      driver.Wait(0.6);
      StartRun();
      QuitRun();
    }
    ASSERT_TRUE(OnPage(S::EndAll));
  }

  // The run's end: the reward popup, taken, and the story chip rubbed open.
  void TakeReward(const char* shot = nullptr) {
    ASSERT_TRUE(driver.WaitFor([] { return Up("ItemReceiveLayer") && Input::Instance().enabled; }, 20));
    driver.Wait(1);
    if (shot) Snap(shot);
    // Presses until the popup is gone, so it does not matter whether one press or several are
    // needed.
    while (Up("ItemReceiveLayer")) {
      driver.Tap("btnNormal");
      driver.Wait(1.5);
    }
    ASSERT_TRUE(driver.WaitFor([] { return root().GetInChildren<ChipReceiveLayer>(Among::All); }, 5))
        << "a run carries a story chip";
    driver.Wait(1);
    Snap("chain_chip");
    test::RubTheChipCard(driver);
  }

  void WaitOutTheClock() {
    // The limit is the full countdown plus ten seconds, so this also works when called right after
    // a start.
    ASSERT_TRUE(
        driver.WaitFor([] { return Up("groupTimeOver") && Input::Instance().enabled; }, kRunSeconds + 10));
    driver.Wait(1);
  }

  // Hidden candidates remain in the tree and are told by their small scale, so callers let the
  // scaling finish before they count.
  static int VisibleCandidates() {
    int shown = 0;
    for (IdiomChainAnswerItem* item : root().GetAllInChildren<IdiomChainAnswerItem>()) {
      if (item->node().scale.x > 0.5f) ++shown;
    }
    return shown;
  }

  // Optional so that a test can close the game with reset() and Launch a new one; it is empty in
  // between.
  std::optional<App> app;
};

TEST_F(ChainFlow, AChainOfEightRevealsItsPictureAndPaysEnergyDiamondsAndAChip) {
  Launch();
  OpenChain();
  ASSERT_TRUE(OnPage(S::GameHome));
  Snap("chain_home");
  const int plays = Data().timesLeft;
  ASSERT_GT(plays, 0);
  EXPECT_TRUE(driver.Sees(fmt::format("（今日还有 {} 次挑战机会）", plays)));
  // Taken before the start, so the differences at the end cover the whole run.
  const Json before = ServerRecord();

  StartRun();
  // The run's chip is read once the run has begun, and its owned count before any level is solved,
  // so the + 1 at the end can only be measured against this run.
  const int chip = Data().chipId;
  ASSERT_GT(chip, 0);
  const int owned = ChipData::Instance().getChipCntByIdx(chip);
  Snap("chain_game");
  EXPECT_EQ(Data().timesLeft, plays - 1) << "the server's count after the start";
  ASSERT_NE(Scroll().curPicture(), nullptr) << "the run's story picture";
  // Integer division drops the last digit: chip 123 would belong to picture 12, as would 120 to
  // 129.
  EXPECT_EQ(Scroll().pictureId(), Data().chipId / 10) << "the picture of the run's chip";
  EXPECT_EQ(Scroll().piecesShown(), 0);
  EXPECT_EQ(Text("labelLevel"), "0 / 8");

  // A wrong row first: the first three candidates in a row that they do not spell.
  std::vector<IdiomChainAnswerItem*> picks;
  for (IdiomChainAnswerItem* item : root().GetAllInChildren<IdiomChainAnswerItem>()) picks.push_back(item);
  ASSERT_GE(picks.size(), 3u);
  // The start tile fills the first slot, so three picks complete the row.
  const std::string spelled = Data().levelData->startTile() + picks[0]->itemData->tile +
                              picks[1]->itemData->tile + picks[2]->itemData->tile;
  // The first three candidates may happen to spell an accepted idiom. Tapping them would then
  // solve the level and upset the counts below, so the wrong row is skipped in that case.
  if (std::ranges::count(Data().levelData->listIdiomRight, spelled) == 0) {
    for (size_t i = 0; i < 3; ++i) {
      driver.TapAt(picks[i]->node().worldPosition());
      driver.Wait(0.3);
    }
    EXPECT_TRUE(Data().levelData->isFillAll);
    EXPECT_FALSE(Data().levelData->isAllRight);
    Snap("chain_wrong_row");
  }

  for (int level = 1; level <= IdiomChainConstVal::MAX_LEVEL; ++level) {
    // Kept before solving, since levelData describes the next level afterwards. The last level has
    // no successor, which is why the comparison below leaves it out.
    const std::string start = Data().levelData->startTile();
    ASSERT_TRUE(playtest::SolveChain(driver)) << "level " << level;
    if (level == 1) Snap("chain_right_row");
    if (level == 3) Snap("chain_third_level");
    EXPECT_EQ(Text("labelLevel"), fmt::format("{} / 8", level));
    EXPECT_EQ(Scroll().piecesShown(), level) << "one piece a level, the last as well";
    if (level < IdiomChainConstVal::MAX_LEVEL)
      EXPECT_NE(Data().levelData->startTile(), start) << "the chain moved on";
  }
  TakeReward("chain_reward");
  ASSERT_TRUE(driver.WaitFor([] { return Window() && Window()->page() != S::InGame && Ready(); }, 10));
  EXPECT_EQ(Text("labelLevel"), "0 / 8");
  // The start spent one play: with 2 before it, one remains and the start page returns; with 1,
  // the day is over.
  EXPECT_EQ(Window()->page(), plays > 1 ? S::GameHome : S::EndAll);
  EXPECT_EQ(ChipData::Instance().getChipCntByIdx(chip), owned + 1) << "the chip was granted";
  EXPECT_EQ(::test::TrackedEvents(dataFolder.path(), "long_start").size(), 1u);
  const std::vector<nlohmann::json> ends = ::test::TrackedEvents(dataFolder.path(), "long_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["success"], true);
  const Json after = ServerRecord();
  // The defaults differ on purpose: a missing value afterwards reads as -1, which cannot equal 0 +
  // 20, so a lost answer does not pass as a payment.
  EXPECT_EQ(after.value("diamond", -1), before.value("diamond", 0) + 20) << "paid once, by the server";
  // Only a lower bound, so energy gained in some other way during the run does not fail the test.
  EXPECT_GE(after.value("energy", -1), before.value("energy", 0) + 2);
  EXPECT_EQ(PlayerData::Instance().diamond, after.value("diamond", -1))
      << "the device shows what the server holds";

  driver.Tap("btnQuit");
  ASSERT_TRUE(driver.WaitFor([] { return !Window(); }, 5));
  EXPECT_TRUE(driver.WaitFor(::test::HomeIsUp, 5));
}

// One long session whose parts depend on their order: each takes over the plays, page and videos
// left by the one before.
TEST_F(ChainFlow, HintsTimeOverAContinueByVideoARestartQuittingAndTheEndOfTheDay) {
  Launch();
  OpenChain();
  StartRun();

  // The first hint hides every candidate that the first accepted idiom does not need; the second places one.
  driver.Tap("btnTip");
  ASSERT_TRUE(driver.WaitFor(Ready, 30));
  driver.Wait(0.5);
  // The first slot already holds the start tile, so an idiom needs one candidate for each of the
  // other slots.
  EXPECT_EQ(VisibleCandidates(), IdiomChainConstVal::SLOT_COUNT - 1);
  driver.Tap("btnTip");
  ASSERT_TRUE(driver.WaitFor(Ready, 30));
  driver.Wait(0.5);
  Snap("chain_hint");
  // Slot 0 belongs to the start tile, which makes slot 1 the first one open to an answer.
  EXPECT_TRUE(Data().levelData->slot(1).isTipSet) << "the hint filled the selected slot";
  EXPECT_EQ(::test::TrackedEvents(dataFolder.path(), "use_tip").size(), 2u) << "each press of the hint";

  const std::string word = Data().levelData->startTile();
  WaitOutTheClock();
  Snap("chain_time_over");
  const std::vector<nlohmann::json> timeOver = ::test::TrackedEvents(dataFolder.path(), "long_end");
  ASSERT_EQ(timeOver.size(), 1u);
  EXPECT_EQ(timeOver[0]["progress"], 0) << "no level reached yet";
  // Cut by character through UTF-32: a Chinese character takes several bytes in UTF-8, and a
  // byte-wise cut would split it.
  EXPECT_EQ(timeOver[0]["word"], ToUtf8(ToUtf32(word).substr(0, 1))) << "the first character of the chain";
  EXPECT_EQ(Text("labelLevelCount"), "8");
  EXPECT_TRUE(driver.Sees(fmt::format("今日还有 {} 次挑战机会", Data().timesLeft)));
  driver.Tap("btnContinue");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("演示广告"); }, 5));
  ASSERT_TRUE(driver.WaitFor([] { return !Up("groupTimeOver") && Ready(); }, 60));
  // The first second may already have passed when input returns, so both 239 and 240 are accepted.
  EXPECT_TRUE(driver.Sees(fmt::format("{}秒", kRunSeconds - 1)) ||
              driver.Sees(fmt::format("{}秒", kRunSeconds)))
      << "the whole countdown again";

  // Read after the continue, so the difference checked below belongs to the restart alone.
  const int plays = Data().timesLeft;
  WaitOutTheClock();
  ASSERT_GT(plays, 0);
  EXPECT_EQ(Text("labelTime"), "0秒");
  // Two taps on "再来一次" while the server is asked: one new play.
  auto& again = Find("groupTimeOver").FindDescendant("btnConfirm")->Require<OnlyOneClickButton>();
  // Raised on the event itself with no frame in between, so the second click comes before the game
  // has moved on from the first.
  again.onClick.Raise();
  again.onClick.Raise();
  ASSERT_TRUE(driver.WaitFor([plays] { return Data().timesLeft == plays - 1; }, 10));
  driver.Frames(2);
  EXPECT_TRUE(IdiomChainGame::IsPerforming()) << "the board slides in again";
  EXPECT_EQ(Text("labelTime"), fmt::format("{}秒", kRunSeconds)) << "not the time-out's 0";
  ASSERT_TRUE(driver.WaitFor([] { return !Up("groupTimeOver") && Ready(); }, 10));
  driver.Wait(1);
  // Checked again after a pause: a second request would by now have brought the count to plays -
  // 2.
  EXPECT_EQ(Data().timesLeft, plays - 1) << "a restart asks for one new play";
  EXPECT_EQ(Data().curLevel, 0);

  // The quit confirmation: going on only closes it; quitting ends the run without a request.
  driver.Tap("btnReturn");
  ASSERT_TRUE(driver.WaitFor([] { return Up("groupQuit") && Input::Instance().enabled; }, 5));
  driver.Wait(0.5);
  Snap("chain_quit");
  driver.Tap("继续挑战");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("groupQuit"); }, 5));
  EXPECT_EQ(Window()->page(), S::InGame);
  QuitRun();
  EXPECT_EQ(Data().timesLeft, plays - 1) << "quitting sends nothing";

  // The day's plays used up: the closed page sells one more for a video, under the scroll that the last run
  // closed.
  UseUpTheDay();
  driver.Wait(1);
  Snap("chain_end_of_day");
  EXPECT_TRUE(driver.Sees("休息一下"));
  EXPECT_TRUE(Up("groupPicture"));
  EXPECT_FLOAT_EQ(Scroll().imgPaper->fillAmount, IdiomChainGroupPicture::kPaperClosed);
  EXPECT_FLOAT_EQ(Scroll().imgPen->color.a, 1) << "the closing ran to its end";
  EXPECT_EQ(IdiomChainLayer::GetLeftAdTime(), 3);
  driver.Tap("btnAgain");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("演示广告"); }, 5));
  ASSERT_TRUE(driver.WaitFor([] { return OnPage(S::InGame); }, 30)) << "a bought play starts at once";
  EXPECT_EQ(IdiomChainLayer::GetLeftAdTime(), 2);
  // The video adds one play and the start takes it: 0 + 1 - 1 = 0.
  EXPECT_EQ(Data().timesLeft, 0) << "the bought play was spent on the run";

  // Without plays the offer's other way only leaves the run.
  WaitOutTheClock();
  EXPECT_EQ(Find("groupTimeOver").FindDescendant("labelBtnQuit")->Require<TextEx>().text(), "好的");
  driver.Tap("btnConfirm");
  ASSERT_TRUE(driver.WaitFor([] { return OnPage(S::EndAll); }, 10));
  EXPECT_TRUE(Up("btnAgain")) << "two more plays can be bought today";
}

TEST_F(ChainFlow, ThePlayerBelowTheStartLevelMeetsTheLockedPageFromTheBoard) {
  Launch(45);
  // Opens the mode through the notice board's link instead of the mode menu that OpenChain uses.
  NotifyLinks::Instance().showIdiomChain();
  ASSERT_TRUE(driver.WaitFor([] { return OnPage(S::Locked); }, 10));
  driver.Wait(1);
  Snap("chain_locked");
  // The angle brackets tie the match to a whole number between markup tags, so 145 or 450 would
  // not pass.
  EXPECT_NE(Find("labelClose").Require<TextEx>().text().find(">45<"), std::string::npos);
  EXPECT_FALSE(Up("btnAgain"));
  driver.Tap("btnQuit");
  ASSERT_TRUE(driver.WaitFor([] { return !Window(); }, 5));
}

// Two starts while the first is still on its way spend one play.
TEST_F(ChainFlow, ASecondStartDuringASlowStartIsIgnored) {
  Launch();
  OpenChain();
  const int plays = Data().timesLeft;
  Find("btnStartGame").Require<OnlyOneClickButton>().onClick.Raise();
  Find("btnStartGame").Require<OnlyOneClickButton>().onClick.Raise();
  ASSERT_TRUE(driver.WaitFor([] { return OnPage(S::InGame); }, 10));
  // Gives a second start time to show itself as plays - 2 before the count is read.
  driver.Wait(1);
  EXPECT_EQ(Data().timesLeft, plays - 1);
}

// The window is left by its back button, or the game is closed, while something is on its way: nothing is
// left behind that fails later, and the mode opens again as new.
class ChainLeaving : public ChainFlow, public ::testing::WithParamInterface<const char*> {
 protected:
  // Raises the click directly, so it does not depend on a tap getting through at that moment. The
  // window must still be open.
  static void Leave() { Window()->btnQuit->onClick.Raise(); }

  // The last pick of the level in play.
  static void FillTheRow() {
    // Places the first accepted idiom character by character, from index 1 because the start tile
    // is already there. It drives no frames, so the caller gets control back before the game has
    // played out its reaction.
    IdiomChainLevelData& level = *Data().levelData;
    for (int index = 1; index < IdiomChainConstVal::SLOT_COUNT; ++index) {
      const std::string tile =
          engine::ToUtf8(engine::ToUtf32(level.listIdiomRight[0])[static_cast<size_t>(index)]);
      for (const auto& candidate : level.answerItems) {
        // A candidate already placed in a slot is passed over. For an idiom like ABCB, index 1
        // takes one B and index 3 has to find the other.
        if (candidate->tile == tile && !candidate->questionItemData()) {
          IdiomChainGame::Instance()->Answer(*candidate, false);
          break;
        }
      }
    }
  }
};

TEST_P(ChainLeaving, AtAnyMomentIsClean) {
  const std::string moment = GetParam();
  Launch();
  OpenChain();
  // Stays empty for moments that make no promise about the page found on the next visit.
  std::optional<S> pageAfter;
  if (moment == "entrance") {
    driver.Tap("btnQuit");
    for (int again = 0; again < 2; ++again) {
      ASSERT_TRUE(driver.WaitFor([] { return Up("MenuPanel") && Input::Instance().enabled; }, 5));
      driver.Tap("idiom");
      ASSERT_TRUE(driver.WaitFor([] { return Window() != nullptr; }, 5));
      driver.Frames(3);
      // Waits for input only and not for Ready, so the back button is pressed even if the entrance
      // is still performing.
      ASSERT_TRUE(driver.WaitFor([] { return Input::Instance().enabled; }, 5));
      driver.Tap("btnQuit");
      ASSERT_TRUE(driver.WaitFor([] { return !Window(); }, 5));
    }
  } else if (moment == "start") {
    Find("btnStartGame").Require<OnlyOneClickButton>().onClick.Raise();
    Leave();
  } else if (moment == "level change" || moment == "reward" || moment == "closing the game") {
    StartRun();
    // For the reward, seven levels are solved and FillTheRow completes the eighth. For the other
    // moments the loop does not run, and the row completed is that of level 1.
    const int levels = moment == "reward" ? IdiomChainConstVal::MAX_LEVEL : 1;
    for (int level = 1; level < levels; ++level) ASSERT_TRUE(playtest::SolveChain(driver));
    FillTheRow();
    if (moment == "reward") ASSERT_TRUE(driver.WaitFor([] { return Up("ItemReceiveLayer"); }, 20));
    // Lets the game begin what the last pick or the popup set off, so the exit falls in the middle
    // of it.
    driver.Frames(2);
    if (moment == "closing the game") {
      app.reset();
    } else {
      Leave();
    }
    // The reward and the chip outlive the window.
    if (moment == "reward") TakeReward();
  } else if (moment == "video") {
    StartRun();
    WaitOutTheClock();
    driver.Tap("btnContinue");
    ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("演示广告"); }, 5));
    Leave();
    // The video outlasts the window, so its end is awaited here, where a late callback would find
    // the window gone.
    ASSERT_TRUE(driver.WaitFor([this] { return !driver.Sees("演示广告"); }, 60));
  } else {
    // A play bought on the closed page: the report of the video, the scroll opening, the start after it.
    UseUpTheDay();
    const int forVideo = IdiomChainLayer::GetLeftAdTime();
    driver.Tap("btnAgain");
    ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("演示广告"); }, 5));
    // The closed page still offers the button until the scroll opens; a hidden groupClose marks
    // the opening. Together with the engine being busy and the paper fully unrolled, these tell
    // the three buying moments apart.
    const auto buying = [] { return Window()->page() == S::EndAll && Up("btnAgain"); };
    const auto opening = [] { return Window()->page() == S::EndAll && !Up("groupClose"); };
    std::function<bool()> there;
    if (moment == "buying: the report") {
      there = [this, buying] {
        return buying() && !driver.Sees("演示广告") && engine::Engine::Instance().busy();
      };
    } else if (moment == "buying: the scroll") {
      there = opening;
    } else {
      there = [opening] {
        return opening() && Scroll().imgPaper->fillAmount >= 1.f && engine::Engine::Instance().busy();
      };
    }
    ASSERT_TRUE(driver.WaitFor(there, 60)) << moment;
    Leave();
    // The short limit means the window has to go without waiting for the pending work; the pause
    // after it lets that work finish before the videos are counted.
    EXPECT_TRUE(driver.WaitFor([] { return !Window(); }, 1));
    driver.Wait(3);
    EXPECT_EQ(IdiomChainLayer::GetLeftAdTime(), forVideo - 1) << "the watched video bought its play";
    // The start, once sent, spends the bought play; before it the play waits for the next visit.
    pageAfter = moment == "buying: the start" ? S::EndAll : S::GameHome;
  }
  // The app is empty only after "closing the game", which needs a new launch on the same data. In
  // the other cases the pause gives leftovers of the closed window time to surface.
  if (app) {
    driver.Wait(3);
  } else {
    Launch();
  }
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 10));
  OpenChain();
  // The Default page is excluded because the window can exist before it has settled on a page.
  EXPECT_TRUE(driver.WaitFor([] { return Window() && Window()->page() != S::Default && Ready(); }, 10));
  EXPECT_FALSE(Up("groupGame")) << "a new visit begins outside a run";
  if (pageAfter) EXPECT_EQ(Window()->page(), *pageAfter);
}

// The test body compares these names as text, so they must match its branches exactly; a name it
// does not know would fall into the buying branch.
INSTANTIATE_TEST_SUITE_P(Moments, ChainLeaving,
                         ::testing::Values("entrance", "start", "level change", "reward", "video",
                                           "closing the game", "buying: the report", "buying: the scroll",
                                           "buying: the start"));

}  // namespace
}  // namespace game
