/*
 * Shows, resizes and hides a speech bubble loaded from its layout. The first tests cover its
 * height and the line breaks it inserts, the others what becomes of the tasks when showing and
 * hiding overlap.
 */
#include "ui_toolkit/tip_bubble.h"

#include "support/engine_test.h"

namespace game {
namespace {

class TipBubbleTest : public test::EngineTest {
 protected:
  Node& node =
      Build(R"(<node><include layout="Kit/TipBubble" textWidth="280" active="false"/></node>)").child(0);
  TipBubble& bubble = node.Require<TipBubble>();
  Label& label = *bubble.tipLabel;
};

TEST_F(TipBubbleTest, GrowsForSeveralLinesAndShrinksBack) {
  bubble.ShowTip("点一下下方的字，把它填进空格里，凑成一句完整的成语吧！", true);
  EXPECT_EQ(label.style.alignment, TextAnchor::UpperLeft);
  // Three lines of 35 plus 68 make 173. A single line gets 100, not the 103 this sum would give.
  EXPECT_FLOAT_EQ(node.size().y, 3 * 35 + 68);
  EXPECT_TRUE(bubble.continueLabel->running());

  bubble.ShowTip("真棒！", false);
  EXPECT_EQ(label.style.alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(node.size().y, 100);
  EXPECT_FALSE(bubble.continueLabel->running());
}

TEST_F(TipBubbleTest, HangsOneMarkOnTheLineBefore) {
  // With three characters to a line, one mark or space may hang behind the third, which widens the
  // label by 30. A second mark moves to the next line, as does a closing quote. The rare character
  // takes four bytes in UTF-8 but counts once.
  const struct {
    std::string text;
    std::string broken;
    float width;
  } cases[] = {
      {"一二三，四五六七", "一二三，\n四五六\n七", 310},
      {"一二三四五六七", "一二三\n四五六\n七", 280},
      {"一二三。", "一二三。", 310},
      {"一二三！？四", "一二三！\n？四", 310},
      {"一二三 四", "一二三 \n四", 310},
      {"一二三’四", "一二三\n’四", 280},
      {"一二𠮷三", "一二𠮷\n三", 280},
      {"", "", 280},
  };
  for (const auto& [text, broken, width] : cases) {
    bubble.SetTextAndAutoWidth(text, 3);
    EXPECT_EQ(label.text(), broken);
    EXPECT_EQ(label.node().size().x, width) << text;
  }
}

TEST_F(TipBubbleTest, HidingCutsThePopInShortWithoutStrandingItsCaller) {
  const Task<> showing = bubble.ShowTip("你好", false);
  EXPECT_EQ(node.scale.x, 0.5f);
  driver.Frames(2);
  const Task<> hiding = bubble.HideTip();
  driver.Frames(2);
  // The pop-in was cut short, yet its task ends, so a caller awaiting it can go on. The node stays
  // active until the hiding is over.
  EXPECT_TRUE(showing.done());
  EXPECT_TRUE(node.activeSelf());
  driver.Wait(0.1);
  EXPECT_TRUE(hiding.done());
  EXPECT_FALSE(node.activeSelf());
}

TEST_F(TipBubbleTest, AHideThatAShowSupersededLeavesItShown) {
  bubble.ShowTip("你好", false);
  driver.Wait(0.3);
  const Task<> hiding = bubble.HideTip();
  driver.Frames(2);
  bubble.ShowTip("再见", false);
  driver.Wait(0.3);
  // The overtaken hide still completes its task, but no longer deactivates the node.
  EXPECT_TRUE(hiding.done());
  EXPECT_TRUE(driver.Sees("再见"));
  EXPECT_EQ(node.scale.x, 1);
}

}  // namespace
}  // namespace game
