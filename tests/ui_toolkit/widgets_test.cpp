/*
 * Shows several widgets on one fixture screen, compares a snapshot, then checks a few sizes and
 * pixels directly.
 */
#include "support/framework_test.h"
#include "ui_toolkit/images/auto_fill_mask.h"
#include "ui_toolkit/images/image_group_ui.h"
#include "ui_toolkit/text/text_ext.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

using Widgets = test::FrameworkTest;

TEST_F(Widgets, DrawTogetherOnOneScreen) {
  Show("Fixtures/Widgets");
  TextExt::SetTextWithEllipsis(Find("nickname").Require<Label>(), "读万卷书行万里路的小秀才");
  Find("guide").Require<TipBubble>().ShowTip("点一下下方的字，把它填进空格里，凑成一句完整的成语吧！", true);
  Find("talk").Require<TipBubble>().SetTextAndAutoWidth("相公今日读书辛苦了，喝口热茶歇一歇吧。", 9);
  Find("medal").Require<ImageGroupUI>().SetImage(2);
  AutoFillMask& banner = Find("banner").Require<AutoFillMask>();
  banner.ShowSelectPart(true, true, false, true);
  banner.ChangeImage(1);
  driver.Wait(2.2);
  Snap("widgets");

  EXPECT_TRUE(driver.Sees("点击继续"));
  // The label is 234 wide plus 30 for a hanging mark, with 28 of padding on either side.
  EXPECT_EQ(Find("talk").size().x, 234 + 30 + 2 * 28) << "the bubble follows its label";
  const Bitmap picture = engine().Capture();
  const auto pixelAt = [&](Vec2 world) {
    // World coordinates start at the centre with y up, pixels at the top left with y down, hence
    // the 320, 568 and the subtraction.
    return picture.at(static_cast<int>(320 + world.x), static_cast<int>(568 - world.y));
  };
  const Rect leaves = Find("StoryImage").worldBounds();
  // A point on the bare ground serves as reference: the part switched off must match it, a visible
  // one must differ.
  const Pixel ground = pixelAt(leaves.At({0.6f, 0.5f}));
  EXPECT_EQ(pixelAt(leaves.At({0.7f, 0.3f})), ground) << "the third leaf is left out";
  EXPECT_NE(pixelAt(leaves.At({0.4f, 0.3f})), ground);
}

}  // namespace
}  // namespace game
