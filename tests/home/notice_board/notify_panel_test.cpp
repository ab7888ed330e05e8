/*
 * Checks when the notice board opens over the home screen and what it does once it is up. The
 * board has to pass several gates: the shown flag of this run, the stamp of the day in the
 * preferences, the player's level, the board's id and picture, and no visible window over the
 * home. Show returns true once a board is on its way, even if its download then fails. The tests
 * work by changing the shared online configuration, NotifyPanel's statics and the preferences, and
 * NextRun resets the last two so that the board is due again.
 */
#include "home/notice_board/notify_panel.h"

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "engine/engine.h"
#include "framework/time/time_util.h"
#include "framework/windows/ui_manager.h"
#include "home/energy/open_energy_notice_layer.h"
#include "home/home_fixture.h"
#include "rewards/popup/item_receive_layer.h"
#include "sandbox/game_server.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game::test {
namespace {

// The board as the game's own server tunes it: board 1, from level 12, once a day, leading to the shop.
class NoticeBoardTest : public HomeTest {
 protected:
  static ConfNotify& board() { return ConfigMgr::Instance().GetOnlineConf().board; }
  static Preferences& prefs() { return Engine::Instance().preferences(); }
  static bool BoardUp() { return root().FindDescendant("NotifyPanel") != nullptr; }
  // Counts by name among the direct children, which reveals a duplicate that BoardUp, satisfied by
  // one, would miss.
  static int Boards() {
    int count = 0;
    for (const Node& window : Find("gameUI").children()) count += window.name == "NotifyPanel";
    return count;
  }
  // A new run of the game on another day, as far as the board can tell.
  static void NextRun(bool keepPicture) {
    // Assigning a fresh value resets the other statics, and the old texture is read before it is
    // overwritten. The stamp then goes back 2 * 86400 = 172800 seconds, so it falls on another day
    // at any hour.
    NotifyPanel::statics() = {.texture = keepPicture ? NotifyPanel::statics().texture : nullptr};
    prefs().SetString(NotifyPanel::GetNotifyId(1), std::to_string(TimeUtil::ServerTime() - 2 * 86400));
  }
};

TEST_F(NoticeBoardTest, TheBoardGreetsOnceADayAndItsPictureLeadsToTheShop) {
  EXPECT_TRUE(NotifyPanel::statics().isShowed) << "the home screen's first refresh showed it";
  ASSERT_NE(NotifyPanel::statics().texture, nullptr) << "its picture came from the server";
  const std::string stamp = prefs().GetString(NotifyPanel::GetNotifyId(1));
  EXPECT_TRUE(TimeUtil::IsToday(std::stoll(stamp)));

  Refresh();
  EXPECT_TRUE(Logged("notifypanel:已经展示了"));
  // Clearing the flag of this run uncovers the next gate, the stamp in the preferences; the two
  // log texts tell which one refused.
  NotifyPanel::statics().isShowed = false;
  Refresh();
  EXPECT_TRUE(Logged("notifypanel:今天已经展示了"));
  EXPECT_FALSE(BoardUp());

  NextRun(/*keepPicture=*/true);
  Refresh();
  ASSERT_TRUE(BoardUp());
  Snap("notice_board");
  EXPECT_TRUE(driver.Sees("倒计时：")) << "the countdown to the board's end";
  EXPECT_THAT(Find("labelTimeLeft").Require<TextEx>().text(),
              testing::MatchesRegex("倒计时：[0-9]{2}天[0-9]{2}小时[0-9]{2}分"));
  driver.TapAt(Find("imgContent").worldPosition());
  EXPECT_TRUE(driver.WaitFor([] { return root().FindDescendant("ShopPanel") != nullptr; }, 3));
  EXPECT_FALSE(BoardUp());
}

TEST_F(NoticeBoardTest, TwoRefreshesDuringTheDownloadOpenOneBoard) {
  NextRun(/*keepPicture=*/false);
  // Without a kept picture the board must wait for its download, which leaves room for the second
  // call. Both report true, yet one window results.
  EXPECT_TRUE(NotifyPanel::Show());
  EXPECT_TRUE(NotifyPanel::Show()) << "the board is still on its way";
  driver.Wait(2);
  EXPECT_EQ(Boards(), 1);
}

TEST_F(NoticeBoardTest, NoBoardBelowItsLevelWithoutAPictureOrUnderAnotherWindowButOverAHiddenOne) {
  NextRun(/*keepPicture=*/true);
  // Equal levels are refused, so the player must be above the board's. One lower opens this gate,
  // and the refusals that follow then come from the id, the picture and the covering window.
  board().level = player().level;
  EXPECT_FALSE(NotifyPanel::Show());
  EXPECT_TRUE(Logged("notifypanel:等级"));
  board().level = player().level - 1;
  board().bid = -1;
  EXPECT_FALSE(NotifyPanel::Show());
  board().bid = 1;
  const std::string img = std::exchange(board().img, "");
  EXPECT_FALSE(NotifyPanel::Show());
  board().img = img;
  UIManager::ShowUI("Common/GrayBg");
  driver.Wait(0.5);
  EXPECT_FALSE(NotifyPanel::Show());
  EXPECT_TRUE(Logged("notifypanel:home不在最顶层"));
  driver.Wait(1);
  EXPECT_FALSE(BoardUp());

  // A window that closes by hiding, to live on for its next opening, is not in the way.
  Node& windows = Find("gameUI");
  Node& top = windows.child(windows.childCount() - 1);
  // Were Home the last child, there would be no cover to hide, and the next step would switch off
  // the home screen itself.
  ASSERT_NE(top.name, "Home");
  top.SetActive(false);
  EXPECT_TRUE(NotifyPanel::Show());
  driver.Wait(1);
  EXPECT_TRUE(BoardUp());
}

TEST_F(NoticeBoardTest, AFailedDownloadShowsNothingAndTheNextRefreshTriesAgain) {
  NextRun(/*keepPicture=*/false);
  // The longer name is built before the exchange, so `img` keeps the good one for later. True from
  // Show means here that the download has begun, not that a board will appear.
  const std::string img = std::exchange(board().img, board().img + "_gone.png");
  EXPECT_TRUE(NotifyPanel::Show());
  driver.Wait(2);
  EXPECT_TRUE(Logged("notifypanel:下载出错"));
  EXPECT_FALSE(BoardUp());
  board().img = img;
  // There is no NextRun in between: the failed try must not have used up the board's turn.
  EXPECT_TRUE(NotifyPanel::Show());
  driver.Wait(2);
  EXPECT_TRUE(BoardUp());
}

TEST_F(NoticeBoardTest, APictureWithoutAJumpIsStillAndABoardThatHasEndedClosesItself) {
  NextRun(/*keepPicture=*/true);
  board().action = 0;
  ASSERT_TRUE(NotifyPanel::Show());
  driver.Wait(1);
  EXPECT_FALSE(Find("content").Require<OnlyOneClickButton>().interactable());
  driver.TapAt(Find("imgContent").worldPosition());
  EXPECT_TRUE(BoardUp()) << "the picture does not react";
  driver.Wait(0.5);
  CloseBoard();
  EXPECT_FALSE(BoardUp());

  NextRun(/*keepPicture=*/true);
  // The time has run out before the board opens. Show still accepts it, and the board then goes
  // without CloseBoard.
  board().setTimeLeft(-1);
  ASSERT_TRUE(NotifyPanel::Show());
  driver.Wait(2);
  EXPECT_FALSE(BoardUp());
}

// After each refresh: a waiting gift, else the board, else the one-time notice on iPhones.
TEST_F(NoticeBoardTest, TheBoardGivesWayToAGiftAndTheNoticeFollowsABoardSeenToday) {
  InitMark::Instance().platform = "iOS";
  prefs().SetInt(OpenEnergyNoticeLayer::kShownKey, 0);
  NextRun(/*keepPicture=*/true);
  app->localServer()->AddGift(InitMark::Instance().userId, 2, -1, 4);
  player().hasGift = true;
  Refresh();
  EXPECT_NE(ItemReceiveLayer::instance(), nullptr) << "the gift comes first";
  EXPECT_FALSE(BoardUp());
  EXPECT_EQ(root().FindDescendant("OpenEnergyNoticeLayer"), nullptr);
  // The gift's pass must not spend the board's turn, or the board could not follow later in this
  // run.
  EXPECT_FALSE(NotifyPanel::statics().isShowed);
  driver.Tap("领 取");
  ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() == nullptr; }, 3));

  // The data the gift changed refreshes the home: now the board's turn.
  ASSERT_TRUE(driver.WaitFor(BoardUp, 3));
  CloseBoard();
  if (Node* notice = root().FindDescendant("OpenEnergyNoticeLayer")) {  // The next refresh's turn.
    driver.TapAt(notice->FindDescendant("btnClose")->worldBounds().center());
    driver.Wait(1);
  }
  // The notice may have appeared above and used up its one time, so the key is cleared to make it
  // due again for the last check.
  prefs().SetInt(OpenEnergyNoticeLayer::kShownKey, 0);

  // Unlike NextRun, this leaves today's stamp in place, so the board is refused and the notice
  // gets its turn.
  NotifyPanel::statics() = {.texture = NotifyPanel::statics().texture};  // A new run on the same day.
  Refresh();
  EXPECT_TRUE(Logged("notifypanel:今天已经展示了"));
  EXPECT_FALSE(BoardUp());
  EXPECT_TRUE(driver.WaitFor([] { return root().FindDescendant("OpenEnergyNoticeLayer") != nullptr; }, 2))
      << "the notice does not wait for a board that will not come";
}

}  // namespace
}  // namespace game::test
