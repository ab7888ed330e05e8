#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/common.h"

namespace game {

// The speech bubble of the home's characters and of the guides. Kit/TipBubble is its layout.
class TipBubble : public Component {
 public:
  Ref<Label> tipLabel;
  // Callers move it to point at the speaker.
  Ref<Image> arrImg;
  // Asks for a tap.
  Ref<Label> continueLabel;

  // Makes the bubble as tall as the text needs.
  void SetText(std::string text);
  // Breaks the text every `lineCharNum` characters. A mark that would begin a line hangs on the one before,
  // and the label widens for it.
  void SetTextAndAutoWidth(std::string_view text, int lineCharNum, int line = 0);
  static bool isChineseSign(std::string_view ch);

  // Each cuts the other short, and ends normally when that happens to it.
  Task<> ShowTip(std::string text, bool showContinue);
  Task<> HideTip();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { DefaultSize(); }
  // The label's size as laid out. A hidden bubble may be given its text before it has ever woken.
  Vec2 DefaultSize();

  std::optional<Vec2> defaultSize_;
  int timesShown_ = 0;
};

}  // namespace game
