/*
 * Drives FastListUI through its line, grid and page layouts with small lists built in markup. Make
 * creates fresh entries, builds the node and sets the data source; the tests then scroll, jump or
 * change the data and step the driver. Each entry counts how often a view has bound it, which
 * tells needed binds from repeated ones. Cells are 100 with a gap of 4 unless a case says
 * otherwise, so most positions are multiples of 104.
 */
#include "engine/scene/component_registry.h"
#include "support/engine_test.h"
#include "ui_toolkit/lists/fast_list/line_lists.h"

namespace game {
namespace {

struct Entry : ListViewItemDataDirtyable {
  // Mutable because Show gets its entry as const.
  mutable int shown = 0;
};

struct EntryView : ListViewItemOf<Entry> {
  void Show(const Entry& entry) override { ++entry.shown; }
};
// The markup creates the view by this name, so it has to be registered.
REGISTER_COMPONENT(EntryView);

class FastList : public test::EngineTest {
 protected:
  // The layout text is pasted into the tag name, so it holds the layout's suffix followed by its
  // attributes, as in "VList gapV='0'". The entries of an earlier call are replaced.
  FastListUI& Make(const std::string& layout, const std::string& size, int count, bool active = true) {
    Node& node = Build(fmt::format(R"(
      <node size="{}" active="{}"><Graphic/><ScrollView/><FastListUI_{}/>
        <node name="viewport" inset="0"><node name="content"/></node>
        <node name="poolRoot" active="false"/>
        <node name="itemSeed"><EntryView/></node>
      </node>)",
                                   size, active, layout));
    entries.resize(count);
    std::ranges::generate(entries, [] { return std::make_shared<Entry>(); });
    auto& list = node.Require<FastListUI>();
    list.SetDataSource(entries);
    return list;
  }

  // From the view's top left corner.
  static Rect Cell(const FastListUI& list, int idx) {
    const Rect cell = list.items().at(idx)->node().worldBounds();
    const Vec2 corner = list.viewport->worldBounds().At({0, 1});
    // World y grows upwards, so the top edge is the distance from the corner down to max.y, and
    // min.y gives the bottom edge.
    return {{cell.min.x - corner.x, corner.y - cell.max.y}, {cell.max.x - corner.x, corner.y - cell.min.y}};
  }
  static float Scrolled(const FastListUI& list) {
    // A vertical list scrolls by raising y and a horizontal one by lowering x. The other
    // coordinate stays 0, so one formula gives a positive distance for both.
    return list.content->anchoredPosition.y - list.content->anchoredPosition.x;
  }

  std::vector<std::shared_ptr<Entry>> entries;
};

TEST_F(FastList, LaysOutItsCells) {
  const struct {
    const char* layout;
    const char* view;
    Vec2 content;
    int inUse;
    int idx;
    Vec2 corner;
    Vec2 size;
  } cases[] = {
      {"VList", "600 1000", {600, 2076}, 11, 2, {0, 208}, {600, 100}},
      {"VList padding='30 10 10 20'", "600 1000", {600, 2106}, 11, 2, {30, 218}, {560, 100}},
      {"VList padding='0 10' distributed='true'", "600 1000", {600, 2500}, 9, 1, {0, 137.5}, {600, 100}},
      {"HList padding='10 30 20 10'", "500 200", {2106, 200}, 6, 2, {218, 30}, {100, 160}},
      {"HList distributed='true'", "500 200", {2500, 200}, 5, 1, {137.5, 0}, {100, 200}},
      {"VGridList", "600 200", {600, 412}, 15, 6, {125, 104}, {100, 100}},
      {"VGridList distributedH='false' padding='8'", "600 200", {600, 428}, 15, 6, {112, 112}, {100, 100}},
      {"VGridList cellWidth='700'", "600 200", {600, 2076}, 3, 1, {-50, 104}, {700, 100}},
      {"HGridPage", "250 220", {1250, 220}, 8, 7, {400, 120}, {100, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    FastListUI& list = Make(c.layout, c.view, 20);
    driver.Frames(25);
    EXPECT_EQ(list.content->size(), c.content);
    EXPECT_EQ(std::ssize(list.items()), c.inUse);
    EXPECT_EQ(Cell(list, c.idx), (Rect{c.corner, c.corner + c.size}));
  }
}

TEST_F(FastList, SurvivesSizesOfZero) {
  // Sizes and gaps of zero make the pitch of a line zero, and a division by it would leave the
  // scroll position infinite or not a number.
  for (const char* layout : {"VList", "HList distributed='true'", "VGridList alignToItem='true'", "HGridPage",
                             "VList cellHeight='0' gapV='0' alignToItem='true'",
                             "VGridList cellWidth='0' cellHeight='0' gapH='0' gapV='0' distributedV='true'",
                             "HGridPage cellWidth='0' gapH='0'"}) {
    for (const char* view : {"0", "300"}) {
      FastListUI& list = Make(layout, view, 9);
      list.GoToItem(8);
      driver.Wait(1.1);
      EXPECT_TRUE(std::isfinite(Scrolled(list))) << layout << " in " << view;
      list.node().Destroy();
    }
  }
}

TEST_F(FastList, PreloadsEachElementOnceThroughOneSpareView) {
  FastListUI& list = Make("VList", "300 500", 20);
  // Six views for the rows in use and the spare one that preloads the rest.
  EXPECT_EQ(list.content->childCount(), 7);
  driver.Frames(12);
  // Fourteen elements are left after the first six, one for each frame, so the last is still
  // unbound after 12 frames and bound after 14.
  EXPECT_EQ(entries[19]->shown, 0);
  driver.Frames(2);
  EXPECT_FALSE(list.preload);
  for (const auto& entry : entries) EXPECT_EQ(entry->shown, 1);
  EXPECT_EQ(list.poolRoot->childCount(), 1);

  const Ref<ListViewItem> first = list.items().at(0);
  list.content->anchoredPosition.y = 104;
  driver.Frames();
  EXPECT_EQ(first->node().name, "itemSeed_6") << "the view that left is the one that comes in";
}

TEST_F(FastList, BindsAgainOnlyWhatChanged) {
  FastListUI& list = Make("VList", "300 500", 3);
  list.SetDataSource(entries);
  entries[1]->SetDirty(true);
  // The new element goes into the list and into entries, so that its own count, starting at zero,
  // is the one read below.
  list.dataSource()[2] = entries[2] = std::make_shared<Entry>();
  // An empty element still takes up a cell: with rows of 50 it starts at 3 * 54 = 162.
  list.dataSource().emplace_back();
  list.node().Require<FastListUI_VList>().cellHeight = 50;
  driver.Frames(3);
  const auto shown = [&] { return std::vector{entries[0]->shown, entries[1]->shown, entries[2]->shown}; };
  EXPECT_EQ(shown(), (std::vector{1, 2, 1}));
  EXPECT_EQ(Cell(list, 3), (Rect{{0, 162}, {300, 212}}));
  list.Refresh();
  EXPECT_EQ(shown(), (std::vector{2, 3, 2}));
  EXPECT_THROW(list.SetDataSource(std::vector{1, 2}), std::logic_error) << "elements of another type";
}

TEST_F(FastList, GoesToAnItemByTheShortestWay) {
  for (const char* layout : {"VList", "HList"}) {
    FastListUI& list = Make(layout, "500", 50, /*active=*/false);
    for (const auto [idx, scrolled] :
         {std::pair{2, 0}, {20, 17 * 104}, {19, 17 * 104}, {5, 5 * 104}, {49, 4696}, {-3, 0}}) {
      list.GoToItem(idx, false);
      EXPECT_EQ(Scrolled(list), scrolled) << layout << " to " << idx;
    }
    list.node().SetActive(true);
    list.GoToItem(entries[20]);
    // An entry that is not in the list is ignored and leaves the running glide alone.
    list.GoToItem(std::make_shared<Entry>());
    driver.Wait(1.1);
    EXPECT_EQ(Scrolled(list), 17 * 104);
    EXPECT_EQ(list.scrollRect->movement, ScrollView::Movement::Elastic);
  }
}

TEST_F(FastList, AJumpLandsOnItsItemInAnAlignedListOfFullSizeCells) {
  FastListUI& list = Make("HList cellWidth='500' gapH='0' alignToItem='true'", "500", 5);
  list.GoToItem(2, false);
  // Time enough for the alignment to act: it must not push the list on to another line after the
  // jump.
  driver.Wait(1.1);
  EXPECT_EQ(Scrolled(list), 1000);
}

TEST_F(FastList, SnapsToALineInTheDirectionOfTheDrag) {
  for (const auto& [layout, forward] : {std::pair{"VList", Vec2{0, 1}}, {"HList", Vec2{-1, 0}}}) {
    FastListUI& list = Make(std::string(layout) + " alignToItem='true'", "516", 30);
    const auto drag = [&](float distance, double seconds) {
      // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer loses the captured binding
      driver.Drag({}, forward * distance, seconds);
      driver.Wait(3.5);
      return Scrolled(list) / 104;
    };
    // 130 is 1.25 lines and goes on to 2. Pulling back by 30 leaves 1.71, which goes on to 1, not
    // to the nearest line.
    EXPECT_EQ(drag(130, 1), 2);
    EXPECT_EQ(drag(-30, 1), 1);
    const float flung = drag(200, 0.1);
    EXPECT_GT(flung, 5) << "it coasts first";
    EXPECT_EQ(flung, std::round(flung));
    EXPECT_EQ(drag(3000, 0.5), 25);
    list.node().Destroy();
    driver.Frames();
  }
}

TEST_F(FastList, AGlideEndsWhenTheListIsGrabbedOrEmptied) {
  FastListUI& list = Make("VList", "500", 200);
  list.GoToItem(199);
  // The drag runs across the list, so it adds no scrolling of its own; being grabbed is what ends
  // the glide, well short of the end at 20296.
  driver.Drag({}, {40, 0}, 0.05);
  driver.Wait(2);
  EXPECT_LT(Scrolled(list), 15'000);

  list.GoToItem(199);
  driver.Frames(3);
  // Emptied in mid-glide: the glide must not go on moving a list that has no items.
  list.SetDataSource({});
  driver.Wait(1.1);
  EXPECT_EQ(Scrolled(list), 0);
  EXPECT_TRUE(list.items().empty());
  EXPECT_FALSE(list.scrollRect->enabled());
}

}  // namespace
}  // namespace game
