/*
 * Checks three exchanges with the server: waiting gifts, the prizes of a finished festival and the
 * progress of the spring event. Tests prepare the fake server's reply, run the player's method,
 * then look at the requests sent, the player's fields and what was handed to the popups. The
 * popups are replaced through the shared links by recorders that finish at once, so no window has
 * to be closed.
 */
#include "data/progress/progress_test.h"
#include "data/sync_local.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kGift[] = "game/gift/take";
constexpr char kFestival[] = "game/festival/info";
constexpr char kSpring[] = "game/specials/collects";
constexpr char kMakeup[] = "game/decorate/makeup";

class EventSyncTest : public test::ProgressTest {
 protected:
  EventSyncTest() {
    player().uid = 42;
    // A plain function and not a coroutine, so the items are copied during the call itself, before
    // the caller awaits anything.
    links().showReceivedItems = [this](const std::vector<GrantedItem>& items, Vec2 position) -> Task<> {
      received.push_back(items);
      at = position;
      return Done();
    };
    links().showFestivalBox = [this](const FestivalPrizeBox& box) -> Task<> {
      boxes.push_back(box);
      return Done();
    };
  }

  static Task<> Done() { co_return; }

  std::vector<std::vector<GrantedItem>> received;
  Vec2 at;
  std::vector<FestivalPrizeBox> boxes;
};

TEST_F(EventSyncTest, GiftsWaitingOnTheServerGoToTheRewardPopup) {
  EXPECT_FALSE(Await(player().CheckHasGift(false, {})));
  EXPECT_THAT(server.requests(), IsEmpty());

  player().hasGift = true;
  server.Fail(kGift);
  EXPECT_FALSE(Await(player().CheckHasGift(false, {})));
  // A failed request keeps the flag up, so a later check can ask again.
  EXPECT_TRUE(player().hasGift);

  // The entry that is not an object is skipped. Type 2 comes with a gid of -1 and shows its count,
  // 3; type 11 shows its gid, 7, and not its count.
  server.Answer(kGift, R"({"errcode":0,"data":{"gifts":[{"gtype":2,"gid":-1,"count":3},
                                                      {"gtype":11,"gid":7,"count":1},"junk"]}})");
  SyncLocal::SetDataChanged(false);
  EXPECT_TRUE(Await(player().CheckHasGift(false, {10, 20})));
  EXPECT_FALSE(player().hasGift);
  EXPECT_FALSE(SyncLocal::DataChanged());
  ASSERT_EQ(received.size(), 1u);
  EXPECT_THAT(received[0], ElementsAre(GrantedItem{2, 3}, GrantedItem{11, 7}));
  EXPECT_EQ(at, (Vec2{10, 20}));

  server.Answer(kGift, R"({"errcode":0,"data":{"gifts":[]}})");
  // Forced, the check goes out though the flag is down. An empty list gives false and opens no
  // popup.
  EXPECT_FALSE(Await(player().CheckHasGift(true, {})));
  EXPECT_EQ(server.Sent(kGift).back(), nlohmann::json::parse(R"({"uid":"42","ver":"2.1.0"})"));
  EXPECT_EQ(received.size(), 1u);
}

TEST_F(EventSyncTest, OverlappingChecksTakeTheGiftsOnce) {
  player().hasGift = true;
  server.Answer(kGift, R"({"errcode":0,"data":{"gifts":[{"gtype":2,"gid":-1,"count":3}]}})");
  // Both checks start before either is awaited. The first is still under way when the second
  // begins, so the second gives false without a request of its own.
  const Task<bool> first = player().CheckHasGift(false, {});
  const Task<bool> second = player().CheckHasGift(false, {});  // A show and a resync at once.
  EXPECT_TRUE(Await(first));
  EXPECT_FALSE(Await(second));
  EXPECT_EQ(server.Sent(kGift).size(), 1u);
  EXPECT_EQ(received.size(), 1u);

  player().hasGift = true;  // The next gift is asked for again.
  EXPECT_TRUE(Await(player().CheckHasGift(false, {})));
  EXPECT_EQ(server.Sent(kGift).size(), 2u);
}

TEST_F(EventSyncTest, TheEndOfAFestivalHandsOutItsPrizesInABox) {
  // The own count of b, 9, is ignored: the numbers in exts become the items of type 22, behind the
  // others. Type 11 takes its amount from ext, type 41 keeps ext as text, and type 2 drops it. The
  // unknown zz is skipped.
  conf().festival.lottery = {{"a", {.ltype = 11, .ext = "5"}},
                             {"b", {.ltype = 22, .count = 9}},
                             {"c", {.ltype = 41, .count = 1, .ext = "Adorn_3"}},
                             {"d", {.ltype = 2, .count = 4, .ext = "x"}}};
  server.Answer(kFestival, R"({"errcode":0,"data":{"coin":3,"cost":1,"lotteryList":["a","b","c","d"],
      "gainList":["a"],"endList":["a","b","c","d","zz"],"exts":[2,3],"desc":"明年再会","title":"中秋"}})");
  SetOnline(false);  // A fetch goes out all the same.
  Await(player().SyncFestivalData(false));
  ASSERT_TRUE(player().festivalInfo);
  EXPECT_EQ(player().festivalInfo->coin, 3);
  EXPECT_TRUE(player().IsGetFestival("a"));
  EXPECT_FALSE(player().IsFestivalComplete());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_THAT(boxes[0].items, ElementsAre(GrantedItem{11, 5}, GrantedItem{41, 1, "Adorn_3"},
                                          GrantedItem{2, 4}, GrantedItem{22, 2}, GrantedItem{22, 3}));
  EXPECT_EQ(boxes[0].title, "中秋");
  EXPECT_EQ(boxes[0].desc, "明年再会");

  // Asked again from the festival's panel, which offers a retry and so needs the network.
  SetOnline(true);
  // No endList this time, so no second box opens. The one entry listed is also gained, which makes
  // the festival complete.
  server.Answer(kFestival, R"({"errcode":0,"data":{"coin":4,"lotteryList":["a"],"gainList":["a"]}})");
  Await(player().SyncFestivalData(true));
  EXPECT_EQ(player().festivalInfo->coin, 4);
  EXPECT_TRUE(player().IsFestivalComplete());
  server.Fail(kFestival);
  Await(player().SyncFestivalData(false));
  EXPECT_EQ(player().festivalInfo->coin, 4);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(server.Sent(kFestival).size(), 3u);
}

TEST_F(EventSyncTest, SpringProgressIsPushedAndTheServersValuesTaken) {
  player().level = 60;
  conf().theSpring = {.startLevel = 50, .fireworksMax = 10, .nianMax = 3, .timeLeft = 600, .fireworkStep = 4};
  int changes = 0;
  engine::Object owner;
  Events().OnUserDataChange.Add(&owner, [&] { ++changes; });
  SyncLocal::SetDataChanged(false);

  server.Answer(kSpring, R"({"errcode":0,"data":{"nian":3,"fireworks":0,"hasNewDecorate":true}})");
  player().nianProgress = 1;
  // The nian value goes from 1 to 2 and is sent as 2, but the server's 3 is what stays. With
  // nianMax reached, the next call raises the fireworks instead, by the step of 4.
  player().AddSpringProgress();
  Settle();
  EXPECT_EQ(player().nianProgress, 3);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(server.Sent(kMakeup).size(), 1u) << "new dress items are fetched";

  server.Answer(kSpring, R"({"errcode":0,"data":{"nian":3,"fireworks":5}})");
  player().AddSpringProgress();
  Settle();
  EXPECT_EQ(player().fireProgress, 5);
  EXPECT_EQ(server.Sent(kSpring)[0],
            nlohmann::json::parse(R"({"uid":"42","nian":"2","fireworks":"0","ver":"2.1.0"})"));
  EXPECT_EQ(server.Sent(kSpring)[1]["fireworks"], "4");
  EXPECT_FALSE(SyncLocal::DataChanged());

  SetOnline(false);
  // Offline the step is simply kept: 5 and 4 make 9.
  player().AddSpringProgress();
  Settle();
  EXPECT_EQ(player().fireProgress, 9);
  EXPECT_EQ(server.Sent(kSpring).size(), 2u);
}

}  // namespace
}  // namespace game
