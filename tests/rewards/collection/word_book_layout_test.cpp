/*
 * Checks the arithmetic that places the word book's idioms, without any window or node. Build
 * takes the idioms and a function that names each one's group, and gives back headers, items and
 * the height of the content, with y falling below zero down the list. The last test covers
 * WordList, a separate layout with its own slot sizes.
 */
#include "rewards/collection/word_book/word_book_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rewards/collection/word_book/word_list.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;

// Every idiom's group is its first character, so that tests choose the groups.
std::string FirstCharacter(const std::string& idiom) { return idiom.substr(0, 1); }

TEST(WordBookLayout, GroupsByFirstPinyinLetterWithoutItsTone) {
  // The accented letters take several bytes in UTF-8, so the key cannot be just the first byte. An
  // empty pronunciation goes to the group of others.
  const std::pair<const char*, const char*> cases[] = {{"ān jū lè yè", "a"}, {"ǎi", "a"},      {"à", "a"},
                                                       {"ó", "o"},           {"ě", "e"},       {"ì", "i"},
                                                       {"ǔ", "u"},           {"mò míng", "m"}, {"", "其他"}};
  for (const auto& [pron, key] : cases) EXPECT_EQ(WordBookLayout::FirstLetterKey(pron), key) << pron;
}

TEST(WordBookLayout, PlacesHeadersAndRowsDownTheList) {
  // The idioms are given out of order and must come out sorted within their group.
  const auto layout = WordBookLayout::Build({"a4", "a2", "a3", "a1", "b1"}, FirstCharacter);
  // Rows start 78 below their header and are 67 apart. Group a ends with the row at -145, and the
  // next header follows 117 lower, at -262, which puts b1 at -340.
  EXPECT_THAT(layout.headers, ElementsAre(Field(&WordBookLayout::Header::pos, Vec2{20, 0}),
                                          Field(&WordBookLayout::Header::pos, Vec2{20, -262})));
  std::vector<std::pair<std::string, Vec2>> placed;
  placed.reserve(layout.items.size());
  for (const auto& item : layout.items) placed.emplace_back(item.word, item.pos);
  EXPECT_THAT(placed, ElementsAre(std::pair{"a1", Vec2{-190, -78}}, std::pair{"a2", Vec2{0, -78}},
                                  std::pair{"a3", Vec2{190, -78}}, std::pair{"a4", Vec2{-190, -145}},
                                  std::pair{"b1", Vec2{-190, -340}}));
  EXPECT_EQ(layout.contentHeight, 117 + 340 + 117);
}

TEST(WordBookLayout, OneIdiomGivesTheShortestList) {
  // A single row at 78 with 117 added twice: 78 + 234 = 312.
  EXPECT_EQ(WordBookLayout::Build({"a"}, FirstCharacter).contentHeight, 312);
}

TEST(WordBookLayout, ALongIdiomNeverStartsInTheLastColumnAndTakesTwoSlots) {
  // After a1 and a2 only the last column is free, so a3xyz moves to the next row. It fills the
  // columns at -190 and 0 there, which leaves 190 for a4.
  const auto layout = WordBookLayout::Build({"a1", "a2", "a3xyz", "a4"}, FirstCharacter);
  ASSERT_EQ(layout.items.size(), 4u);
  EXPECT_EQ(layout.items[2].word, "a3xyz");
  EXPECT_EQ(layout.items[2].pos, (Vec2{-190, -145}));
  EXPECT_EQ(layout.items[3].pos, (Vec2{190, -145}));
}

TEST(WordBookLayout, OthersComeAfterTheLettersAndPagesAreBandsOf400) {
  const auto layout = WordBookLayout::Build({"zz", "其"}, [](const std::string& idiom) {
    return idiom == "zz" ? std::string("z") : std::string(WordBookLayout::kOtherKey);
  });
  EXPECT_THAT(layout.headers, ElementsAre(Field(&WordBookLayout::Header::key, "z"),
                                          Field(&WordBookLayout::Header::key, "其他")));
  // A band includes its upper edge: -400 already belongs to page 1.
  EXPECT_EQ(WordBookLayout::PageOf(-78), 0);
  EXPECT_EQ(WordBookLayout::PageOf(-400), 1);
  EXPECT_EQ(WordBookLayout::PageOf(-801), 2);
}

TEST(WordList, PutsALongIdiomAtTheStartOfTheNextRow) {
  // Slots are 200 wide and rows 55 high. The long idiom leaves the slot at 415 in the first row
  // empty, takes 15 and 215 in the second, and the next idiom lands at 415.
  EXPECT_THAT(WordList::Positions({"一心一意", "三心二意", "八仙过海各显神通", "四平八稳"}),
              ElementsAre(Vec2{15, 0}, Vec2{215, 0}, Vec2{15, -55}, Vec2{415, -55}));
}

}  // namespace
}  // namespace game
