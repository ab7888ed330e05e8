/*
 * Sizes a speech bubble around its text and animates it in and out. SetText takes the bubble's
 * height from the label, while SetTextAndAutoWidth puts in the line breaks itself and adjusts the
 * label's width. ShowTip and HideTip each kill the node's tweens before starting their own, and
 * share timesShown_ so that a hide overtaken by a show does not switch the bubble off.
 */
#include "ui_toolkit/tip_bubble.h"

#include "engine/animation/tweens.h"
#include "engine/core/utf.h"
#include "engine/scene/fields.h"

namespace game {
namespace {

constexpr float kOneLineHeight = 100;
constexpr float kTextMargins = 68;
constexpr float kHangingMarkWidth = 30;
// U+FE4F, the wavy low line, is escaped because the font lacks it.
constexpr std::u16string_view kMarks = u"。？！，、；：“”‘'（）《》〈〉【】『』「」﹃﹄〔〕…—～\uFE4F￥~ ";

bool IsMark(char16_t unit) { return kMarks.find(unit) != kMarks.npos; }
bool IsSecondHalfOfPair(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

struct BrokenText {
  std::u16string text;
  bool hasHangingMark = false;
};

// Counts UTF-16 units and needs a lineLength of at least 1, or `rest` might never shrink. With 4,
// "abcd。ef" becomes "abcd。" and "ef". Just one unit is pulled back, so a second mark in a row
// begins the next line.
BrokenText BreakLines(std::u16string_view rest, size_t lineLength) {
  BrokenText broken;
  while (!rest.empty()) {
    size_t length = std::min(lineLength, rest.size());
    if (length < rest.size() && (IsMark(rest[length]) || IsSecondHalfOfPair(rest[length]))) {
      broken.hasHangingMark |= IsMark(rest[length]);
      ++length;
    }
    if (!broken.text.empty()) broken.text += u'\n';
    broken.text += rest.substr(0, length);
    rest.remove_prefix(length);
  }
  return broken;
}

// Awaiting the tween itself would unwind the caller when it is killed.
Until Ended(const Tween& tween) {
  return Until([tween] { return !tween.alive(); });
}

}  // namespace

REGISTER_COMPONENT(TipBubble);

Vec2 TipBubble::DefaultSize() {
  if (!defaultSize_) defaultSize_ = tipLabel->node().sizeDelta;
  return *defaultSize_;
}

void TipBubble::SetText(std::string text) {
  tipLabel->SetText(std::move(text));
  const float height = tipLabel->PreferredHeight();
  // At font size 30 the limit is 45: a height of 80 counts as several lines and makes the bubble
  // 148 tall.
  const bool severalLines = height > static_cast<float>(tipLabel->style.fontSize) * 1.5f;
  tipLabel->style.alignment = severalLines ? TextAnchor::UpperLeft : TextAnchor::MiddleCenter;
  node().SetSize({node().size().x, severalLines ? height + kTextMargins : kOneLineHeight});
}

void TipBubble::SetTextAndAutoWidth(std::string_view text, int lineCharNum, int /*line*/) {
  const BrokenText broken = BreakLines(ToUtf16(text), std::max(lineCharNum, 1));
  // Added to the remembered size, so repeated calls do not widen the label further.
  tipLabel->node().sizeDelta = DefaultSize() + Vec2{broken.hasHangingMark ? kHangingMarkWidth : 0, 0};
  tipLabel->SetText(ToUtf8(broken.text));
}

bool TipBubble::isChineseSign(std::string_view ch) { return std::ranges::any_of(ToUtf16(ch), IsMark); }

Task<> TipBubble::ShowTip(std::string text, bool showContinue) {
  // Counted before the kill, so that a HideTip which the kill ends finds a new number and leaves
  // the bubble on.
  ++timesShown_;
  KillTweens(node());
  continueLabel->node().SetActive(showContinue);
  node().SetActive(true);
  SetText(std::move(text));
  node().SetScale(0.5f);
  co_await Ended(ScaleTo(node(), 1, 0.2f).SetEase(Ease::OutBack));
}

Task<> TipBubble::HideTip() {
  const int showing = timesShown_;
  KillTweens(node());
  co_await Ended(ScaleTo(node(), 0.001f, 0.1f));
  if (showing == timesShown_) node().SetActive(false);
}

void TipBubble::Describe(Fields& fields) {
  fields.Part("tipLabel", tipLabel);
  fields.Part("arrImg", arrImg);
  fields.Part("continueLabel", continueLabel);
}

}  // namespace game
