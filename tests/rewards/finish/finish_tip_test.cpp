/*
 * Checks the tip that counts the levels left until the next rank row and names what that row
 * raises. Text has three outcomes: a sentence, an empty string when nothing is raised, and no
 * value when the tip is to be hidden.
 */
#include "rewards/finish/finish_tip.h"

#include <gtest/gtest.h>

#include "framework/json/json_codecs.h"

namespace game {
namespace {

ConfLvl Row(int id, int hero, int house, int wives) {
  ConfLvl row;
  row.id = id;
  row.hero = hero;
  row.house = house;
  row.Wife_number = wives;
  return row;
}

TEST(FinishTipTest, NamesTheFirstRankTheNextRowRaises) {
  // The player is at level 12 and the next row at 15, so each case reads 3 levels left; only the
  // gain differs.
  const ConfLvl current = Row(10, 2, 2, 2);
  struct Case {
    ConfLvl target;
    const char* gain;
  };
  const Case cases[] = {
      {Row(15, 3, 3, 3), "升官"},  // the hero comes before the house and the wives
      {Row(15, 2, 3, 3), "换房"},  // the house before the wives
      {Row(15, 2, 2, 3), "招纳门客"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FinishTip::Text(&c.target, &current, 12),
              std::string("还差 <size=60><color=#66cc66>3</color></size> 关可") + c.gain);
  }
}

TEST(FinishTipTest, HiddenWithoutARowAheadOrWhenItIsReached) {
  const ConfLvl current = Row(10, 1, 1, 1);
  const ConfLvl target = Row(15, 2, 1, 1);
  EXPECT_EQ(FinishTip::Text(nullptr, &current, 12), std::nullopt);
  // Level 15 is the row itself, with nothing left to go, so the tip is hidden; level 14 still
  // shows 1.
  EXPECT_EQ(FinishTip::Text(&target, &current, 15), std::nullopt);
  EXPECT_EQ(FinishTip::Text(&target, &current, 16), std::nullopt);
  EXPECT_EQ(FinishTip::Text(&target, nullptr, 12), std::nullopt);
  EXPECT_EQ(FinishTip::Text(&target, &current, 14), "还差 <size=60><color=#66cc66>1</color></size> 关可升官");
}

TEST(FinishTipTest, BlankButShownWhenTheNextRowRaisesNothing) {
  const ConfLvl current = Row(10, 3, 3, 3);
  // The house falls from 3 to 2, and a lower rank is no gain, so no text is made.
  const ConfLvl target = Row(15, 3, 2, 3);
  EXPECT_EQ(FinishTip::Text(&target, &current, 12), std::string());
}

}  // namespace
}  // namespace game
