/*
 * Follows the online-time bag from the server's reply to its tag on the home screen. A fetch that
 * brings a usable reply replaces the shared record and raises an event; the tag listens to that
 * event and turns to hidden, counting or ready. It asks for the record again when its countdown
 * ends or an online bag was opened. The first test goes through the network, while the tag's tests
 * mostly write the record themselves and raise the event by hand.
 */
#include "cash_bag/online/online_red_bag.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cash_bag/bags/red_bag_manager.h"
#include "cash_bag/online/online_red_bag_icon.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/layout/layout.h"
#include "net/gzip.h"
#include "net/net_test.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kRoute[] = "/game/earn/online";

// The online-time bag's record and its tag, against a server whose replies the test writes.
class OnlineRedBagTest : public test::NetTest {
 protected:
  // The network mark has to be set, since an update asks nothing while offline. The handler counts
  // how often listeners are told of a change.
  OnlineRedBagTest() {
    InitMark::Instance().hasNetwork = true;
    PlayerData::Instance().uid = 7;
    OnlineRedBag::OnOnlineRedInfo().Add(&root(), [this] { ++changes; });
  }

  // The server's next answers, scrambled as its routes answer.
  void Answer(const std::string& envelope) {
    Reply(Gzip::XorEncode(envelope, 77), "application/octet-stream");
  }
  static std::string Ready(int left) {
    return R"({"errcode":0,"data":{"LeftCount":)" + std::to_string(left) +
           R"(,"cashBag":{"earnID":"b1","earnType":"online","openType":0,"custom":null},"leftTime":0}})";
  }
  static std::string Waiting(int left, int seconds) {
    return R"({"errcode":0,"data":{"LeftCount":)" + std::to_string(left) + R"(,"cashBag":null,"leftTime":)" +
           std::to_string(seconds) + "}}";
  }
  // Waits for one request more than before, as earlier ones stay in the list. The extra 0.2
  // seconds let the reply be handled: a rejected one raises no event that could be waited for.
  void Fetch() {
    const size_t asked = Asked();
    OnlineRedBag::UpdateOnlineRedBagInfo();
    EXPECT_TRUE(driver.WaitFor([&] { return Asked() > asked; }, 5));
    driver.Wait(0.2);
  }
  size_t Asked() const {
    return std::ranges::count_if(received(), [](const Received& r) { return r.target.starts_with(kRoute); });
  }
  // Goes around the network but uses the same `Read` on the envelope's data. Assigning the record
  // tells nobody, so the event has to be raised here for the tag to notice.
  void Set(const std::string& envelope) {
    OnlineRedBag::onlineRedBagInfo() = OnlineRedBag::Read(nlohmann::json::parse(envelope).at("data"));
    OnlineRedBag::OnOnlineRedInfo().Raise();
  }

  int changes = 0;
};

TEST_F(OnlineRedBagTest, OnlyAGoodReplyReplacesTheRecordAndAnythingElseKeepsTheBagKnownBefore) {
  Answer(Ready(3));
  Fetch();
  ASSERT_TRUE(OnlineRedBag::onlineRedBagInfo());
  ASSERT_TRUE(OnlineRedBag::onlineRedBagInfo()->cashBag);
  EXPECT_EQ(OnlineRedBag::onlineRedBagInfo()->cashBag->earnID, "b1");
  EXPECT_EQ(changes, 1);

  // These are an error code with data beside it, no data at all, data that is not an object, and a
  // count of the wrong type. The first would set the count to 0 if its code were ignored.
  for (const char* kept :
       {R"({"errcode":49001,"errmsg":"服务器繁忙","data":{"LeftCount":0}})", R"({"errcode":0,"errmsg":""})",
        R"({"errcode":0,"data":7})", R"({"errcode":0,"data":{"LeftCount":"many"}})"}) {
    Answer(kept);
    Fetch();
    ASSERT_TRUE(OnlineRedBag::onlineRedBagInfo()) << kept;
    EXPECT_EQ(OnlineRedBag::onlineRedBagInfo()->LeftCount, 3) << kept;
    EXPECT_TRUE(OnlineRedBag::onlineRedBagInfo()->cashBag) << kept;
  }
  EXPECT_EQ(changes, 1) << "nothing changed, and nobody was told";

  // Here the reply as a whole is good, so the record is replaced and listeners are told, though
  // the bag inside it is dropped for its null key.
  Answer(
      R"({"errcode":0,"data":{"LeftCount":2,"cashBag":{"earnID":null,"earnType":"online"},"leftTime":90}})");
  Fetch();
  EXPECT_FALSE(OnlineRedBag::onlineRedBagInfo()->cashBag) << "a bag without a key is no bag";
  EXPECT_EQ(OnlineRedBag::onlineRedBagInfo()->leftTime, 90);
  EXPECT_EQ(changes, 2);

  InitMark::Instance().hasNetwork = false;
  const size_t asked = Asked();
  OnlineRedBag::UpdateOnlineRedBagInfo();
  driver.Wait(0.5);
  EXPECT_EQ(Asked(), asked) << "offline, nothing is asked";
}

class OnlineRedBagIconTest : public OnlineRedBagTest {
 protected:
  // The component sits on the outer node, which stays active, and shows or hides the child `icon`.
  // That child starts inactive, so a tag without a record is invisible from the start.
  OnlineRedBagIconTest() {
    const Layout layout("Assets/Res/UI/Tag.ui", R"(<node>
      <node name="onlineRedIcon"><OnlineRedBagIcon/><TimerTool/>
        <node name="icon" size="105 60" active="false">
          <Image sprite="Textures/ui/pill"/>
          <node name="label" size="68 40"><TextEx/></node>
        </node>
      </node>
    </node>)");
    tag = Ref(layout.Instantiate(root()).Find("onlineRedIcon")->Require<OnlineRedBagIcon>());
  }
  Node& icon() const { return *tag->node().Find("icon"); }
  std::string label() const { return tag->node().Find("icon/label")->Require<TextEx>().text(); }

  Ref<OnlineRedBagIcon> tag;
};

TEST_F(OnlineRedBagIconTest, TheTagCountsDownToTheNextBagAndThenAsksForIt) {
  EXPECT_FALSE(icon().activeSelf()) << "no record";
  Set(Waiting(2, 90));
  EXPECT_EQ(tag->state, OnlineRedBagIcon::kCounting);
  EXPECT_TRUE(icon().activeSelf());
  EXPECT_EQ(label(), "01:30");
  driver.Wait(1.05);
  EXPECT_EQ(label(), "01:29");
  // 3700 seconds are 61 minutes and 40 seconds. The label has no hours and shows the minute within
  // the hour, 61 - 60 = 1.
  Set(Waiting(2, 3700));
  EXPECT_EQ(label(), "01:40") << "minutes within the hour";

  Set(Waiting(2, 90));
  // Scripted before the countdown ends, because the tag sends its own request at that moment and
  // the test has no chance to step in between.
  Answer(Ready(2));
  const size_t asked = Asked();
  // Stops just short of 90 seconds: one second is still on the label and no request has gone out,
  // so the fetch belongs to the end of the count.
  driver.Wait(89.2);
  EXPECT_EQ(label(), "00:01");
  EXPECT_EQ(Asked(), asked);
  ASSERT_TRUE(driver.WaitFor([this] { return tag->state == OnlineRedBagIcon::kReady; }, 3))
      << "cleared at the end, and fetched again";
  EXPECT_EQ(Asked(), asked + 1);
  EXPECT_EQ(label(), "0.01<size=14> 元</size>");
  driver.Wait(0.5);
  EXPECT_NEAR(icon().scale.x, 1, 0.01) << "popped in";

  driver.Wait(1.1);  // into the wobble
  // The wobble moves the scale over time, so a restarted animation would show as a jump from this
  // value when the same record is set again.
  const Vec2 wobbling = icon().scale;
  Set(Ready(2));
  EXPECT_EQ(icon().scale, wobbling) << "the same ready bag again changes nothing";

  Set(Waiting(0, 0));
  EXPECT_FALSE(icon().activeSelf()) << "none left today";
  // Both records have no bag and no seconds left; the count alone decides. With 0 bags left the
  // tag hides, with 1 it stays at 00:00 and starts no timer, so no end of a countdown triggers a
  // request.
  Set(Waiting(1, 0));
  EXPECT_EQ(tag->state, OnlineRedBagIcon::kCounting);
  EXPECT_EQ(label(), "00:00");
  driver.Wait(2);
  EXPECT_EQ(Asked(), asked + 1) << "no count runs until the next fetch";
}

TEST_F(OnlineRedBagIconTest, OnlyAnOpenedOnlineBagMakesTheTagAskAgain) {
  Set(Ready(2));
  // This reply is already waiting when the level bag's event is raised, so a tag that wrongly
  // reacted to it would turn to counting and be noticed.
  Answer(Waiting(1, 300));
  const size_t asked = Asked();
  RedBagManager::OnRedOpen().Raise(RedOpenInfo{.bagType = RedBagManager::kLevel, .total = 5, .money = 1});
  driver.Wait(0.5);
  EXPECT_EQ(Asked(), asked);
  EXPECT_EQ(tag->state, OnlineRedBagIcon::kReady);
  // Only the bag type matters to the tag: the online one makes it fetch, and the 300 seconds in
  // the reply show as 05:00.
  RedBagManager::OnRedOpen().Raise(RedOpenInfo{.bagType = RedBagManager::kOnline, .total = 6, .money = 1});
  ASSERT_TRUE(driver.WaitFor([this] { return tag->state == OnlineRedBagIcon::kCounting; }, 3));
  EXPECT_EQ(Asked(), asked + 1);
  EXPECT_EQ(label(), "05:00");
}

}  // namespace
}  // namespace game
