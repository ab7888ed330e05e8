#include <set>

#include "sandbox/rules/online_time.h"
#include "sandbox/rules/player.h"
#include "sandbox/server_test.h"

namespace test {
namespace {

constexpr int64_t kDay = 24 * 3600;

// The diamond pack pays a few times a day, never twice within its cooldown, and a new day brings them back.
TEST_F(ServerTest, DiamondPacksPayOnceEachWithACooldownAndADailyLimit) {
  const int64_t uid = Login();
  const std::string id = std::to_string(uid);
  const int diamonds = KeyInfo(uid).at("diamond");
  const auto take = [&] { return Post("game/onlinePack/start", {{"uid", id}}).errcode(); };

  ASSERT_EQ(KeyInfo(uid).at("onlinePackCount"), sandbox::kOnlinePacksADay);
  ASSERT_EQ(take(), 0);
  now += 1;
  EXPECT_EQ(take(), 41001) << "cooling down";
  for (int taken = 2; taken <= sandbox::kOnlinePacksADay; ++taken) {
    now += sandbox::kOnlinePackCooldown;
    ASSERT_EQ(take(), 0) << taken;
  }
  now += sandbox::kOnlinePackCooldown;
  EXPECT_EQ(take(), 42001) << "none left today";
  nlohmann::json record = KeyInfo(uid);
  EXPECT_EQ(record.at("diamond"), diamonds + sandbox::kOnlinePacksADay * sandbox::kOnlinePackDiamonds);
  EXPECT_EQ(record.at("onlinePackCount"), 0);

  now += kDay;
  EXPECT_EQ(KeyInfo(uid).at("onlinePackCount"), sandbox::kOnlinePacksADay) << "a new day";
  EXPECT_EQ(take(), 0);
}

// The day's bags: each falls due a spacing after the last was opened, stays ready until it is opened, and
// the day ends its count.
TEST(OnlineBagRules, EachBagFallsDueAfterTheLastWasOpenedAndWaitsUntilItIs) {
  std::set<std::string> waiting;
  int issued = 0;
  const sandbox::BagLedger ledger{.issue =
                                      [&] {
                                        const std::string key = "bag" + std::to_string(++issued);
                                        waiting.insert(key);
                                        return key;
                                      },
                                  .waiting = [&](const std::string& key) { return waiting.contains(key); }};
  sandbox::Player player;
  int64_t now = kServerStart;
  sandbox::OnlineBagState state = sandbox::LookAtOnlineBags(player, now, ledger);
  EXPECT_EQ(state.earnID, "");
  EXPECT_EQ(state.left, sandbox::kOnlineBagsADay);
  EXPECT_EQ(state.leftTime, sandbox::kOnlineBagSpacing) << "the day's first look starts the wait";

  for (int opened = 0; opened < sandbox::kOnlineBagsADay; ++opened) {
    now += sandbox::kOnlineBagSpacing - 1;
    EXPECT_EQ(sandbox::LookAtOnlineBags(player, now, ledger).leftTime, 1) << opened;
    now += 1;
    state = sandbox::LookAtOnlineBags(player, now, ledger);
    ASSERT_FALSE(state.earnID.empty()) << opened;
    EXPECT_EQ(state.left, sandbox::kOnlineBagsADay - opened) << "the ready one counts";
    now += 3600;  // Left unopened for an hour: still the same bag, and no other.
    EXPECT_EQ(sandbox::LookAtOnlineBags(player, now, ledger).earnID, state.earnID);
    waiting.erase(state.earnID);  // Opened; the game looks again at once.
    state = sandbox::LookAtOnlineBags(player, now, ledger);
    EXPECT_EQ(state.earnID, "");
    EXPECT_EQ(state.left, sandbox::kOnlineBagsADay - opened - 1);
  }
  EXPECT_EQ(issued, sandbox::kOnlineBagsADay);
  EXPECT_EQ(state.left, 0);
  EXPECT_EQ(state.leftTime, 0) << "nothing more to wait for today";

  now += kDay;
  state = sandbox::LookAtOnlineBags(player, now, ledger);
  EXPECT_EQ(state.left, sandbox::kOnlineBagsADay);
  EXPECT_EQ(state.leftTime, sandbox::kOnlineBagSpacing);
}

}  // namespace
}  // namespace test
