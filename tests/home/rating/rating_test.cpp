#include "data/local_setting.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "home/home_fixture.h"
#include "home/rating/evaluation_game_layer.h"
#include "home/rating/identify_label.h"
#include "ui_toolkit/text/text_ex.h"

namespace game::test {
namespace {

constexpr int64_t kDay = 86400;

class RatingTest : public HomeTest {
 protected:
  RatingTest() : HomeTest(5) {}
  static int Asked() { return Engine::Instance().preferences().GetInt(EvaluationGameLayer::kAskedKey, 0); }
};

TEST_F(RatingTest, AskedOnceFromTheDayAfterTheAccountWasMade) {
  Engine::Instance().preferences().SetInt(EvaluationGameLayer::kAskedKey, 0);
  player().createAt = TimeUtil::ServerTime();
  EXPECT_FALSE(EvaluationGameLayer::NeedEvaluationGameLayer()) << "not on the first day, whatever the level";
  Refresh();
  EXPECT_EQ(Asked(), 0);

  player().createAt = TimeUtil::ServerTime() - 2 * kDay;
  EXPECT_TRUE(EvaluationGameLayer::NeedEvaluationGameLayer());
  Refresh();
  EXPECT_EQ(Asked(), 1) << "the home screen's popups asked the store";
  EXPECT_FALSE(EvaluationGameLayer::NeedEvaluationGameLayer()) << "and never again";
}

TEST_F(RatingTest, ItsOwnWindowCountsAsAskingAndClosesByEitherButton) {
  Engine::Instance().preferences().SetInt(EvaluationGameLayer::kAskedKey, 0);
  for (const char* button : {"btnRate", "btnClose"}) {
    EvaluationGameLayer::Show();
    driver.Wait(1);
    Snap("rating");
    EXPECT_EQ(Asked(), 1);
    driver.Tap(button);
    driver.Wait(0.5);
    EXPECT_EQ(root().FindDescendant("EvaluationGameLayer"), nullptr) << button;
  }
}

TEST(IdentityLabel, ReadsTheDisplayIdAndMarksAnAccountOnlyOnTheDevice) {
  EXPECT_EQ(IDentifyLabel::Text(0, 0), "") << "before the first sync";
  EXPECT_EQ(IDentifyLabel::Text(0, 7), "");
  EXPECT_EQ(IDentifyLabel::Text(10019, 0), "ID: 10019!");
  EXPECT_EQ(IDentifyLabel::Text(10019, 7), "ID: 10019");
}

TEST_F(RatingTest, TheIdentityLabelFollowsEverySync) {
  Node& label = Find("gameUI").AddChild("idLabel");
  label.Add<TextEx>();
  label.Add<IDentifyLabel>();
  driver.Frames(2);
  const int64_t shown = LocalSetting::Instance().fakeID();
  EXPECT_EQ(label.Require<TextEx>().text(), IDentifyLabel::Text(shown, player().uid));
  LocalSetting::Instance().set_fakeID(4242);
  Events().OnResyncFromServer.Raise();
  EXPECT_EQ(label.Require<TextEx>().text(), IDentifyLabel::Text(4242, player().uid));
}

}  // namespace
}  // namespace game::test
