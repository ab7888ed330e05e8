/*
 * Tests the player's book of collected idioms and how it is kept in step with the server. Changes
 * apply to the local book at once and are reported; those that don't get through wait in two
 * SyncLocal queues, one for additions and one for removals. SyncIdiomBook later sends both queues
 * and merges the server's book into the local one. Settle lets outstanding replies arrive, so
 * checks made before it see the local effect alone.
 */
#include "data/init_mark.h"
#include "data/progress/progress_test.h"
#include "data/sync_local.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kAdd[] = "game/book/add";
constexpr char kDel[] = "game/book/del";
constexpr char kGet[] = "game/book/get";
constexpr char kReport[] = "game/book/report";

class WordBookTest : public test::ProgressTest {
 protected:
  // The two ids differ on purpose, so that each expected request shows which of them was used.
  WordBookTest() {
    player().uid = 42;
    InitMark::Instance().userId = "u-42";
  }

  // The fallback text tells a key that was never written from one that was written with an empty
  // list.
  std::string Stored(const char* key) { return engine().preferences().GetString(key, "absent"); }
  // An unset book is read as an empty one.
  static std::set<std::string> Book() { return player().collectIdiom.value_or(std::set<std::string>()); }
};

TEST_F(WordBookTest, AddingAndRemovingAnswerWhyNotAndReportEachChange) {
  std::vector<std::string> seen;
  engine::Object owner;
  Events().OnNewBookIdiom.Add(&owner, [&] { seen.emplace_back("new"); });
  Events().OnDelBookIdiom.Add(&owner, [&] { seen.emplace_back("gone"); });
  // Success is reported as no value; a refusal returns the text to show the player.
  EXPECT_EQ(player().RecordIdiom("一心一意"), std::nullopt);
  EXPECT_TRUE(player().IsIdiomRecorded("一心一意"));
  EXPECT_EQ(Stored("idiom"), R"(["一心一意"])");
  EXPECT_EQ(player().RecordIdiom("一心一意"), "一心一意已经添加到生词本");
  // The book already holds one idiom, so a limit of 1 makes it full, and the next addition is
  // refused although the idiom is new.
  conf().strangeMax = 1;
  EXPECT_EQ(player().RecordIdiom("三心二意"), "收藏的成语已经达到数量上限");
  EXPECT_EQ(player().DelIdiom("三心二意"), "您的生词本中没有该成语");
  EXPECT_EQ(player().DelIdiom("一心一意"), std::nullopt);
  EXPECT_EQ(Stored("idiom"), "[]");
  // The three refused calls raise no event; there is one entry for each real change.
  EXPECT_THAT(seen, ElementsAre("new", "gone"));
  Settle();
  // The removal names the player by the login's id.
  EXPECT_EQ(server.Sent(kAdd),
            std::vector{nlohmann::json::parse(R"({"uid":"42","str":"一心一意","ver":"2.1.0"})")});
  EXPECT_EQ(server.Sent(kDel),
            std::vector{nlohmann::json::parse(R"({"uid":"u-42","str":"一心一意","ver":"2.1.0"})")});
  EXPECT_THAT(SyncLocal::Record(), IsEmpty());
}

TEST_F(WordBookTest, ChangesLostToTheNetworkWaitForTheSyncAndRefusedOnesAreDropped) {
  SetOnline(false);
  player().RecordIdiom("甲");
  player().RecordIdiom("乙");
  // The addition of 甲 has not reached the server yet. Removing it cancels the queued addition, and
  // no removal needs to be queued.
  player().DelIdiom("甲");
  EXPECT_THAT(SyncLocal::Record(), ElementsAre("乙"));
  EXPECT_THAT(SyncLocal::Del(), IsEmpty());
  EXPECT_EQ(Stored("recordIdiom"), R"(["乙"])");

  SetOnline(true);
  // A network failure and a refusal are treated differently: 丙 failed to arrive and is queued for
  // the sync, while the removal of 乙 was answered with an error code and is not tried again.
  server.Fail(kAdd);
  player().RecordIdiom("丙");
  server.Answer(kDel, R"({"errcode":40001})");
  player().DelIdiom("乙");
  Settle();
  // The removal of 乙 also took back its queued addition, which would have brought it back.
  EXPECT_THAT(SyncLocal::Record(), ElementsAre("丙"));
  EXPECT_THAT(SyncLocal::Del(), IsEmpty());
  EXPECT_EQ(Book(), std::set<std::string>{"丙"});
  // The one request is for 乙; the offline removal of 甲 sent nothing.
  EXPECT_EQ(server.Sent(kDel).size(), 1u);
}

TEST_F(WordBookTest, ASyncTakesOnlyWhatItSentFromTheQueuesAndStoresAllAtOnce) {
  player().collectIdiom = {"甲", "乙", "戊"};
  SyncLocal::Record() = {"甲", "乙"};
  SyncLocal::Del() = {"丁"};
  // The 7 is no text and must be skipped without spoiling the rest of the list.
  server.Answer(kGet, R"({"errcode":0,"data":{"book":["甲","己","戊",7]}})");
  player().SyncIdiomBook();
  // Offline while the sync is under way.
  SetOnline(false);
  // These edits are made after the queues were sent but before the reply is handled. They must
  // survive it, so the reply may take only 甲 and 乙 from the additions and 丁 from the removals.
  player().RecordIdiom("丙");
  player().DelIdiom("戊");
  player().DelIdiom("甲");  // Sent as an addition already.
  SetOnline(true);
  Settle();
  EXPECT_EQ(server.Sent(kGet),
            std::vector{nlohmann::json::parse(R"({"uid":"42","add":"乙,甲","del":"丁","ver":"2.1.0"})")});
  EXPECT_THAT(SyncLocal::Record(), ElementsAre("丙"));
  EXPECT_THAT(SyncLocal::Del(), ElementsAre("戊", "甲"));
  // The server's list still names 戊 and 甲, but their pending removals keep them out. 己 is new from
  // the server, and 乙 stays although the reply doesn't list it, since its addition was just sent.
  EXPECT_EQ(Book(), (std::set<std::string>{"乙", "丙", "己"})) << "the removals of 戊 and 甲 are still to go";
  EXPECT_EQ(Stored("recordIdiom"), R"(["丙"])");
  EXPECT_EQ(Stored("delIdiom"), R"(["戊","甲"])");
  // Sets are written in byte order of their text, not in the order of the edits.
  EXPECT_EQ(Stored("idiom"), R"(["丙","乙","己"])");
}

TEST_F(WordBookTest, AFailedSyncKeepsItsQueues) {
  SyncLocal::Record() = {"甲"};
  SyncLocal::Del() = {"丁"};
  server.Fail(kGet);
  player().SyncIdiomBook();
  Settle();
  // The reply arrives this time but carries an error code. Its book must be ignored and both
  // queues kept, just as after a network failure.
  server.Answer(kGet, R"({"errcode":40010,"data":{"book":["己"]}})");
  player().SyncIdiomBook();
  Settle();
  EXPECT_EQ(server.Sent(kGet).size(), 2u);
  EXPECT_THAT(SyncLocal::Record(), ElementsAre("甲"));
  EXPECT_THAT(SyncLocal::Del(), ElementsAre("丁"));
  EXPECT_FALSE(player().IsIdiomRecorded("己"));

  // Offline the sync sends nothing, so the number of requests stays at 2.
  SetOnline(false);
  player().SyncIdiomBook();
  Settle();
  EXPECT_EQ(server.Sent(kGet).size(), 2u);
}

TEST_F(WordBookTest, AWrongIdiomIsReportedOnceAndCountsOffline) {
  player().ReportIdiom("对牛弹琴");
  driver.Wait(0.5);
  EXPECT_TRUE(driver.Sees("感谢反馈！我们会对该词进行审查"));
  // Gives the first message time to leave the screen, so that the check below can't find it and
  // mistake it for a second one.
  driver.Wait(5);
  player().ReportIdiom("对牛弹琴");
  driver.Wait(0.5);
  EXPECT_FALSE(driver.Sees("感谢反馈！我们会对该词进行审查"));
  // An offline report is remembered as made, but it is missing from the requests expected below.
  SetOnline(false);
  player().ReportIdiom("画蛇添足");
  Settle();
  EXPECT_EQ(server.Sent(kReport),
            std::vector{nlohmann::json::parse(R"({"uid":"42","str":"对牛弹琴","ver":"2.1.0"})")});
  EXPECT_TRUE(player().IdiomHaveReport("对牛弹琴"));
  EXPECT_TRUE(player().IdiomHaveReport("画蛇添足"));
  EXPECT_FALSE(player().IdiomHaveReport("守株待兔"));
}

}  // namespace
}  // namespace game
