/*
 * Tests the word book window on the player's collected idioms: the empty state, live changes made
 * from the detail dialog, and a full book of 1000. Items() holds the idioms that have a live item
 * at the moment, which for a long book is a small part of the whole. Book contents are set up
 * before OpenBook, and the scrolling test then compares the live items before and after.
 */
#include "rewards/collection/word_menu_pannel.h"

#include "collection_test.h"
#include "config/config_mgr.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/events/game_global.h"
#include "rewards/collection/word_book/idiom_word.h"
#include "rewards/collection/word_detail.h"

namespace game {
namespace {

class WordMenuTest : public CollectionTest {
 protected:
  static PlayerData& player() { return PlayerData::Instance(); }
  static WordMenuPannel& Book() { return Find("WordMenu").Require<WordMenuPannel>(); }
  // The node that the scroller moves: its sizeDelta.y is the length of the list and its
  // anchoredPosition.y tells how far it has been scrolled.
  static Node& List() { return *Find("wordScroller").Require<ScrollView>().content; }
  // Idioms of the dictionary, the easy ones first.
  static std::vector<std::string> DictionaryIdioms(size_t count) {
    const auto& bank = *ConfigMgr::Instance().confWordBank.Value;
    std::vector<std::string> idioms = bank.easy;
    idioms.insert(idioms.end(), bank.normal.begin(), bank.normal.end());
    idioms.insert(idioms.end(), bank.hard.begin(), bank.hard.end());
    // Taking the smaller number keeps resize from padding a short dictionary with empty strings.
    // The caller checks the size it got.
    idioms.resize(std::min(count, idioms.size()));
    return idioms;
  }
  void OpenBook() {
    WordMenuPannel::Show();
    driver.Wait(0.7);
  }
  // Drags the list up by about `distance` and lets it settle.
  void ScrollBy(float distance) {
    const Vec2 centre = Find("wordScroller").worldBounds().center();
    // Dragging upwards brings up the lower rows. The list may travel on after the release, hence
    // the wait and only a rough distance.
    driver.Drag(centre, centre + Vec2{0, distance}, 0.2);
    driver.Wait(1.5);
  }
};

TEST_F(WordMenuTest, AnEmptyBookShowsItsLimitAndTheHint) {
  OpenBook();
  Snap("word_book_empty");
  EXPECT_EQ(Find("numLabel").Require<Label>().text(), "0/1000");
  EXPECT_TRUE(Find("tips").activeInHierarchy());
  EXPECT_FALSE(Find("wordScroller").activeInHierarchy());
}

TEST_F(WordMenuTest, OpeningClearsTheBadgeOfNewIdiomsAndChangesShowAtOnce) {
  player().RecordIdiom("莫名其妙");
  // The badge is set by hand beside the record, so that there is something for the opening to
  // clear.
  RedDotMgr::Instance().AddInfo(RedDotType::AddIdiom, "莫名其妙");
  OpenBook();
  EXPECT_EQ(RedDotMgr::Instance().Get(RedDotType::AddIdiom), 0);
  EXPECT_EQ(Book().Items().count("莫名其妙"), 1u);
  // The header of the idiom's group, from the first letter of mò.
  EXPECT_TRUE(driver.Sees("m"));

  driver.Tap("莫名其妙");
  ASSERT_NE(root().GetInChildren<WordDetail>(), nullptr);
  // The detail lies over the open book, which must drop the idiom, and later take it back, without
  // being opened again.
  driver.Tap("delWordBtn");
  EXPECT_EQ(Book().Items().count("莫名其妙"), 0u);
  EXPECT_TRUE(Find("tips").activeInHierarchy());
  // The open book takes no badge for what it shows itself.
  driver.Tap("wordMenuBtn");
  EXPECT_EQ(Book().Items().count("莫名其妙"), 1u);
  EXPECT_EQ(RedDotMgr::Instance().Get(RedDotType::AddIdiom), 0);
}

TEST_F(WordMenuTest, AFullBookKeepsOnlyTheVisibleBandsAliveAndRecyclesWhileScrolling) {
  const std::vector<std::string> idioms = DictionaryIdioms(1000);
  ASSERT_EQ(idioms.size(), 1000u);
  // Fills the book in one step before the window opens, so the first layout already covers all
  // 1000 idioms.
  player().collectIdiom.emplace(idioms.begin(), idioms.end());
  OpenBook();
  Snap("word_book_full");
  EXPECT_EQ(Find("numLabel").Require<Label>().text(), "1000/1000");
  const size_t firstScreen = Book().Items().size();
  EXPECT_GT(firstScreen, 10u);
  EXPECT_LT(firstScreen, 80u);
  // Three columns and rows of 67 units: 333 * 67 = 22311. Headers and long idioms only add to
  // this.
  EXPECT_GT(List().sizeDelta.y, 1000 / 3 * 67);

  // The names are copied because the map itself changes as the list scrolls.
  const std::set<std::string> before = [&] {
    std::set<std::string> names;
    for (const auto& [idiom, item] : Book().Items()) names.insert(idiom);
    return names;
  }();
  for (int i = 0; i < 6; ++i) ScrollBy(500);
  Snap("word_book_scrolled");
  EXPECT_GT(List().anchoredPosition.y, 1200);
  EXPECT_LT(Book().Items().size(), 80u);
  for (const auto& [idiom, item] : Book().Items()) {
    EXPECT_FALSE(before.contains(idiom)) << idiom << " should have been recycled";
    // A reused item must have been given its new idiom, or its word would no longer match its key.
    EXPECT_EQ(item->Word(), idiom);
    EXPECT_TRUE(item->node().activeInHierarchy());
  }
  // Items are reused, not made anew for every band.
  EXPECT_LT(List().childCount() + Find("wordPool").childCount(), 200);
}

}  // namespace
}  // namespace game
