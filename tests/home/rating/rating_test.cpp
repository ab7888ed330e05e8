/*
 * Checks when the game asks for a rating and what the identity label on the home screen shows. A
 * number in the preferences remembers that the player was asked; the home refresh and the rating
 * window both set it to 1, and NeedEvaluationGameLayer is false from then on.
 */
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
  // An account made now is still in its first day, so the refresh must leave the mark at 0. Two
  // days back, below, it is old enough.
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
  // Measured before the window opens, as the reference for the dimming.
  const double home = Brightness(0.05f, 0.8f, 0.95f, 0.95f);
  for (const char* button : {"btnRate", "btnClose"}) {
    // In the second round the mark is already 1 and the window still opens: Show does not look at
    // it, so callers have to ask NeedEvaluationGameLayer first.
    EvaluationGameLayer::Show();
    driver.Wait(1);
    Snap("rating");
    EXPECT_LT(Brightness(0.05f, 0.8f, 0.95f, 0.95f), home * 0.5) << "the home screen is dimmed behind it";
    EXPECT_EQ(Asked(), 1);
    driver.Tap(button);
    driver.Wait(0.5);
    EXPECT_EQ(root().FindDescendant("EvaluationGameLayer"), nullptr) << button;
  }
}

TEST(IdentityLabel, ReadsTheDisplayIdAndMarksAnAccountOnlyOnTheDevice) {
  EXPECT_EQ(IDentifyLabel::Text(0, 0), "") << "before the first sync";
  EXPECT_EQ(IDentifyLabel::Text(0, 7), "");
  // The first argument is the display id and the second the uid. A uid of 0 adds the exclamation
  // mark; a display id of 0 gives an empty text whatever the uid.
  EXPECT_EQ(IDentifyLabel::Text(10019, 0), "ID: 10019!");
  EXPECT_EQ(IDentifyLabel::Text(10019, 7), "ID: 10019");
}

// The home screen's own label, and nothing else writes it: a sync refreshes the home too.
TEST_F(RatingTest, TheHomeScreensIdentityLabelFollowsEverySync) {
  const Node& label = home()->idLabel->node();
  ASSERT_NE(label.Get<IDentifyLabel>(), nullptr);
  const int64_t shown = LocalSetting::Instance().fakeID();
  // With an id of 0 the expected text would be empty, and the comparison below could pass on a
  // blank label.
  ASSERT_NE(shown, 0) << "the login has given the player a display id";
  EXPECT_EQ(label.Require<TextEx>().text(), IDentifyLabel::Text(shown, player().uid));
  LocalSetting::Instance().set_fakeID(4242);
  Events().OnResyncFromServer.Raise();
  driver.Wait(0.5);
  EXPECT_EQ(label.Require<TextEx>().text(), IDentifyLabel::Text(4242, player().uid));
}

}  // namespace
}  // namespace game::test
