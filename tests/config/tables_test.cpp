/*
 * Checks the lookups that the config manager offers over the game's real tables, so the expected
 * values depend on the shipped content. Some answers come from lists derived from the upgrade
 * table, others straight from a row, with nullptr, an empty text or 0 for an unknown key.
 * Dictionary entries are decoded on request and then kept, and upgrade rows past the last one are
 * made up as the player's level climbs. Dress items unlock according to the host's purchases and
 * player level.
 */
#include <algorithm>

#include "config_test.h"

namespace test {
namespace {

using ConfigTablesTest = ConfigTest;

TEST_F(ConfigTablesTest, RanksComeFromTheUpgradeTable) {
  const std::vector<int>& keys = config.GeUpgradeKeyLevels();
  // One key level per row of the upgrade table, whichever rank the row raises.
  ASSERT_EQ(keys.size(), config.GetLvlConf().size());
  EXPECT_TRUE(std::ranges::is_sorted(keys));
  EXPECT_EQ(keys.front(), 1);
  EXPECT_EQ(keys.back(), 10001);
  // The hero rank rises at 2, 4 and 13, the house rank at 7, 16 and 23.
  EXPECT_THAT(config.GetHeroUpgradeKeyLevels(), testing::IsSupersetOf({2, 4, 13, 19}));
  EXPECT_EQ(config.GetHeroUpgradeKeyLevels().front(), 2);
  EXPECT_EQ(config.GetHouseUpgradeKeyLevels().front(), 7);
  EXPECT_THAT(config.GetHouseUpgradeKeyLevels(), testing::IsSupersetOf({7, 16, 23}));
  // Level 13 raises the hero rank only, so the house list must leave it out. The binary search
  // relies on that list being sorted.
  EXPECT_FALSE(std::ranges::binary_search(config.GetHouseUpgradeKeyLevels(), 13));
}

// Looks for the greatest row at or below the level. There are no rows 3 and 6, so those give rows
// 2 and 4; 50000 gives the last row, and 0 and below lie before the first.
TEST_F(ConfigTablesTest, RelatedRowIsTheNearestBelow) {
  EXPECT_EQ(config.GetRelatedLvlConfByLevel(0), nullptr);
  EXPECT_EQ(config.GetRelatedLvlConfByLevel(-5), nullptr);
  EXPECT_EQ(config.GetRelatedLvlConfByLevel(1)->id, 1);
  EXPECT_EQ(config.GetRelatedLvlConfByLevel(3)->id, 2);
  EXPECT_EQ(config.GetRelatedLvlConfByLevel(6)->id, 4);
  EXPECT_EQ(config.GetRelatedLvlConfByLevel(50000)->id, 10001);
}

// Takes the range, then the hero rank, house rank and wives the player has, and returns the first
// row in the range that asks for more of any of them, or 0.
TEST_F(ConfigTablesTest, NextLevelUpIsTheFirstRowAskingForMore) {
  struct Case {
    int start, end, role, house, wives, expected;
  };
  // The first three cases meet one demand at a time, which moves the answer on from 2 to 7 to 10.
  // The last case shows that both ends of the range count, since 2 to 2 still finds level 2.
  for (const Case& c : std::vector<Case>{
           {1, 10, 1, 1, 0, 2},   // Level 2 asks for hero 2.
           {1, 10, 3, 1, 0, 7},   // Level 7 asks for house 2.
           {1, 10, 3, 2, 0, 10},  // Level 10 asks for a wife.
           {3, 6, 3, 1, 0, 0},    // Level 4 asks for hero 3, which the player has.
           {1, 10, 33, 33, 999, 0},
           {10, 1, 1, 1, 0, 0},  // An empty range.
           {2, 2, 1, 1, 0, 2},
       }) {
    EXPECT_EQ(config.FindNextLvlUp(c.start, c.end, c.role, c.house, c.wives), c.expected)
        << c.start << ".." << c.end << " role " << c.role << " house " << c.house << " wives " << c.wives;
  }
}

TEST_F(ConfigTablesTest, RowsPastTenThousandFollowTheLastOne) {
  const int wivesAt10001 = config.GetLvlConf().at(10001).Wife_number;
  // Lists the rows past 10001 with their wives counted relative to that row, so the checks do not
  // depend on the number in the content.
  const auto added = [&] {
    std::vector<std::pair<int, int>> rows;
    for (const auto& [key, row] : config.GetLvlConf()) {
      if (key > 10001) rows.emplace_back(key, row.Wife_number - wivesAt10001);
    }
    return rows;
  };
  using Rows = std::vector<std::pair<int, int>>;
  host->playerLevel = 10000;
  config.UpdateLvlConfLevel();
  EXPECT_EQ(added(), Rows{});
  // Rows come 20 apart, each asking for one wife more. From 10001 to 10019 a single row ahead,
  // 10021, is enough, and the second pass shows that a repeated call adds nothing.
  for (const int level : {10001, 10019}) {
    host->playerLevel = level;
    config.UpdateLvlConfLevel();
    EXPECT_EQ(added(), (Rows{{10021, 1}})) << level;
  }
  // One level short of row 10021 the row after it, 10041, is added as well, so there is a next
  // goal before the current one is reached.
  host->playerLevel = 10020;
  config.UpdateLvlConfLevel();
  EXPECT_EQ(added(), (Rows{{10021, 1}, {10041, 2}}));
  // Rows already there stay as they are.
  config.confLvl.Value->at(10041).Wife_number = wivesAt10001 + 40;
  host->playerLevel = 10040;
  config.UpdateLvlConfLevel();
  // Row 10061 asks for 3 more than row 10001, not for 41: the number comes from the distance to
  // 10001 and not from the row before, which was changed above.
  EXPECT_EQ(added(), (Rows{{10021, 1}, {10041, 40}, {10061, 3}}));
  const game::ConfLvl& synthetic = config.GetLvlConf().at(10061);
  EXPECT_EQ(synthetic.id, 10061);
  // Apart from its id and its wives, a made-up row takes its demands from the last real one, as
  // the hero rank shows.
  EXPECT_EQ(synthetic.hero, config.GetLvlConf().at(10001).hero);
}

TEST_F(ConfigTablesTest, TitlesByRank) {
  EXPECT_EQ(config.GetRoleNameByLvl(0), "");
  EXPECT_EQ(config.GetRoleNameByLvl(1), "白丁");
  EXPECT_EQ(config.GetRoleNameByLvl(33), "丞相");
  // Ranks run from 1 to 33, so 0 and 34 both fall outside and give an empty title.
  EXPECT_EQ(config.GetRoleNameByLvl(34), "");
  EXPECT_EQ(config.GetRoleNames().size(), 33u);
  ASSERT_EQ(config.GetHouseNames().size(), 33u);
  EXPECT_EQ(config.GetHouseNames().front(), "草棚");
  EXPECT_EQ(config.GetFortuneGodConf(3)->name, "纳珍天尊");
  EXPECT_EQ(config.GetFortuneGodConf(3)->need, 1200);
  EXPECT_EQ(config.GetFortuneGodConf(0), nullptr);
  EXPECT_EQ(config.confRedBagUpgrade.Value->role.at(5), 2);
}

TEST_F(ConfigTablesTest, Companions) {
  EXPECT_EQ(config.GetWifeNameById(1), "罗敷");
  // The two lookups return the same object, not equal copies.
  EXPECT_EQ(config.GetWifeConf(1), config.GetConfWife(1));
  EXPECT_EQ(config.GetConfWife(1)->pro, 60);
  EXPECT_EQ(config.GetWifeGroupById(1), 1);
  EXPECT_EQ(config.GetWifeRankById(1), 1);
  EXPECT_EQ(config.GetConfWife(9999), nullptr);
  // The lookups of single members must cope with a missing companion themselves, as there is no
  // row to read from.
  EXPECT_EQ(config.GetWifeNameById(9999), "");
  EXPECT_EQ(config.GetWifeGroupById(9999), 0);
  EXPECT_EQ(config.GetWifeRankById(9999), 0);
  // Every companion of the album exists.
  for (const auto& [id, chapter] : *config.confHandBook.Value) {
    for (const int wife : chapter.Wifeid) EXPECT_NE(config.GetConfWife(wife), nullptr) << id << ": " << wife;
  }
}

TEST_F(ConfigTablesTest, DictionaryEntriesDecodeWhenFirstAskedFor) {
  // Has to come before any lookup, because the first GetWordDetail puts an entry into datas.
  EXPECT_TRUE(config.confWordInfo.Value->datas.empty()) << "start-up decoded an entry";
  const auto entry = config.GetWordDetail("实事求是");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->source, "《汉书》");
  EXPECT_EQ(entry->pron, "shí shì qiú shì");
  EXPECT_EQ(config.GetWordDetail("实事求是"), entry);
  // Asking twice for the same idiom leaves one decoded entry.
  EXPECT_EQ(config.confWordInfo.Value->datas.size(), 1u);
  EXPECT_EQ(config.GetWordDetail("没有这词"), nullptr);
  // The pools name idioms of the dictionary.
  const game::ConfWordBank& bank = *config.confWordBank.Value;
  // Stops the test if the pool is empty, since front() on an empty vector is undefined.
  ASSERT_FALSE(bank.easy.empty());
  EXPECT_NE(config.GetWordDetail(bank.easy.front()), nullptr);
  EXPECT_NE(config.GetWordDetail(bank.hard.back()), nullptr);
}

TEST_F(ConfigTablesTest, SmallerTables) {
  const game::ConfShop& shop = *config.confIap.Value;
  ASSERT_FALSE(shop.membership.empty());
  EXPECT_EQ(shop.membership.front().goodsID, "vip_life");
  EXPECT_EQ(shop.membership.front().type, "10");
  ASSERT_FALSE(shop.itemPack.listGiftDouble.empty());
  EXPECT_EQ(shop.itemPack.listGiftDouble.front().rewards.front().type, 1);
  EXPECT_FALSE(shop.itemPack.listGiftSingle.empty());
  EXPECT_EQ(config.GetOnlineConf().iap, config.confIap.Value) << "the server retunes the shop's own object";

  const auto& ground = config.confDress.Value->at("Ground");
  // An assertion rather than an expectation, because the lines below index into the list.
  ASSERT_EQ(ground.size(), 6u);
  EXPECT_EQ(ground[1].name, "石板路");
  EXPECT_EQ(ground[1].level, 20);
  EXPECT_EQ(config.confStory.Value->at(1).name, "守株待兔");
  EXPECT_EQ(config.confJudge.Value->at("1").typo, "急");
}

TEST_F(ConfigTablesTest, DressUnlocksByPurchaseOrLevel) {
  game::ConfDressInfo item{.did = 3, .dtype = "Ground", .level = 121};
  // With no purchase map at all the item stays locked; the next line supplies an empty map so that
  // the level can count.
  EXPECT_FALSE(item.isUnlock()) << "no purchase map";
  host->purchases.emplace();
  host->playerLevel = 120;
  EXPECT_FALSE(item.isUnlock());
  // The item's own level is enough: 120 is too low for 121, and 121 unlocks it.
  host->playerLevel = 121;
  EXPECT_TRUE(item.isUnlock());
  // An item with level 0 can only be bought. Otherwise each player would have it from the start.
  game::ConfDressInfo bought{.did = 4, .dtype = "Ground", .level = 0};
  EXPECT_FALSE(bought.isUnlock()) << "level 0 unlocks nothing";
  (*host->purchases)["Ground"] = {4};
  EXPECT_TRUE(bought.isUnlock());
  (*host->purchases)["Sky"] = {3};
  // Puts the level below 121 again, so that only a purchase could unlock the item. The id 3 is
  // bought, but under Sky and not under Ground.
  host->playerLevel = 1;
  EXPECT_FALSE(item.isUnlock()) << "bought under another kind";
}

}  // namespace
}  // namespace test
