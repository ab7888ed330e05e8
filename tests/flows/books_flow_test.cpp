#include "app/app.h"
#include "app/start_up.h"
#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/home.h"
#include "home/leaderboard/rank_item.h"
#include "home/leaderboard/rank_panel.h"
#include "home/rank_lists/name_panel.h"
#include "home/start_from_home.h"
#include "support/engine_test.h"
#include "ui_toolkit/images/remote_image_ui.h"

namespace game {
namespace {

constexpr int kLevel = 9;

// The real game against its own server, started as a player on level 9, one level short of a sedan draw.
// The windows open as the home screen's entries would open them; the draw itself is played from home by the
// home progress flow.
class BooksFlow : public test::PlayTest {
 protected:
  BooksFlow() { Start(); }
  void Start() {
    app.reset();
    app.emplace(AppSetup{.options = {.dataFolder = dataFolder.path(), .cashBags = false},
                         .clock = clock,
                         .storage = storage,
                         .seed = 1,
                         .headless = true,
                         .level = kLevel});
    StartUpLinks::Instance().showHome = nullptr;
    StartUpLinks::Instance().showFirstLevel = nullptr;
    driver.Wait(2);
    ASSERT_TRUE(InitMark::Instance().hasNetwork);
  }
  static PlayerData& player() { return PlayerData::Instance(); }

  std::optional<App> app;
};

TEST_F(BooksFlow, TheLeaderboardsHoldThePlayerAmongRivalsWithTheirAvatars) {
  ::test::PassOnTheServer(driver);  // The boards count the level passed on the server.
  RankPanel::Show();
  driver.Wait(3);
  Node& rows = *root().FindDescendant("content2");
  ASSERT_GT(rows.childCount(), 10);
  int own = 0;
  int withPicture = 0;
  for (const Node& row : rows.children()) {
    const RankItem& item = *row.Get<RankItem>();
    if (item.nameLabel->text() == player().name.value_or("我")) ++own;
    const Image& avatar = *item.headImg->node().Get<Image>();
    if (avatar.sprite && avatar.sprite != item.headImg->defaultIcon) ++withPicture;
  }
  EXPECT_EQ(own, 1);
  EXPECT_GT(withPicture, 5) << "the rivals' avatars came from the server";
  Snap("flow_rankings");
  driver.Tap("tab1");
  driver.Wait(2);
  EXPECT_GT(root().FindDescendant("content1")->childCount(), 10);
  driver.Tap("closeBtn");
  driver.Wait(1);

  Home::Show(false);
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 10));
  ::test::CloseBoard(driver);
  driver.Tap("heroArea");
  driver.Wait(1);
  ASSERT_NE(root().GetInChildren<NamePanel>(), nullptr) << "the tap on the hero lists his ranks";
  EXPECT_TRUE(driver.Sees(ConfigMgr::Instance().GetRoleNameByLvl(player().roleLvl)));
  Snap("flow_hero_ranks");
}

}  // namespace
}  // namespace game
