/*
 * Checks how the player's data tracks dress items that are new to the player, the red dot that
 * goes with them, and the outfit last announced. Tests fill the shared PlayerData directly or
 * through the fake server, call its dress methods, then compare newDress, the badge and the list
 * in worn. Marks come from a level check or a purchase sync, and go one by one through OnDressOld.
 */
#include "data/progress/progress_test.h"
#include "data/red_dot_mgr.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr char kMakeup[] = "game/decorate/makeup";

ConfDressInfo Item(std::string type, int id, int level) {
  return ConfDressInfo{.did = id, .dtype = std::move(type), .level = level};
}

class DressTest : public test::ProgressTest {
 protected:
  // Adorn 3 can only be bought.
  DressTest() {
    *config().confDress.Value = {
        {"Adorn", {Item("Adorn", 1, 0), Item("Adorn", 2, 13), Item("Adorn", 3, 0)}},
        {"Ground", {Item("Ground", 1, 1), Item("Ground", 2, 13), Item("Ground", 3, 14)}}};
    player().uid = 42;
    // One below the level 13 of Adorn 2 and Ground 2, so a single pass unlocks one item of each
    // type and leaves Ground 3, at 14, out of reach.
    player().level = 12;
    links().hasDressListeners = [this] { return listening; };
    links().dressChanged = [this](const std::string& type, int id) {
      worn.push_back(fmt::format("{}{}", type, id));
    };
  }

  // 1 while anything is marked, not a count: two marked items still give 1.
  static int Badge() { return RedDotMgr::Instance().Get(RedDotType::Dress); }

  bool listening = true;
  std::vector<std::string> worn;
};

TEST_F(DressTest, ALevelMarksWhatItUnlocksOnceHoweverOftenItIsChecked) {
  player().dress = DressData{.purchase = {{"Adorn", {3}}}};
  player().PassRound(12, 0);
  EXPECT_THAT(player().newDress, ElementsAre(Pair("Adorn", ElementsAre(2)), Pair("Ground", ElementsAre(2))));
  player().CheckDressNew(13);
  player().CheckDressNew(13);
  EXPECT_THAT(player().newDress, ElementsAre(Pair("Adorn", ElementsAre(2)), Pair("Ground", ElementsAre(2))));
  EXPECT_EQ(Badge(), 1);

  // Without a purchase record nothing counts as unlocked, so every item reached is marked, still once.
  player().dress.reset();
  // Cleared so that the loop has to make every mark itself. At level 13 it marks Ground 1 and 2;
  // Adorn 1 and 3 have level 0 and are left out.
  player().newDress.clear();
  for (int i = 0; i < 3; ++i) player().CheckDressNew();
  EXPECT_THAT(player().newDress,
              ElementsAre(Pair("Adorn", ElementsAre(2)), Pair("Ground", ElementsAre(1, 2))));
}

TEST_F(DressTest, LookingAtTheNewItemsClearsThemAndTheBadge) {
  player().newDress = {{"Adorn", {2}}, {"Ground", {1, 2}}};
  player().OnDressOld("Ground", 1);
  EXPECT_TRUE(player().IsDressNew("Ground", 2));
  EXPECT_FALSE(player().IsDressNew("Ground", 1));
  EXPECT_EQ(Badge(), 1);
  player().OnDressOld("Ground", 2);
  // The second call finds the id gone already and must change nothing.
  player().OnDressOld("Ground", 2);
  EXPECT_FALSE(player().IsDressNew("Ground"));
  EXPECT_TRUE(player().IsDressNew());
  player().OnDressOld("Adorn", 2);
  EXPECT_FALSE(player().IsDressNew());
  EXPECT_EQ(Badge(), 0);
}

TEST_F(DressTest, ASyncMarksWhatWasBoughtSinceTheLastOne) {
  using Purchase = std::map<std::string, std::vector<int>>;
  player().CheckPurchaseDressNewWhenSync(nullptr, {{"Adorn", {1, 3}}, {"Ground", {1}}});
  EXPECT_THAT(player().newDress,
              ElementsAre(Pair("Adorn", ElementsAre(1, 3)), Pair("Ground", ElementsAre(1))));

  player().newDress = {{"Adorn", {3}}};
  const Purchase old{{"Adorn", {1}}};
  // Adorn 1 is in the old record and 3 is marked already, so only 2 is added, behind the 3. Ground
  // is missing from the old record, which makes its 1 new.
  player().CheckPurchaseDressNewWhenSync(&old, {{"Adorn", {1, 3, 2}}, {"Ground", {1}}});
  EXPECT_THAT(player().newDress,
              ElementsAre(Pair("Adorn", ElementsAre(3, 2)), Pair("Ground", ElementsAre(1))));
  EXPECT_EQ(Badge(), 1);
}

TEST_F(DressTest, TheServersDressIsTakenAndAnnouncedOnceUnlessForced) {
  // The makeup is JSON inside a string while the purchase is a plain object, so the first needs a
  // parse of its own.
  server.Answer(kMakeup, R"({"errcode":0,"data":{"makeup":"{\"Adorn\":3,\"Ground\":2}",
                                                 "purchase":{"Adorn":[3],"Ground":[2]}}})");
  Await(player().ParseDressData(false));
  ASSERT_TRUE(player().dress);
  EXPECT_THAT(player().dress->makeup, ElementsAre(Pair("Adorn", 3), Pair("Ground", 2)));
  EXPECT_THAT(player().newDress, ElementsAre(Pair("Adorn", ElementsAre(3)), Pair("Ground", ElementsAre(2))));
  EXPECT_THAT(worn, ElementsAre("Adorn3", "Ground2"));
  EXPECT_EQ(server.Sent(kMakeup),
            std::vector{nlohmann::json::parse(R"({"uid":"42","content":"","ver":"2.1.0"})")});

  // The same outfit comes back, so the count stays at 2; forcing it announces both types again and
  // gives 4.
  Await(player().ParseDressData(false));
  EXPECT_EQ(worn.size(), 2u);
  Await(player().ParseDressData(true));
  EXPECT_EQ(worn.size(), 4u);
  EXPECT_EQ(player().GetDressedId("Adorn"), 3);
}

TEST_F(DressTest, AnUnreadableDressReplyChangesAndAnnouncesNothing) {
  player().dress = DressData{.makeup = {{"Ground", 1}}};
  // The first reply has a makeup that is not JSON, the second a good one but no purchase. Either
  // one leaves the old record whole, even when forced.
  for (const char* reply : {R"({"errcode":0,"data":{"makeup":"{broken","purchase":{}}})",
                            R"({"errcode":0,"data":{"makeup":"{\"Ground\":2}"}})"}) {
    server.Answer(kMakeup, reply);
    Await(player().ParseDressData(true));
  }
  EXPECT_THAT(player().dress->makeup, ElementsAre(Pair("Ground", 1)));
  EXPECT_THAT(worn, IsEmpty());
}

TEST_F(DressTest, WithNobodyListeningTheNextRefreshAnnouncesInstead) {
  SetOnline(false);
  listening = false;
  Await(player().ParseDressData(false));
  EXPECT_THAT(worn, IsEmpty());
  player().dress->makeup["Ground"] = 2;
  listening = true;
  Await(player().ParseDressData(false));
  EXPECT_THAT(worn, ElementsAre("Ground2"));
  Await(player().ParseDressData(false));
  EXPECT_THAT(worn, ElementsAre("Ground2"));
}

TEST_F(DressTest, TheWornItemAndItsRow) {
  EXPECT_EQ(player().GetDressedId("Adorn"), 1) << "no dress record at all";
  player().dress = DressData{.makeup = {{"Ground", 0}}};
  // Once a record exists, a missing Adorn gives 0, while a missing Bed or a stored 0 for Ground
  // gives 1.
  EXPECT_EQ(player().GetDressedId("Adorn"), 0);
  EXPECT_EQ(player().GetDressedId("Ground"), 1);
  EXPECT_EQ(player().GetDressedId("Bed"), 1);
  ASSERT_TRUE(player().GetDressConfig("Ground", 3));
  EXPECT_EQ(player().GetDressConfig("Ground", 3)->level, 14);
  EXPECT_FALSE(player().GetDressConfig("Ground", 4));
  EXPECT_FALSE(player().GetDressConfig("Bed", 1));
}

}  // namespace
}  // namespace game
