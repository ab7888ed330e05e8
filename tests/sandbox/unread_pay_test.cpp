/*
 * Plays the part of a device to check that pay granted by the server survives the device's pushes
 * of its counters and is counted once. One test takes a single account through a table of grants:
 * each round reads the counters, makes the grant, pushes figures from before the next read, and
 * compares that read with the expected sum. The clock, the level and the server's data carry over,
 * so each round builds on the ones before it.
 */
#include <functional>
#include <ostream>

#include "sandbox/rules/chain.h"
#include "sandbox/rules/lottery.h"
#include "sandbox/rules/online_time.h"
#include "sandbox/rules/poem.h"
#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

// The counters that the device pushes.
struct Counts {
  int energy = 0;
  int diamond = 0;
  int tipCnt = 0;
  int festivalCoin = 0;

  bool operator==(const Counts&) const = default;
  Counts operator+(const Counts& more) const {
    return {energy + more.energy, diamond + more.diamond, tipCnt + more.tipCnt,
            festivalCoin + more.festivalCoin};
  }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Counts; otherwise a failed comparison would not show the named counters.
void PrintTo(const Counts& c, std::ostream* out) {
  *out << "{energy " << c.energy << ", diamond " << c.diamond << ", tips " << c.tipCnt << ", lanterns "
       << c.festivalCoin << "}";
}

// What the server grants by itself reaches the device only with its next read. A push of the counters that
// the device held before that read (a restart, a kill before the popup's sync) keeps the grant; a push after
// the read carries it already and must not pay it again.
class UnreadPay : public ServerTest {
 protected:
  // The account is made before the restart, which keeps the data, so the uid still holds on the
  // server that runs the festival.
  UnreadPay() : uid(Login()) { Restart(sandbox::Event::Festival); }

  std::string Uid() const { return std::to_string(uid); }
  // The request is the argument, so it has been answered before the clock moves, and the next one
  // falls in a later second. A refusal is reported but does not stop the test.
  ServerReply Step(ServerReply reply) {
    now += 1;
    EXPECT_EQ(reply.errcode(), 0) << reply.body;
    return reply;
  }
  // What the device reads: the user record, then the festival's lanterns, as a login does.
  Counts Read() {
    // Reading has an effect here: it marks the point after which a push is taken to hold the pay.
    // An extra read between a grant and its pushes would change what the test checks.
    const json user = KeyInfo(uid);
    const json festival = Step(Post("game/festival/info", {{"uid", Uid()}})).data();
    return {user.at("energy"), user.at("diamond"), user.at("tipCnt"), festival.at("coin")};
  }
  // The counters go out as totals, not as differences, so a push made before the read says nothing
  // of the grant. The level has to follow the passes; the fields about marriage, houses and the
  // like stay fixed.
  void Push(const Counts& device) {
    Step(Post("game/sync/user", {{"userId", "player-1"},
                                 {"level", std::to_string(level)},
                                 {"round", "0"},
                                 {"roleLevel", "1"},
                                 {"houseLevel", "1"},
                                 {"energy", std::to_string(device.energy)},
                                 {"lastUEnergyT", std::to_string(now.load())},
                                 {"nextWifeId", "0"},
                                 {"marryCnt", "0"},
                                 {"serverTipCnt", std::to_string(device.tipCnt)},
                                 {"usedServerTipCnt", "0"},
                                 {"remainCount", "0"},
                                 {"typoLastAt", "0"},
                                 {"localPassedCount", "0"},
                                 {"diamond", std::to_string(device.diamond)},
                                 {"festivalCoin", std::to_string(device.festivalCoin)},
                                 {"fortuneGodLevel", "0"}}));
  }
  // The pass is reported for the current level, and only then does the level rise, so later pushes
  // carry the next one.
  void Pass(int lanterns) {
    Step(SafePost("game/player/pass_earn",
                  {{"uid", uid}, {"lvl", level}, {"combo", 0}, {"diamond", 0}, {"festivalCoin", lanterns}}));
    ++level;
  }
  ServerReply Bonus(const std::string& type, int num) {
    return Step(Get("game/welfare/got-free-reward",
                    {{"uid", Uid()}, {"type", type}, {"num", std::to_string(num)}, {"isVideo", "False"}}));
  }

  int64_t uid;
  int level = 1;
};

TEST_F(UnreadPay, AServerGrantOutlivesPushesMadeBeforeItWasReadAndIsNeverPaidTwice) {
  const struct {
    const char* name;
    // Makes the requests that earn the pay and answers what they should have added, so it may run
    // only once in a round.
    std::function<Counts()> grant;
    // The device adds this grant to its own counters too, so its pushes carry it.
    bool deviceAdds = false;
  } cases[] = {
      {"the idiom chain's end",
       [&] {
         // The end of a chain has to name the slot that its start answered.
         const int chip = Step(Post("game/long/start", {{"uid", Uid()}})).data().at("slotID");
         Step(Post("game/long/end", {{"uid", Uid()}, {"slotID", std::to_string(chip)}}));
         return Counts{.energy = sandbox::kChainEnergy, .diamond = sandbox::kChainDiamonds};
       }},
      {"the poem duel's end",
       [&] {
         Step(Post("game/poem/start_game", {{"uid", Uid()}}));
         Step(Post("game/poem/finish_game", {{"uid", Uid()}, {"duration", "0"}, {"score", "0"}}));
         return Counts{.energy = sandbox::kPoemEnergy, .diamond = sandbox::kPoemDiamonds};
       }},
      {"the diamond pack",
       [&] {
         Step(Post("game/onlinePack/start", {{"uid", Uid()}}));
         return Counts{.diamond = sandbox::kOnlinePackDiamonds};
       }},
      {"a gift of tips",
       [&] {
         server.AddGift("player-1", 2, -1, 4);
         Step(Post("game/gift/take", {{"uid", Uid()}}));
         return Counts{.tipCnt = 4};
       }},
      {"the daily lottery",
       [&] {
         const json prize = Step(Post("game/lottery/start", {{"uid", Uid()}})).data();
         const int type = prize.at("lType");
         const int count = prize.at("count");
         using namespace sandbox::item;
         // The prize is the server's choice, so the expected pay is built from the reply. A prize
         // of any other kind gives zeros, and then the counters must stay as they were.
         return Counts{.energy = type == kEnergy ? count : 0,
                       .diamond = type == kIngot ? count : 0,
                       .tipCnt = type == kTip ? count : 0};
       }},
      {"the lantern double",
       [&] {
         // The amount equals the lanterns of the Pass(30) that opens each round; the two must
         // change together.
         Bonus("festival_coin", 30);
         return Counts{.festivalCoin = 30};
       }},
      {"the popup's doubled tips, which the device adds itself",
       [&] {
         Bonus("tipCnt", 5);
         return Counts{.tipCnt = 5};
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pass(30);  // a festival level, whose lanterns the device counts itself and the double then matches
    const Counts before = Read();
    const Counts pay = c.grant();
    // With 10 tips before a gift of 4, both pushes say 10 and the next read must say 14. With 10
    // before the popup's 5, both say 15 and the read must say 15, not 20.
    const Counts device = c.deviceAdds ? before + pay : before;
    Push(device);
    // The second push catches a server that adds the unread pay to the first one and then forgets
    // it.
    Push(device);
    const Counts after = Read();
    EXPECT_EQ(after, before + pay) << "paid once over pushes that could not hold it";
    // These figures hold the pay already. In the gift's example the push says 14, and a server
    // that still kept the 4 as unread would answer 18.
    Push(after);
    EXPECT_EQ(Read(), after) << "once read, the pay is the device's to push";
  }
}

}  // namespace
}  // namespace test
