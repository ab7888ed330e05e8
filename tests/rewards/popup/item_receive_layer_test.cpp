/*
 * Drives the reward popup from Show to its last callback and checks what the player sees, owns and
 * reports on the way. Entries wait in a queue behind a single window. The normal button takes the
 * current entry and moves on, while the double button first plays a video that pays an extra. Once
 * the queue is empty the window closes, the player's key info is pulled from the server and the
 * callback runs, so several tests compare the order of the answered requests.
 */
#include "rewards/popup/item_receive_layer.h"

#include "data/progress/progress_test.h"
#include "engine/ui/selectable.h"
#include "rewards/collection/chips/chip_data.h"
#include "rewards/popup/item_receive_fixture.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/screen/logic_screen.h"

namespace game {
namespace {

using enum ItemType;

constexpr char kNormalText[] = "groupAll/groupBtn/btnNormal/Text";

class ItemReceiveLayerTest : public test::ItemReceiveTest {
 protected:
  static bool Clickable(const std::string& button) {
    return popup()->node().FindDescendant(button)->Require<OnlyOneClickButton>().interactable();
  }
  // Counts the windows in the tree instead of asking instance(), which could not reveal a second
  // one.
  static int Popups() { return static_cast<int>(root().GetAllInChildren<ItemReceiveLayer>().size()); }
};

TEST_F(ItemReceiveLayerTest, TwoShowsOpenOneWindowThatShowsEveryKindInTurnAndEndsWithTheKeyInfoPull) {
  int firstDone = 0, secondDone = 0;
  // Holds how many requests had been answered when the callback ran, so the request just before
  // that position is the last one the callback had waited for.
  size_t answeredAtCallback = 0;
  ItemReceiveLayer::Show({Entry(Tip, 5), Entry(Wife, 1), Entry(IdiomWord, 13)}, {0, 120}, [&] {
    ++firstDone;
    answeredAtCallback = answered.size();
  });
  ItemReceiveLayer::Show({Entry(Diamond, 0), Entry(Dress, 1, false, "Sky_6"), Entry(FortuneGod, 1)},
                         {0, -300}, [&] { ++secondDone; });
  EXPECT_EQ(Popups(), 1);
  EXPECT_FLOAT_EQ(popup()->node().worldPosition().y, 120) << "only the call that opens it places it";
  // The state turns false as soon as the window opens, before any frame has run, and goes back to
  // true when the window has finished.
  EXPECT_EQ(adStates, std::vector<bool>{false});

  EXPECT_EQ(Showing(), "2 5");
  EXPECT_TRUE(Shown("imgIcon") && Shown("labelCount"));
  EXPECT_FALSE(Shown("btnDouble") || Shown("btnToBeVIP") || Shown("wifeName"));
  EXPECT_EQ(Text("labelCount"), "x5");
  Snap("popup_tip");
  driver.Tap("btnNormal");

  EXPECT_EQ(Showing(), "11 1");
  EXPECT_TRUE(Shown("rewardObj") && Shown("wifeName"));
  EXPECT_FALSE(Shown("imgIcon") || Shown("labelCount"));
  EXPECT_EQ(Text("name"), "罗敷");
  EXPECT_EQ(popup()->node().FindDescendant("rewardObj")->childCount(), 1) << "her figure stands in the popup";
  Snap("popup_wife");
  EXPECT_TRUE(std::ranges::find(player().wives, 1) == player().wives.end()) << "she comes with the tap";
  driver.Tap("btnNormal");

  EXPECT_EQ(Showing(), "21 13");
  EXPECT_TRUE(std::ranges::find(player().wives, 1) != player().wives.end());
  EXPECT_TRUE(Shown("wordGroup"));
  EXPECT_EQ(Text("wordLabel"), config().confStory.Value->at(1).word[2]);
  EXPECT_EQ(ChipData::Instance().getChipCntByIdx(13), 1) << "a chip is granted as it is shown";
  Snap("popup_chip");
  driver.Tap("btnNormal");
  EXPECT_EQ(ChipData::Instance().getChipCntByIdx(13), 1) << "and the tap adds nothing";

  EXPECT_EQ(Showing(), "41 1") << "an empty ingot entry is skipped";
  EXPECT_TRUE(Shown("imgIcon") && Shown("labelViceTitle"));
  EXPECT_EQ(popup()->node().FindDescendant("imgIcon")->size(), Vec2(160, 160));
  Snap("popup_dress");
  driver.Tap("btnNormal");

  EXPECT_EQ(Showing(), "1000 1");
  EXPECT_EQ(Text("name"), "招财童子");
  EXPECT_EQ(Text(kNormalText), "回 府");
  EXPECT_EQ(popup()->node().FindDescendant("rewardObj")->childCount(), 1)
      << "the wife has gone with her entry";
  Snap("popup_fortune_god");
  driver.Tap("回 府");

  EXPECT_EQ(Showing(), "none");
  EXPECT_EQ(Popups(), 0);
  Settle();
  EXPECT_EQ(firstDone, 1);
  EXPECT_EQ(secondDone, 0) << "a callback given to an open popup is dropped";
  ASSERT_GT(answeredAtCallback, 0u);
  EXPECT_EQ(answered[answeredAtCallback - 1], kKeyInfo) << "the callback follows the pull";
  // Both calls share one window, so their six entries end in a single pull.
  EXPECT_EQ(std::ranges::count(answered, kKeyInfo), 1);
  EXPECT_EQ(adStates, (std::vector<bool>{false, true}));
}

TEST_F(ItemReceiveLayerTest, MovedTowardsItsSourceThePopupStillKeepsItsTitleAndButtonsOnTheScreen) {
  // The fortune god's avatar sits at the top of the home: a popup opened there once lost its title.
  const float half = static_cast<float>(LogicScreen::height()) * 0.5f;
  // The offsets go from one that fits, through the top and bottom edges, to one two full screen
  // heights above the centre.
  for (const float from : {120.f, half, -half, 4 * half}) {
    SCOPED_TRACE(from);
    ItemReceiveLayer::Show(Entry(FortuneGod, 1), {0, from});
    driver.Wait(1);
    ASSERT_NE(popup(), nullptr);
    if (from == 120.f) EXPECT_FLOAT_EQ(popup()->node().worldPosition().y, 120) << "a near source is kept";
    for (const char* part : {"groupTitle", "btnNormal"}) {
      // World positions are measured from the middle of the screen, so the visible range runs from
      // -half to half.
      const Rect bounds = popup()->node().FindDescendant(part)->worldBounds();
      EXPECT_LE(bounds.max.y, half) << part;
      EXPECT_GE(bounds.min.y, -half) << part;
    }
    driver.Tap("btnNormal");
    ASSERT_EQ(popup(), nullptr);
  }
}

TEST_F(ItemReceiveLayerTest, EveryIconIsSizedForItsKindWhateverCameBefore) {
  // The layout starts on the tip's own picture, and the same kind may come twice in a row.
  ItemReceiveLayer::Show(
      {Entry(Tip, 5), Entry(Tip, 3), Entry(Energy, 2), Entry(Dress, 1, false, "Sky_6"), Entry(Tip, 1)}, {});
  struct Expected {
    const char* showing;
    float scale;
  };
  // Taken from the first tip and compared with the later ones. The last tip follows a dress, which
  // sets its own icon size, so a size left behind by that entry would be caught here.
  std::optional<Vec2> tipSize;
  for (const Expected& expected : {Expected{"2 5", 1.5f}, Expected{"2 3", 1.5f}, Expected{"1 2", 1.8f},
                                   Expected{"41 1", 1}, Expected{"2 1", 1.5f}}) {
    SCOPED_TRACE(expected.showing);
    ASSERT_EQ(Showing(), expected.showing);
    driver.Wait(0.2);
    const Node& icon = *popup()->node().FindDescendant("imgIcon");
    EXPECT_EQ(icon.scale, Vec2(expected.scale, expected.scale));
    // The string starts with the number of the kind, and the tip is the only kind in this list
    // whose number starts with 2.
    if (expected.showing[0] == '2') {
      if (!tipSize) tipSize = icon.size();
      EXPECT_EQ(icon.size(), *tipSize) << "a tip has the size of its picture";
    }
    driver.Tap("btnNormal");
  }
  EXPECT_EQ(Showing(), "none");
}

TEST_F(ItemReceiveLayerTest, ADoubleGrantsOnceMoreForAPlayerAndThreeTimesMoreForAMember) {
  conf().openMemberIAP = "true";
  for (const bool member : {false, true}) {
    SCOPED_TRACE(member ? "member" : "player");
    player().isForeverMember = member;
    player().tipCnt = 5;
    // The search below finds the first match, so requests left from the player's round would
    // otherwise be taken for the member's.
    answered.clear();
    ItemReceiveLayer::Show(Entry(Tip, 5, /*showDouble=*/true), {});
    EXPECT_EQ(Showing(), "2 5");
    EXPECT_EQ(Text("groupAll/groupBtn/btnDouble/Text"), member ? "翻倍x4" : "翻倍x2");
    EXPECT_EQ(Shown("btnToBeVIP"), !member);
    EXPECT_EQ(popup()->node().FindDescendant("btnNormal")->anchoredPosition, Vec2(-130, 0));
    Snap(member ? "popup_double_member" : "popup_double");
    driver.Tap("btnDouble");
    ASSERT_TRUE(WatchCard());
    EXPECT_EQ(Showing(), "none");
    Settle();
    // The popup adds only the extra and treats the entry's own 5 as already counted. A player goes
    // from 5 to 10 with an extra of 5, a member from 5 to 20 with an extra of 15.
    EXPECT_EQ(player().tipCnt, member ? 20 : 10);
    const auto report = std::ranges::find(answered, kBonus);
    ASSERT_NE(report, answered.end());
    EXPECT_LT(report - answered.begin(), std::ranges::find(answered, kKeyInfo) - answered.begin())
        << "the server hears of the grant before the pull reads it back";
  }
  // The server's list is not cleared between the rounds, so it holds one report from each. The
  // number reported is the extra, not the new total.
  EXPECT_THAT(Reports(), testing::ElementsAre("tipCnt=5 False", "tipCnt=15 False"));
}

// A video belongs to the entry it was started for, not to the one on screen when it ends. The tips
// go from 5 to 10, while the diamonds stay at 7 although their entry is showing by then. The first
// video is closed early and pays nothing, which is why one report is expected from two started
// videos.
TEST_F(ItemReceiveLayerTest, AVideoPaysTheEntryThatStartedItOnceEvenWhenThePlayerHasMovedOn) {
  player().tipCnt = 5;
  player().diamond = 7;
  ItemReceiveLayer::Show({Entry(Tip, 5, true), Entry(Diamond, 7, true)}, {});
  EXPECT_EQ(Showing(), "2 5");

  driver.Tap("btnDouble");
  ASSERT_TRUE(driver.WaitFor([this] { return CardUp(); }, 5));
  driver.Tap("提前关闭");
  EXPECT_EQ(Showing(), "2 5") << "a video closed early leaves the entry as it was";
  EXPECT_TRUE(Clickable("btnNormal") && Clickable("btnDouble"));

  driver.Tap("btnDouble");
  ASSERT_TRUE(driver.WaitFor([this] { return CardUp(); }, 5));
  // Both buttons stay live during the video; on a phone the ad may be slow to cover them.
  popup()->OnBtnDoubleClick();
  popup()->OnBtnNormalClick();
  // The window may have no current entry while it moves from one to the next, so the pointer is
  // tested before the kind is read.
  ASSERT_TRUE(driver.WaitFor(
      [] { return popup() && popup()->currentReward() && popup()->currentReward()->node.type == Diamond; },
      10));
  ASSERT_TRUE(driver.WaitFor([this] { return !CardUp(); }, 30));
  EXPECT_EQ(Showing(), "31 7") << "the next entry stays on screen";
  EXPECT_TRUE(Clickable("btnNormal") && Clickable("btnDouble"));
  Settle();
  EXPECT_EQ(player().tipCnt, 10);
  EXPECT_EQ(player().diamond, 7);
  EXPECT_THAT(Reports(), testing::ElementsAre("tipCnt=5 False"));
  driver.Tap("btnNormal");
  EXPECT_EQ(Showing(), "none");
}

TEST_F(ItemReceiveLayerTest, TakingTheLastEntryWhileItsVideoPlaysHoldsThePullAndTheCallbackForItsPay) {
  player().tipCnt = 5;
  // Zero also means that the callback has not run yet. That works because the player starts with 5
  // tips, so a real reading cannot be zero.
  int tipsAtCallback = 0;
  ItemReceiveLayer::Show(Entry(Tip, 5, true), {}, [&] { tipsAtCallback = player().tipCnt; });
  EXPECT_EQ(Showing(), "2 5");
  driver.Tap("btnDouble");
  ASSERT_TRUE(driver.WaitFor([this] { return CardUp(); }, 5));
  popup()->OnBtnNormalClick();
  ASSERT_TRUE(driver.WaitFor([] { return !popup(); }, 5));
  // Gives a pull that was sent too early the time to be answered, so that the count of zero below
  // proves something. The window itself has already gone at this point; only its finish is held
  // back.
  driver.Wait(1);
  EXPECT_EQ(std::ranges::count(answered, kKeyInfo), 0) << "no pull while the video plays";
  ASSERT_TRUE(driver.WaitFor([this] { return !CardUp(); }, 30));
  ASSERT_TRUE(driver.WaitFor([&] { return tipsAtCallback != 0; }, 10));
  Settle();
  // The callback must already see the paid amount, 5 owned and 5 extra. A pull made before the
  // grant would read back the player's data without it.
  EXPECT_EQ(tipsAtCallback, 10);
  EXPECT_EQ(player().tipCnt, 10);
  EXPECT_THAT(Reports(), testing::ElementsAre("tipCnt=5 False"));
}

TEST_F(ItemReceiveLayerTest, EntriesThatNameNothingWeKnowAreSkippedAndAnEmptyQueueStillFinishes) {
  int done = 0;
  // The type is written out because Show also takes a single entry, and empty braces could stand
  // for either.
  ItemReceiveLayer::Show(std::vector<ItemReceiveData>{}, {}, [&] { ++done; });
  EXPECT_EQ(Showing(), "none");
  Settle();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(adStates, (std::vector<bool>{false, true}));

  // Five entries have to be passed over without a tap before the energy of 3 appears. The first
  // four fail when their look is worked out, and the energy of 0 is dropped as an empty count.
  ItemReceiveLayer::Show({Entry(Wife, 9999), Entry(IdiomWord, 9991), Entry(IdiomWordRandom, 10),
                          Entry(Dress, 1, true, "Sky_99"), Entry(Energy, 0), Entry(Energy, 3, true)},
                         {}, [&] { ++done; });
  EXPECT_EQ(Showing(), "1 3");
  EXPECT_TRUE(Logged("skips the wife 9999") && Logged("skips the chip 9991") && Logged("\"Sky_99\""));
  // A chip is granted as it is shown, so a skipped one must be turned away before that step or the
  // player would own a chip that does not exist.
  EXPECT_EQ(ChipData::Instance().getChipCntByIdx(9991), 0);
  driver.Tap("btnNormal");
  EXPECT_EQ(Showing(), "none");
  Settle();
  EXPECT_EQ(done, 2);
}

TEST_F(ItemReceiveLayerTest, ThePopupMayBeDestroyedAtAnyPointWhileItsWorkGoesOnWithoutIt) {
  player().tipCnt = 5;
  // While her figure loads.
  ItemReceiveLayer::Show({Entry(Wife, 2), Entry(Tip, 5, true)}, {});
  // Destroying the window leaves the queue as it is. The wife has already been taken out and does
  // not return, while the tip still waits, so the next Show can be given no entries and still open
  // on it.
  popup()->node().Destroy();
  driver.Wait(1);
  EXPECT_EQ(Popups(), 0);
  EXPECT_EQ(popup(), nullptr);

  // While a video plays: the video still pays.
  ItemReceiveLayer::Show(std::vector<ItemReceiveData>{}, {});
  EXPECT_EQ(Showing(), "2 5") << "a new window goes on with the queue";
  driver.Tap("btnDouble");
  ASSERT_TRUE(driver.WaitFor([this] { return CardUp(); }, 5));
  popup()->node().Destroy();
  ASSERT_TRUE(driver.WaitFor([this] { return !CardUp(); }, 30));
  Settle();
  // The extra of 5 arrives although the window that started the video is gone, so the pay must not
  // depend on the popup being alive.
  EXPECT_EQ(player().tipCnt, 10);
  EXPECT_EQ(Popups(), 0);

  // While the last entry closes, and while the pull is on its way.
  int done = 0;
  ItemReceiveLayer::Show(Entry(Tip, 1), {}, [&] { ++done; });
  EXPECT_EQ(Showing(), "2 1");
  popup()->OnBtnNormalClick();
  // One frame lets the closing begin without letting it end, so the window is destroyed in the
  // middle of it. The check that follows makes sure it is still there.
  driver.Frames(1);
  ASSERT_NE(popup(), nullptr);
  popup()->node().Destroy();
  Settle();
  EXPECT_EQ(Popups(), 0);
  // Adding 10 tells the two callbacks apart: a total of 1 would mean only the destroyed window
  // called back, and 11 that both did.
  ItemReceiveLayer::Show(Entry(Tip, 2), {}, [&] { done += 10; });
  EXPECT_EQ(Showing(), "2 2");
  driver.Tap("btnNormal");
  EXPECT_EQ(Showing(), "none");
  Settle();
  EXPECT_EQ(done, 10) << "only the window that finished its queue calls back";
}

}  // namespace
}  // namespace game
