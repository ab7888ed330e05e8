/*
 * Plays through whole screens from Fixtures/Lists with the sample item views: ranking, album and
 * prize draw. Each test shows a screen, fills its lists with numbers, then acts through drags,
 * taps and the wheel as a player would. After an action the driver waits for movement to end
 * before positions, pages or marks are read. Snap takes its pictures at chosen moments, so moving
 * a wait also changes what they show.
 */
#include "support/engine_test.h"
#include "ui_toolkit/lists/fast_list/grid_page.h"
#include "ui_toolkit/lists/fast_list/line_lists.h"
#include "ui_toolkit/lists/page_progress.h"
#include "ui_toolkit/lists/sample_items.h"
#include "ui_toolkit/lists/scroll_list/ui_scroll_list.h"

namespace game {
namespace {

using sample::Numbers;

class ListScreens : public test::EngineTest {
 protected:
  void Wheel(const std::string& over, float notches) {
    Input::Instance().Wheel(Find(over).worldPosition(), notches);
    driver.Frames();
  }

  static std::string Dots() {
    std::string dots;
    // Inactive toggles are included, because a page that does not exist shows as a hidden dot.
    for (const Toggle* dot : Find("pages").GetAllInChildren<Toggle>(Among::All)) {
      dots += !dot->node().activeSelf() ? '_' : dot->isOn() ? 'x' : 'o';
    }
    return dots;
  }
};

TEST_F(ListScreens, TenThousandRowsScrollWithOnlyAScreenfulAlive) {
  Show("Fixtures/Lists/Ranking");
  auto& list = Find("list").Require<FastListUI>();
  list.SetDataSource(Numbers(10'000));
  driver.Frames();
  Snap("list_ranking");

  driver.Drag({0, -400}, {0, 350}, 0.1);
  driver.Wait(3);
  EXPECT_GT(list.items().begin()->first, 20);
  const float coasted = list.content->anchoredPosition.y;
  Wheel("list", -3);
  // Three notches move the list 270 units, 90 for each.
  EXPECT_NEAR(list.content->anchoredPosition.y, coasted + 270, 1);

  list.GoToItem(9'999);
  driver.Wait(1.1);
  // Pulls the list past its end, from where it has to spring back.
  driver.Drag({0, -100}, {0, 200});
  driver.Wait(0.4);
  Snap("list_ranking_end");
  driver.Wait(1);
  // Rows are captioned from one, so index 9999 reads 10000.
  EXPECT_TRUE(driver.Sees("10000"));
  EXPECT_NEAR(Find("itemSeed_9999").worldBounds().min.y, list.viewport->worldBounds().min.y + 6, 1);
  // Views are never destroyed, so these are all that ever were: ten rows, one preloaded, and the seed.
  EXPECT_LE(root().GetAllInChildren<ListViewItem>(Among::All).size(), 12u);
}

TEST_F(ListScreens, TheScrollBarShowsWhileTheListIsMovedAndFollowsIt) {
  Show("Fixtures/Lists/Ranking");
  auto& list = Find("list").Require<FastListUI>();
  list.SetDataSource(Numbers(30));
  driver.Frames();
  const Rect track = list.scrollbar->worldBounds();
  EXPECT_NEAR(Find("handle").worldBounds().max.y, track.max.y, 0.1);

  driver.Drag({0, 0}, {0, 200}, 0.15);
  EXPECT_GT(list.scrollbar->alpha, 0.8);
  // Far more notches than the list is long, so it stops at the end with the handle at the bottom
  // of the track.
  Wheel("list", -100);
  driver.Wait(1.2);
  EXPECT_EQ(list.scrollbar->alpha, 0);
  EXPECT_NEAR(Find("handle").worldBounds().min.y, track.min.y, 0.1);

  list.SetDataSource(Numbers(3));
  driver.Drag({0, 0}, {0, 200}, 0.15);
  EXPECT_EQ(list.scrollbar->alpha, 0) << "nothing to scroll";
  list.autoHideScrollbar = false;
  driver.Frames();
  EXPECT_EQ(list.scrollbar->alpha, 1);
}

TEST_F(ListScreens, PagesTurnByFlickButtonAndWheel) {
  Show("Fixtures/Lists/Album");
  auto& book = Find("book").Require<FastListUI_HGridPage>();
  book.SetDataSource(Numbers(28));
  Find("strip").Require<FastListUI>().SetDataSource(Numbers(20) | std::views::reverse);
  Find("words").Require<FastListUI>().SetDataSource(Numbers(11) | std::views::transform(sample::Idiom));
  EXPECT_EQ(Dots(), "xoooo");

  const auto expectPage = [&](int page) {
    // Long enough for a page to finish turning; the exact position below would fail in the middle
    // of a turn.
    driver.Wait(0.7);
    EXPECT_EQ(book.page(), page);
    EXPECT_EQ(book.content->anchoredPosition.x, -500 * page);
  };
  // A slow drag of 200 is under half a page of 500, so the page falls back. The next one is
  // shorter, 120, but quick enough to count as a flick.
  driver.Drag({100, 200}, {-100, 200}, 1);
  expectPage(0);
  driver.Drag({100, 200}, {-20, 200}, 0.15);
  expectPage(1);
  EXPECT_TRUE(driver.Sees("2/5"));
  EXPECT_EQ(Dots(), "oxooo");
  Snap("list_album");
  // 300 is over half a page, so even a slow drag turns it.
  driver.Drag({-200, 200}, {100, 200}, 1);
  expectPage(0);
  driver.Drag({-240, 200}, {300, 200}, 3);
  expectPage(0);
  driver.Tap("preBtn");
  expectPage(0);
  // The button and the wheel follow each other without a wait, and both turns count: page 0
  // becomes page 2.
  driver.Tap("nextBtn");
  Wheel("book", -1);
  expectPage(2);
  book.GoToItem(27);
  expectPage(4);

  // Page 4 is gone: thirteen items at six to a page make three pages, so the book moves to the
  // last of them, and two dots are hidden.
  book.SetDataSource(Numbers(13));
  expectPage(2);
  EXPECT_EQ(Dots(), "oox__");
  book.node().sizeDelta.x += 400;
  book.cellWidth = 280;
  driver.Wait(0.7);
  EXPECT_EQ(book.page(), 2) << "a new width keeps the page";
  book.SetDataSource({});
  expectPage(0);
  // An empty book still shows the dot of page 0.
  EXPECT_EQ(Dots(), "x____");
}

TEST_F(ListScreens, ACardIsDrawnAndAChoiceIsTapped) {
  Show("Fixtures/Lists/Draw");
  auto& carousel = Find("carousel").Require<InfiniteScroll>();
  const auto cards = carousel.Init<sample::PrizeCard>(sample::PrizeCard::kPrizes);
  carousel.AutoCenter(true);
  auto& choices = Find("choices").Require<UIScrollList>();
  choices.SetItemRender<sample::ChoiceRow>(Find("choice"));
  choices.SetDataProvider(Numbers(100));
  Find("progress").Require<PageProgress>().TakeStep(3);

  const Task<> spin = carousel.ScrollToItem(cards[3]);
  // Asserted, because the checks on the centre card mean nothing before the spin has ended.
  ASSERT_TRUE(driver.WaitFor([&] { return spin.done(); }));
  // The caption counts from one, so this row has index 2.
  driver.Tap("第3题　亡羊补牢");
  Wheel("choices", -0.5f);
  Snap("list_draw");
  EXPECT_TRUE(cards[3]->isCenter);
  EXPECT_EQ(choices.selectedIndex(), 2);
}

TEST_F(ListScreens, ProgressPointsFillByStepsOrAtOnce) {
  Show("Fixtures/Lists/Draw");
  auto& progress = Find("progress").Require<PageProgress>();
  const auto shown = [&] {
    std::string points;
    for (const auto& point : progress.points())
      points += point->node().Require<Image>().sprite == point->fullSprite ? 'x' : 'o';
    return fmt::format("{} {}", points, progress.index());
  };
  progress.TakeStep(7);
  driver.Frames();
  // The index starts at -1 and stops at the last of five points, so seven steps end at 4.
  EXPECT_EQ(shown(), "xxxxx 4") << "steps taken before the start count";
  EXPECT_EQ(progress.points()[4]->node().localPosition(), (Vec2{264, 0}));
  progress.UndoStep(2);
  EXPECT_EQ(shown(), "xxxoo 2");
  // SetProgress fills points but leaves the index at 2, so later steps still count from there.
  progress.SetProgress(1);
  EXPECT_EQ(shown(), "xoooo 2");
  progress.SetProgress(9);
  progress.UndoStep(10);
  // All five points are full when UndoStep walks from index 2 down to -1. It empties only the
  // points it passes, so the last two stay full.
  EXPECT_EQ(shown(), "oooxx -1");
}

}  // namespace
}  // namespace game
