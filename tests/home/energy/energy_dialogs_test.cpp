/*
 * Opens the get-energy dialog and the reminder notice, closes each in its different ways and
 * counts the windows left. A fake reminder service records whether the notice started reminders;
 * the test shares ownership of it, so its count outlives the restart in the middle.
 */
#include "energy_fixture.h"
#include "home/energy/open_energy_notice_layer.h"
#include "platform_bridge/notify/local_notification.h"

namespace game {
namespace {

struct Reminders : ReminderService {
  void Init() override { ++inits; }
  int inits = 0;
};

using EnergyDialogs = EnergyScreenTest;

TEST_F(EnergyDialogs, TheGetEnergyDialogClosesByItsCloseButtonAndByOk) {
  player().energy = 0;
  OpenBar();
  EXPECT_TRUE(driver.Sees("体力不足"));
  driver.Tap("btnClose");
  driver.Frames();
  EXPECT_EQ(OpenWindows(), 0);

  OpenBar();
  driver.Tap("知道了");
  driver.Frames();
  EXPECT_EQ(OpenWindows(), 0);
}

TEST_F(EnergyDialogs, TheReminderNoticeCountsAsShownOnceItOpensAndTurnsRemindersOn) {
  const auto reminders = std::make_shared<Reminders>();
  LocalNotification::Install(reminders);
  EXPECT_TRUE(OpenEnergyNoticeLayer::NeedOpenEnergyNotice());
  OpenEnergyNoticeLayer::Show();
  EXPECT_FALSE(OpenEnergyNoticeLayer::NeedOpenEnergyNotice()) << "written before the window is up";
  driver.Wait(0.5);
  Snap("energy_notice");
  driver.Tap("btnClose");
  driver.Frames();
  EXPECT_EQ(OpenWindows(), 0);
  // Closing the notice without agreeing leaves reminders off, so the 1 after the restart comes
  // from the button alone.
  EXPECT_EQ(reminders->inits, 0);

  StartGame();
  // Cleared again so that the restarted game, too, comes up with no first screen.
  StartUpLinks::Instance().showHome = nullptr;
  StartUpLinks::Instance().showFirstLevel = nullptr;
  driver.Wait(1);
  EXPECT_FALSE(OpenEnergyNoticeLayer::NeedOpenEnergyNotice()) << "kept over a restart";
  LocalNotification::Install(reminders);
  OpenEnergyNoticeLayer::Show();
  driver.Wait(0.5);
  driver.Tap("开启提醒");
  driver.Frames();
  EXPECT_EQ(reminders->inits, 1);
  EXPECT_EQ(OpenWindows(), 0);

  OpenEnergyNoticeLayer::Show();
  driver.Wait(0.5);
  OpenEnergyNoticeLayer::Hide();
  driver.Frames();
  EXPECT_EQ(OpenWindows(), 0);
  OpenEnergyNoticeLayer::Hide();  // None open: nothing to do.
}

}  // namespace
}  // namespace game
