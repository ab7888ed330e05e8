/*
 * Opens reward boxes against a fake server and compares what the player gets, what is reported and
 * what the popup shows. Most tests show a box, tap one of its buttons, wait until the panel is
 * gone and then step through the popup with HandedOver, which has to finish before the box's own
 * action has run. Others break that path: an empty box, a video that fails, or a panel destroyed
 * before or after its grant. Boxes opened through the wired links bypass Show, so the closed and
 * received counters do not follow them.
 */
#include "rewards/box/box_panel.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "app/analytics_wiring.h"
#include "app/box_wiring.h"
#include "data/channel_data.h"
#include "data/init_mark.h"
#include "data/progress/progress_test.h"
#include "engine/animation/animator.h"
#include "framework/events/game_global.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "rewards/box/box_links.h"
#include "rewards/popup/item_receive_layer.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr char kReport[] = "game/welfare/got-free-reward";

// A player with an account, membership on sale and the membership window a link away, online with the
// fake server, which records the box's reports.
class BoxPanelTest : public test::ProgressTest {
 protected:
  BoxPanelTest() {
    WireAnalytics();
    TrackUtil::Init();
    ChannelData::Init();
    VideoManager::Init();
    // Reports() expects this id in each report it reads.
    player().uid = 42;
    conf().openMemberIAP = "true";
    BoxLinks::Instance().showLifeVip = [this](std::string fromType) -> Task<> {
      vipOpeners.push_back(std::move(fromType));
      co_return;
    };
  }

  static bool Open() { return root().FindDescendant("BoxPanel"); }
  // Overwrites both callbacks of the data passed in, so a test can't supply its own here, and
  // gives the box a second to open.
  void Show(BoxPanelData data) {
    data.onClose = [this] {
      ++closed;
      // A node already marked for destruction may still be found in the tree, so either state
      // counts as gone.
      const Node* box = root().FindDescendant("BoxPanel");
      EXPECT_TRUE(!box || box->doomed()) << "runs once the box is gone";
    };
    data.itemReceiveAction = [this] { ++received; };
    BoxPanel::Show(std::move(data));
    driver.Wait(1);
  }
  static BoxPanelData EnergyBox(int count) {
    BoxPanelData data;
    data.nodes = {ItemNode::ParseOneItem(ItemType::Energy, count)};
    data.videoType = "DoubleEnergyReward";
    data.viceTitleText = "体力x" + std::to_string(count);
    return data;
  }
  // Opens it by that button and waits until the box has handed its items over.
  void OpenBy(const std::string& button) {
    driver.Tap(button);
    AwaitClosed();
  }
  void AwaitClosed() {
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_TRUE(driver.WaitFor([] { return !Open(); }, 10)) << "the box never closed";
    Settle();
  }
  // What the reward popup shows of the box's items, as "kind:count", taken one by one as a player does,
  // until the popup has closed and run the box's action.
  std::vector<std::string> HandedOver() {
    std::vector<std::string> items;
    // The wait ends when the popup has an item to show or is gone, and the second test tells the
    // two apart. A popup that stays up without an item for five seconds also ends the loop, so a
    // stuck popup shortens the list instead of hanging the test.
    while (driver.WaitFor([] { return !popup() || popup()->currentReward(); }, 5) && popup()) {
      // The entry belongs to the popup, so it is read completely before the tap that moves on to
      // the next item.
      const ItemReceiveData& entry = *popup()->currentReward();
      EXPECT_FALSE(entry.showDouble || entry.needFly) << "the popup offers nothing more";
      items.push_back(std::to_string(static_cast<int>(entry.node.type)) + ":" +
                      std::to_string(entry.node.count) +
                      (entry.node.extra.empty() ? "" : ":" + entry.node.extra));
      if (items.size() == 1) Snap("box_handed_over");
      driver.Tap("btnNormal");
      driver.Wait(1);
    }
    Settle();
    return items;
  }
  static ItemReceiveLayer* popup() { return ItemReceiveLayer::instance(); }
  // The reports as "type num isVideo".
  std::vector<std::string> Reports() const {
    std::vector<std::string> reports;
    // Fields are read as text, and a missing type becomes an empty string. That is why the wife
    // and the ingots appear below with a leading space, as in " 3 True".
    for (const auto& fields : server.Sent(kReport)) {
      EXPECT_EQ(fields.value("uid", ""), "42");
      reports.push_back(fields.value("type", "") + " " + fields.value("num", "") + " " +
                        fields.value("isVideo", ""));
    }
    return reports;
  }
  std::vector<std::string> Tracked() const {
    // The file holds the whole test's events, so a test that opens several boxes sees the actions
    // of all of them in order.
    std::ifstream in(dataFolder / "analytics_events.jsonl");
    std::vector<std::string> actions;
    for (std::string line; std::getline(in, line);) {
      const Json event = Json::parse(line);
      if (event.value("event", "") == "boxpanel") actions.push_back(event["properties"].value("action", ""));
    }
    return actions;
  }

  int closed = 0;
  int received = 0;
  std::vector<std::string> vipOpeners;
};

TEST_F(BoxPanelTest, OpensPlainlyOrDoubledAndAMemberGetsTwiceWhatIsReported) {
  struct Case {
    const char* button;
    bool member;
    const char* report;
    int granted;
    const char* label;
  };
  // A box of 2 opened plainly reports and grants 2. Doubled by video it reports 4; a member is
  // granted twice that, 8, while the report still says 4. The label names the member's full
  // factor, x4.
  for (const Case& c : {Case{"btnNormal", false, "energy 2 False", 2, "翻倍x2"},
                        Case{"btnDouble", false, "energy 4 True", 4, "翻倍x2"},
                        Case{"btnDouble", true, "energy 4 True", 8, "翻倍x4"}}) {
    SCOPED_TRACE(std::string(c.button) + (c.member ? " member" : ""));
    player().isForeverMember = c.member;
    player().energy = 10;
    // The server keeps the reports of earlier cases, so each case checks for exactly one more.
    const size_t reportsBefore = Reports().size();
    Show(EnergyBox(2));
    EXPECT_TRUE(driver.Sees("发现宝箱"));
    EXPECT_TRUE(driver.Sees("体力x2"));
    EXPECT_TRUE(driver.Sees(c.label));
    EXPECT_EQ(Find("tipVip").activeSelf(), !c.member) << "members are offered no membership";
    // With two buttons they stand either side of the middle; the festival box below, which has
    // one, centres it.
    EXPECT_EQ(Find("btnNormal").anchoredPosition, (Vec2{-130, 0}));
    EXPECT_EQ(Find("btnDouble").anchoredPosition, (Vec2{130, 0}));
    if (c.member) Snap("box_member");
    OpenBy(c.button);
    // The energy is in the stock as soon as the box has closed, before the popup's items are
    // taken.
    EXPECT_EQ(player().energy, 10 + c.granted);
    ASSERT_EQ(Reports().size(), reportsBefore + 1);
    EXPECT_EQ(Reports().back(), c.report);
    EXPECT_THAT(HandedOver(), ElementsAre("1:" + std::to_string(c.granted)));
  }
  EXPECT_EQ(closed, 3);
  EXPECT_EQ(received, 3) << "the popup runs the box's action once it is done";
  EXPECT_THAT(Tracked(), ElementsAre("normal", "double", "double"));
}

TEST_F(BoxPanelTest, AWifeKeepsHerIdAndEveryItemIsReportedInOrder) {
  player().isForeverMember = true;
  // One hint is doubled to 2 in the report and to 4 for the member. The wife's number is her id,
  // so it stays 3 in both places, and the 5 ingots are reported as 10 and shown as 20.
  player().tipCnt = 0;
  int tipEvents = 0;
  Events().OnTipChanged.Add(&root(), [&tipEvents] { ++tipEvents; });
  BoxPanelData data;
  data.nodes = {ItemNode::ParseOneItem(ItemType::Tip, 1), ItemNode::ParseOneItem(ItemType::Wife, 3),
                ItemNode::ParseOneItem(ItemType::Diamond, 5)};
  Show(std::move(data));
  OpenBy("btnDouble");
  EXPECT_EQ(player().tipCnt, 4);
  // The four hints arrive in one change, not one event per hint.
  EXPECT_EQ(tipEvents, 1);
  EXPECT_EQ(player().diamond, 0) << "ingots are the caller's";
  EXPECT_THAT(Reports(), ElementsAre("tipCnt 2 True", " 3 True", " 10 True"));
  EXPECT_THAT(HandedOver(), ElementsAre("2:4", "11:3", "31:20"));
}

TEST_F(BoxPanelTest, ABoxWithNothingInItClosesAtOnceAndRunsNothing) {
  // The box is gone within the second that Show waits, and neither of the callbacks Show sets is
  // run.
  Show(BoxPanelData{});
  EXPECT_FALSE(Open());
  Settle();
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(received, 0);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(BoxPanelTest, AFestivalBoxShowsItsPrizesWithoutGrantOrReport) {
  // The box is opened through ProgressLinks below, so the links have to be wired first.
  WireBox();
  player().energy = 5;
  player().level = 20;
  // Four prizes go in and three come out: kind 77 is logged as unknown and dropped without
  // spoiling the rest, and the adornment keeps its extra text.
  FestivalPrizeBox prizes{.items = {{.type = 1, .count = 3},
                                    {.type = 41, .count = 1, .extra = "Adorn_6"},
                                    {.type = 77, .count = 1},
                                    {.type = 22, .count = 52}},
                          .title = "元宵佳节",
                          .desc = "灯会的奖励送到了"};
  ProgressLinks::Instance().showFestivalBox(prizes);
  driver.Wait(1);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Logged("unknown kind 77"));
  Snap("box_festival");
  EXPECT_TRUE(Find("mainTitleYellowBg").activeSelf());
  EXPECT_FALSE(Find("mainTitleNoBg").activeSelf());
  EXPECT_TRUE(Find("viceTitleWhite").activeSelf());
  EXPECT_FALSE(Find("viceTitleYellow").activeSelf());
  EXPECT_TRUE(driver.Sees("元宵佳节"));
  EXPECT_TRUE(driver.Sees("灯会的奖励送到了"));
  EXPECT_FALSE(Find("btnDouble").activeSelf());
  EXPECT_FALSE(Find("tipVip").activeSelf());
  EXPECT_EQ(Find("btnNormal").anchoredPosition, (Vec2{0, 0}));
  driver.Tap("btnNormal");
  // Stops partway through the opening so that the picture shows it in motion.
  driver.Wait(0.9);
  Snap("box_opening");
  AwaitClosed();
  // The popup lists 3 energy, yet the stock stays at 5, because this kind of box only displays its
  // prizes.
  EXPECT_EQ(player().energy, 5);
  EXPECT_TRUE(Reports().empty());
  EXPECT_THAT(HandedOver(), ElementsAre("1:3", "41:1:Adorn_6", "22:52"));
  // HandedOver has to run first, since the fetch follows the last prize being taken.
  EXPECT_EQ(server.Sent("game/chall/chipInfo").size(), 1)
      << "the story chips are fetched once the prizes are taken";
}

TEST_F(BoxPanelTest, TheAdPacingsOfferOpensAsABoxOfItsItem) {
  WireBox();
  // This takes the ad pacing's own route in, through the link that WireBox connects.
  AdLinks::Instance().showBox(
      {.item = ItemType::Tip, .count = 1, .videoType = "DoubleTipReward", .viceTitleText = "提示x1"});
  driver.Wait(1);
  Snap("box_tip");
  EXPECT_TRUE(driver.Sees("提示x1"));
  EXPECT_TRUE(Find("mainTitleNoBg").activeSelf());
  OpenBy("btnNormal");
  EXPECT_THAT(Reports(), ElementsAre("tipCnt 1 False"));
  EXPECT_EQ(player().tipCnt, 1);
}

TEST_F(BoxPanelTest, AFailedVideoLeavesTheBoxClosedAndUsable) {
  InitMark::Instance().isNativeApp = true;  // with no ad network installed, so no video can play
  player().energy = 0;
  Show(EnergyBox(2));
  driver.Tap("btnDouble");
  driver.Wait(3);
  ASSERT_TRUE(Open());
  // After the failure the chest is back in its resting clip, so the box can be opened again.
  EXPECT_EQ(Find("Box").Require<engine::Animator>().clipName(), "idle");
  EXPECT_TRUE(Reports().empty());
  // The second tap shows that the first failure did not leave the button locked.
  driver.Tap("btnDouble");
  driver.Wait(3);
  EXPECT_TRUE(Open()) << "and again";
  OpenBy("btnNormal");
  EXPECT_EQ(player().energy, 2);
  EXPECT_THAT(Reports(), ElementsAre("energy 2 False"));
  // Both failed attempts are listed, so a tap on the double button is tracked whatever becomes of
  // the video.
  EXPECT_THAT(Tracked(), ElementsAre("double", "double", "normal"));
  EXPECT_EQ(closed, 1);
}

TEST_F(BoxPanelTest, TheMembershipBubbleOpensTheWindowAndGoesWhenThePlayerJoins) {
  Show(EnergyBox(2));
  Snap("box_energy");
  ASSERT_TRUE(Find("tipVip").activeSelf());
  driver.Tap("btnBubble");
  EXPECT_THAT(vipOpeners, ElementsAre("boxPanel"));
  EXPECT_TRUE(Open()) << "the box stays beneath";
  player().isForeverMember = true;
  // The box redraws its bubble and label on this event, so a change of the player's or the
  // config's fields needs a raise before it is checked.
  Events().OnUserDataChange.Raise();
  EXPECT_FALSE(Find("tipVip").activeSelf());
  EXPECT_TRUE(driver.Sees("翻倍x4"));
  EXPECT_THAT(Tracked(), ElementsAre("vip"));

  // With membership off sale, or nowhere to buy it, there is no bubble.
  player().isForeverMember = false;
  conf().openMemberIAP = "false";
  Events().OnUserDataChange.Raise();
  EXPECT_FALSE(Find("tipVip").activeSelf());
  // Membership goes back on sale, so that the missing link alone accounts for the hidden bubble.
  conf().openMemberIAP = "true";
  BoxLinks::Instance().showLifeVip = nullptr;
  Events().OnUserDataChange.Raise();
  EXPECT_FALSE(Find("tipVip").activeSelf());
}

TEST_F(BoxPanelTest, ABoxThatGoesDuringItsVideoGrantsNothingAfterwards) {
  player().energy = 0;
  Show(EnergyBox(2));
  driver.Tap("btnDouble");
  // The panel goes while its video is still running. The wait then outlasts the video, so a late
  // reward would have time to grant or report something.
  Find("BoxPanel").Destroy();
  driver.Wait(5);
  Settle();
  EXPECT_EQ(player().energy, 0);
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(closed, 0);
  // Raised with the box gone: a handler it had left behind would run here.
  Events().OnUserDataChange.Raise();
}

TEST_F(BoxPanelTest, ABoxThatGoesWhileItShrinksAwayStillHandsOverWhatItGranted) {
  player().energy = 0;
  BoxPanelData data = EnergyBox(2);
  data.nodes.push_back(ItemNode::ParseOneItem(ItemType::Wife, 3));
  Show(std::move(data));
  driver.Tap("btnNormal");
  // The stock reaching 2 marks the moment after the grant and before the panel has gone.
  // Destroying it here, unlike during the video, must still lead to the popup and both callbacks.
  ASSERT_TRUE(driver.WaitFor([] { return player().energy == 2; }, 10));
  ASSERT_TRUE(Open()) << "still closing";
  Find("BoxPanel").Destroy();
  AwaitClosed();
  EXPECT_THAT(HandedOver(), ElementsAre("1:2", "11:3"));
  EXPECT_THAT(player().wives, testing::Contains(3)) << "the popup grants the wife";
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(received, 1);
}

}  // namespace
}  // namespace game
