/*
 * Checks how a reward entry is turned into what the popup draws: a picture with a count, a figure
 * with a name plate, or a chip with its word. Each look is built from a kind, a count and an extra
 * string, and comes back empty when the entry names nothing that can be shown. One test then walks
 * the configuration tables and loads the assets their looks name, so that a table row without its
 * art fails here and not in the popup.
 */
#include "rewards/popup/entry_look.h"

#include "data/progress/progress_test.h"
#include "engine/layout/layout.h"
#include "framework/assets/assets_manager.h"

namespace game {
namespace {

class EntryLookTest : public test::ProgressTest {
 protected:
  // The count is not an amount for every kind: for a wife it is her id and for a chip its index. A
  // dress is named by extra instead, as slot, underscore and id, so "Sky_6" is item 6 of the slot
  // Sky.
  static std::optional<EntryLook> Look(ItemType type, int count, std::string extra = "") {
    ItemNode node = ItemNode::ParseOneItem(type, count);
    node.extra = std::move(extra);
    return EntryLook::Of(node);
  }
};

TEST_F(EntryLookTest, EachKindIsShownItsOwnWay) {
  const auto tip = Look(ItemType::Tip, 5);
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->art, EntryLook::Art::Icon);
  EXPECT_EQ(tip->picture, "Assets/Res/Textures/ui/icon_bulb_N.png");
  EXPECT_FLOAT_EQ(tip->iconScale, 1.5f);
  EXPECT_EQ(tip->countText, "x5");
  EXPECT_FLOAT_EQ(Look(ItemType::Diamond, 3)->iconScale, 1.8f);

  const auto wife = Look(ItemType::Wife, 1);
  ASSERT_TRUE(wife);
  EXPECT_EQ(wife->figure, "Assets/Res/UI/Wifes/wife_1.ui");
  EXPECT_EQ(wife->plateName, "罗敷");
  EXPECT_EQ(wife->figureAt, Vec2(0, -50));
  EXPECT_TRUE(wife->countText.empty());

  const auto god = Look(ItemType::FortuneGod, 1);
  ASSERT_TRUE(god);
  EXPECT_EQ(god->figure, "Assets/Res/UI/Home/FortuneGods/god_1.ui");
  EXPECT_EQ(god->plateName, "招财童子");
  EXPECT_EQ(god->figureScale, Vec2(130, 130));
  EXPECT_EQ(god->normalText, "回 府");

  const auto adorn = Look(ItemType::Dress, 1, "Adorn_6");
  ASSERT_TRUE(adorn);
  EXPECT_EQ(adorn->figure, "Assets/Res/Dress/Adorn/6.ui");
  EXPECT_EQ(adorn->viceTitle, "装扮");
  const auto sky = Look(ItemType::Dress, 1, "Sky_6");
  ASSERT_TRUE(sky);
  EXPECT_EQ(sky->picture, "Assets/Res/Dress/Sky/small_6.png");
  EXPECT_EQ(sky->iconSize, Vec2(160, 160));
  EXPECT_EQ(sky->iconAt, Vec2(0, 30));

  const auto chip = Look(ItemType::IdiomWordRandom, 13);
  ASSERT_TRUE(chip);
  EXPECT_EQ(chip->art, EntryLook::Art::Chip);
  // Index 13 is expected to give story 1 and the third element of its word list: the last digit is
  // the place, counted from 1, and the digits before it are the story.
  EXPECT_EQ(chip->chipWord, config().confStory.Value->at(1).word[2]);
}

TEST_F(EntryLookTest, AnIdThatNamesNoRowOfOurTablesIsSkipped) {
  // Indexes 10 and 15 fail on the place within story 1, while 9991 fails on the story. The dress
  // cases break extra in turn by an unknown id, no id, an id that is not a number, an empty slot
  // and an unknown slot.
  const struct {
    ItemType type;
    int count;
    std::string extra;
  } unknown[] = {
      {ItemType::Wife, 9999, ""},     {ItemType::Wife, 0, ""},        {ItemType::IdiomWord, 9991, ""},
      {ItemType::IdiomWord, 10, ""},  {ItemType::IdiomWord, 15, ""},  {ItemType::IdiomWordRandom, 0, ""},
      {ItemType::Dress, 1, "Sky_99"}, {ItemType::Dress, 1, "Sky"},    {ItemType::Dress, 1, "Sky_x6"},
      {ItemType::Dress, 1, "_6"},     {ItemType::Dress, 1, "Roof_6"}, {ItemType::Tip, 0, ""}};
  for (const auto& [type, count, extra] : unknown)
    EXPECT_FALSE(Look(type, count, extra)) << static_cast<int>(type) << " " << count << " " << extra;
  EXPECT_TRUE(Logged("skips the wife 9999"));
}

// Whatever the tables let the server hand out, the popup has a figure or a picture for.
TEST_F(EntryLookTest, EveryFigureAndPictureThatAnEntryCanNameExists) {
  std::vector<EntryLook> looks = {*Look(ItemType::FortuneGod, 1)};
  for (auto type : {ItemType::Energy, ItemType::Tip, ItemType::Diamond}) looks.push_back(*Look(type, 1));
  for (const auto& [id, wife] : *config().confWifeInfo.Value) looks.push_back(*Look(ItemType::Wife, id));
  for (const auto& [slot, items] : *config().confDress.Value) {
    for (const auto& item : items)
      looks.push_back(*Look(ItemType::Dress, 1, slot + "_" + std::to_string(item.did)));
  }
  // Four looks are added without the wife and dress tables, so this fails if those tables came up
  // empty and the loops had nothing to check.
  EXPECT_GT(looks.size(), 30u);
  for (const EntryLook& look : looks) {
    if (!look.figure.empty()) EXPECT_TRUE(AssetsManager::Load<Layout>(look.figure)) << look.figure;
    if (!look.picture.empty()) EXPECT_TRUE(AssetsManager::Load<Sprite>(look.picture)) << look.picture;
  }
}

TEST(EntryPlateTest, TheNamePlateGrowsWithALongName) {
  // The width stays at 46. Two characters need a height of 106 and four need 128, so the two extra
  // characters add 22.
  EXPECT_EQ(EntryLook::PlateSize("罗敷"), Vec2(46, 106));
  EXPECT_EQ(EntryLook::PlateSize("五路财神"), Vec2(46, 128));
}

}  // namespace
}  // namespace game
