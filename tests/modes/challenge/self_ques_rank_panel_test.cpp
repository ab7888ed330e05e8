/*
 * Checks the window that lists who took the player's own level, against scripted replies: a full
 * list, an empty one, no answer and a refusal. Each opening sends its own request, so a test can
 * set a new reply, open the window and look at the result. An empty list and a failed one leave
 * the same words in the window; only the message shown on top tells them apart.
 */
#include "modes/challenge/rank/self_ques_rank_panel.h"

#include <nlohmann/json.hpp>

#include "data/progress/progress_test.h"
#include "framework/windows/ui_manager.h"
#include "modes/challenge/rank/challenge_rank_items.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kRoute[] = "game/question/rank";

// Who took the player's own level: asked for once per window.
class SelfQuesRankPanelTest : public test::ProgressTest {
 protected:
  SelfQuesRankPanelTest() {
    player().uid = 42;
    // Sent as qid, which the first test checks in the request.
    player().questionId = "17";
  }
  void Open() {
    UIManager::ShowUI(SelfQuesRankPanel::kPath);
    driver.Wait(1);
    Settle();
  }
  static std::string Subtitle() { return Find("subTitleLabel").Get<TextEx>()->text(); }
};

TEST_F(SelfQuesRankPanelTest, ListsEveryTakerWithTheirTimeAndCountsThem) {
  Json ranks = Json::array();
  // Times run from 30 to 54 seconds, so the first row's caption also shows that the order was
  // kept.
  for (int i = 0; i < 25; ++i)
    ranks.push_back(
        {{"uid", 900 + i}, {"name", "示例·竹影"}, {"headImg", ""}, {"rank", i + 1}, {"duration", 30 + i}});
  server.Answer(kRoute, Json{{"errcode", 0}, {"data", {{"ranks", ranks}}}}.dump());
  Open();
  Snap("self_ques_rank");
  ASSERT_EQ(server.Sent(kRoute).size(), 1u);
  EXPECT_EQ(server.Sent(kRoute)[0].value("qid", ""), "17");
  EXPECT_EQ(Find("content").childCount(), 25);
  EXPECT_EQ(Subtitle(), "您创建的关卡共有25人参与挑战");
  EXPECT_FALSE(Find("emptyLabel").activeSelf());
  EXPECT_EQ(Find("content").child(0).Get<DailyRankItem>()->durationLabel->text(), "用时: 30秒");

  // Closed and opened again, it asks again.
  driver.Tap("closeBtn");
  driver.Wait(0.5);
  Open();
  EXPECT_EQ(server.Sent(kRoute).size(), 2u);
}

TEST_F(SelfQuesRankPanelTest, NobodyYetOrNoAnswerLeavesTheTemplatesWordsAndAFailureSaysWhy) {
  // An empty list is the truth; a list that did not come says so, in the server's words for a refusal.
  const struct {
    // An empty reply stands for a server that does not answer; a null told means that no message
    // may appear.
    const char* reply;
    const char* told;
  } kCases[] = {
      {R"({"errcode":0,"data":{"ranks":[]}})", nullptr},
      {"", "无法连接，请检查网络"},
      {R"({"errcode":49001,"errmsg":"排行稍后开放"})", "排行稍后开放"},
  };
  for (const auto& go : kCases) {
    SCOPED_TRACE(go.reply);
    if (*go.reply) {
      server.Answer(kRoute, go.reply);
    } else {
      server.Fail(kRoute);
    }
    Open();
    EXPECT_EQ(Find("content").childCount(), 0);
    EXPECT_EQ(Subtitle(), "还没有人挑战您创建的关卡");
    EXPECT_TRUE(Find("emptyLabel").activeSelf());
    if (go.told) {
      EXPECT_TRUE(driver.Sees(go.told));
    } else {
      EXPECT_FALSE(driver.Sees("无法连接"));
    }
    driver.Tap("closeBtn");
    // A message still on screen would be seen by the next case.
    driver.Wait(3.5);  // Past the toast.
  }
}

}  // namespace
}  // namespace game
