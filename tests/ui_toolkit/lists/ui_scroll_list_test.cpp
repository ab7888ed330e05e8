/*
 * Runs a scroll list inside a simulated engine and checks which item views exist, where they sit
 * and which elements count as selected. Make builds the view, hooks up the selection listener and
 * fills the list, so it has to run before ScrollTo, FirstName or Marked, which read the pointers
 * it stores. The tests then change data, selection or position and step frames before looking at
 * the views. The last test exercises ListCollection by itself, without an engine.
 */
#include "ui_toolkit/lists/scroll_list/ui_scroll_list.h"

#include "engine/scene/component_registry.h"
#include "support/engine_test.h"
#include "ui_toolkit/lists/sample_items.h"
#include "ui_toolkit/lists/scroll_list/list_collection.h"

namespace game {
namespace {

using sample::Numbers;
using testing::ElementsAre;

// Gives the markup a concrete item type to name; it adds no behaviour to its base.
struct PlainChoice : SelectAbleItem {};
REGISTER_COMPONENT(PlainChoice);

// A view of 300 by 300 and items of 50.
class ScrollList : public test::EngineTest {
 protected:
  static constexpr const char* kColumn = "ColumnLayout fitHeight='true'";

  // The listener is attached before the data arrives, so `selections` may already hold entries
  // from the first fill. A test that counts selections clears it first.
  UIScrollList& Make(const std::string& group, bool loop, int count, bool sideways = false) {
    Node& node = Build(fmt::format(R"(
      <node size="300" clip="true"><ScrollView vertical="{}" horizontal="{}"/><ToggleGroup/><UIScrollList useLoopItems="{}"/>
        <node name="content" anchor="topLeft" pivot="topLeft" size="300"><{}/></node>
        <node name="seed" size="{}" active="false"><Graphic/><LayoutElement/><PlainChoice/></node>
      </node>)",
                                   !sideways, sideways, loop, group, sideways ? "50 300" : "300 50"));
    list = node.Require<UIScrollList>();
    content = node.Find("content");
    // A null element, which reports that nothing is selected, is recorded as -1.
    list->OnSelect.Add(
        &node, [this](const ListElement& data) { selections.push_back(data ? *data.As<int>() : -1); });
    list->SetItemRender<PlainChoice>(*node.Find("seed"));
    list->SetDataProvider(Numbers(count));
    driver.Frames();
    return *list;
  }

  // The elements whose views look selected in any way.
  std::vector<int> Marked() const {
    // Goes through the existing views, not the data, so a selected element that is scrolled out of
    // sight is missing here. Each call also asserts that the view and its toggle agree.
    std::vector<int> marked;
    for (const auto& item : list->itemRenders()) {
      EXPECT_EQ(item->isSelected(), item->toggle().isOn());
      if (item->isSelected()) marked.push_back(*item->data().As<int>());
    }
    return marked;
  }
  // The content hangs from its top left corner, so a positive y or a negative x brings later items
  // into view.
  void ScrollTo(Vec2 position) {
    content->anchoredPosition = position;
    driver.Frames();
  }
  std::string FirstName() const { return list->itemRenders().front()->node().name; }

  Ref<UIScrollList> list;
  Ref<Node> content;
  std::vector<int> selections;
};

TEST_F(ScrollList, PaddingStandsInForTheViewsOutOfSight) {
  // In the column, 500 / 50 puts Item_10 first, and 7 views take 350 of the 102 * 50 = 5100 units,
  // leaving 5100 - 500 - 350 = 4250 below. The grid has 26 rows, 1300 units; its 30 views start at
  // row 10 and fill 8 rows, leaving 1300 - 500 - 400 = 400.
  const struct {
    const char* group;
    bool sideways;
    int views;
    const char* first;
    Insets padding;
  } cases[] = {
      {kColumn, false, 7, "Item_10", {0, 500, 0, 4250}},
      {"RowLayout fitWidth='true'", true, 7, "Item_10", {500, 0, 4250, 0}},
      {"GridLayout cellSize='50' columns='4' fitHeight='true'", false, 30, "Item_40", {0, 500, 0, 400}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    Make(c.group, true, 102, c.sideways);
    const Vec2 size = content->size();
    ScrollTo(c.sideways ? Vec2{-500, 0} : Vec2{0, 500});
    EXPECT_EQ(content->childCount(), c.views);
    EXPECT_EQ(FirstName(), c.first);
    EXPECT_EQ(content->Require<LayoutGroup>().padding, c.padding);
    EXPECT_EQ(content->size(), size);
  }
}

TEST_F(ScrollList, TheSelectionStaysWithItsElementWhileViewsAreReused) {
  Make(kColumn, true, 100);
  EXPECT_THAT(Marked(), ElementsAre(0));
  selections.clear();
  driver.Tap("Item_3");
  EXPECT_THAT(selections, ElementsAre(3));
  EXPECT_THAT(Marked(), ElementsAre(3));
  ScrollTo({0, 100});
  EXPECT_THAT(Marked(), ElementsAre(3));
  driver.Drag({0, -100}, {0, 400});
  driver.Wait(4);
  // Item 3 has no view now, yet it remains selected: scrolling back marks it again.
  EXPECT_THAT(Marked(), ElementsAre());
  ScrollTo({});
  EXPECT_THAT(Marked(), ElementsAre(3));
}

TEST_F(ScrollList, ScrollsToAnIndexInTheFrameItWasFilled) {
  Make(kColumn, true, 0).SetDataProvider(Numbers(100));
  // No frame has passed since the fill, so the list must find the position of element 40 before a
  // regular layout. The view is 300 high around the origin, which puts its top at 150.
  list->ShowItemOnTop(list->dataProvider()[40]);
  driver.Frames();
  EXPECT_NEAR(Find("Item_40").worldBounds().max.y, 150, 0.01);
  EXPECT_THAT(Marked(), ElementsAre(40));
  // False scrolls to the end, where the bottom of the last item meets the view's lower edge.
  list->SetScrollIndex(false);
  driver.Frames();
  EXPECT_NEAR(Find("Item_99").worldBounds().min.y, -150, 0.01);
  list->SetDataProvider(Numbers(50));
  driver.Frames();
  EXPECT_EQ(FirstName(), "Item_0");
  EXPECT_NEAR(list->verticalPosition(), 1, 1e-4);
}

TEST_F(ScrollList, TheViewsStayInSightWhenTheContentEndsUpWhereItWas) {
  Make(kColumn, true, 100).SetScrollIndex(40);
  // The jump to 40 and the return to the top happen within one frame, so the content's position
  // looks unchanged at the next one although the views must be those of the top.
  list->SetDataProvider(Numbers(100));
  driver.Frames();
  EXPECT_EQ(FirstName(), "Item_0");

  // Ten items are 500 high and can scroll by 200, so index 3 at 150 is within reach. The second
  // pass asks for the position the content already has.
  list->SetDataProvider(Numbers(10));
  for (int call = 0; call < 2; ++call) {
    list->SetScrollIndex(3);
    driver.Frames();
    EXPECT_GE(list->itemRenders().front()->node().worldBounds().max.y, 149.9) << "no gap at the top";
  }
}

TEST_F(ScrollList, FollowsItsDataWithoutLooping) {
  Make(kColumn, false, 9);
  list->SetSelectedIndex(8);
  // Index 9 is one past the end and leaves the selection at 8.
  list->SetSelectedIndex(9);
  EXPECT_THAT(Marked(), ElementsAre(8));

  const ListElement twice = list->dataProvider()[1];
  list->SetDataProvider({twice, list->dataProvider()[2], twice});
  // Removing an element that occurs twice takes out its first occurrence: 1, 2, 1 becomes 2, 1.
  list->Remove(twice);
  driver.Frames();
  EXPECT_EQ(content->childCount(), 2);
  EXPECT_EQ(list->dataProvider().back(), twice);
  EXPECT_THAT(Marked(), ElementsAre(2));

  list->SetDataProvider({});
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_EQ(selections.back(), -1);
}

TEST_F(ScrollList, ShowsNothingWithoutItsParts) {
  auto& bare = Build("<node><UIScrollList/></node>").Require<UIScrollList>();
  // This seed has a selectable item but no LayoutElement, and the list has no ScrollView; both are
  // logged and the later calls pass without creating views.
  bare.SetItemRender<PlainChoice>(Build("<node><PlainChoice/></node>"));
  bare.SetDataProvider(Numbers(3));
  bare.SetScrollIndex(2);
  EXPECT_TRUE(bare.itemRenders().empty());
  EXPECT_TRUE(Logged("scrollRect is null or verticalLayoutGroup is null"));
  EXPECT_TRUE(Logged("SetItemRender error:no LayoutElement or subclass of SelectAbleItem"));
}

TEST(ListCollection, AnnouncesItsOwnChangesAfterMakingThem) {
  Object listener;
  ListCollection<char> letters;
  std::vector<std::string> seen;
  letters.OnChange.Add(&listener, [&](const auto& now) { seen.emplace_back(now.begin(), now.end()); });
  letters.Add('a');
  letters.Insert('b', 0);
  letters.Set(1, 'c');
  // pop_back changes the list without an announcement, so five changes yield four entries and "b"
  // is not among them.
  letters.pop_back();
  letters.Clear();
  EXPECT_THAT(seen, ElementsAre("a", "ba", "bc", ""));
}

}  // namespace
}  // namespace game
