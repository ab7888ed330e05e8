/*
 * Places cells in lines across the scrolling axis. An index splits into a line and a place in it
 * by `perLine()`, and the same number turns the lines in view back into a range of indices.
 * DoAligning and Reveal both choose a line for the start of the view and move the content there.
 */
#include "ui_toolkit/lists/fast_list/line_lists.h"

#include "engine/scene/fields.h"
#include "ui_toolkit/lists/list_math.h"

namespace game {
namespace {

constexpr float kSnapBelowSpeed = 200;
constexpr float kGlideSeconds = 1;

}  // namespace

REGISTER_COMPONENT(FastListUI_VList);
REGISTER_COMPONENT(FastListUI_HList);
REGISTER_COMPONENT(FastListUI_VGridList);

int LineList::lineCount() const { return DivideRoundingUp(dnum_, perLine()); }

int LineList::LineAt(float distance) const { return StepsWithin(distance, lines().pitch()); }

Vec2 LineList::GetItemPos(int idx) const {
  Vec2 center;
  center[axis_] = lines().CenterOf(idx / perLine());
  center[1 - axis_] = cells_[1 - axis_].CenterOf(idx % perLine());
  return Anchored(center);
}

bool LineList::SetContenSize() {
  // Takes off the gap after the last line: a Span of 312 with a gap of 4 and margins of 10 and 10
  // makes 328.
  const float margins = inSlots() ? 0 : padding.both(axis_) - lines().gap;
  return SetContentLength(lines().Span(lineCount()) + margins);
}

FastListUI::IndexRange LineList::GetIdxInView() const {
  const int first = std::clamp(LineAt(offset() - padding.before(axis_)), 0, lineCount());
  // One line more than the count, as lines can be cut off at both ends. Scrolled past the end,
  // `first` equals lineCount() and the range is empty.
  const int end = std::min(first + lines().count + 1, lineCount());
  return {first * perLine(), std::min(end * perLine(), dnum_) - 1};
}

void LineList::DoAligning() {
  // `aligning_` stays set, so each pass asks again until the list has slowed down.
  if (alignToItem && std::abs(speed()) >= kSnapBelowSpeed) return;
  aligning_ = false;
  if (!alignToItem) return;
  const int line = LineAt(offset()) + (speed() > 0 ? 1 : 0);
  const float room = inSlots() ? viewLength() : viewLength() + lines().gap - padding.after(axis_);
  // The last line that can lead without passing the content's end: 20 lines, a pitch of 104 and a
  // room of 504 give 20 - 5 = 15.
  const int lastOnTop = lineCount() - StepsCovering(room, lines().pitch());
  GlideTo(PositionAt(lines().Span(std::max(0, std::min(line, lastOnTop)))), kGlideSeconds);
}

// The line at the start of the view, or one before it, is brought to the start, and one past the
// far edge to the far end. Those between stay put.
void LineList::Reveal(int idx, bool tween) {
  int line = idx / perLine();
  if (line > LineAt(offset())) {
    if (line < LineAt(offset() + viewLength())) return;
    // It comes in from the far end. A running count includes the line that is cut off there.
    line -= std::max(0, lines().count - (inSlots() ? 1 : 2));
  }
  const Vec2 target =
      PositionAt(std::clamp(lines().Span(line), 0.f, content->sizeDelta[axis_] - viewLength()));
  if (tween) return GlideTo(target, kGlideSeconds);
  content->anchoredPosition = target;
  UpdateVisibleItems();
}

void LineList::Describe(Fields& fields) {
  CellList::Describe(fields);
  fields.Value("alignToItem", alignToItem);
}

void FastListUI_VList::Describe(Fields& fields) {
  LineList::Describe(fields);
  fields.Value("cellHeight", cellHeight);
  fields.Value("gapV", gapV);
  fields.Value("distributed", distributed);
}

void FastListUI_HList::Describe(Fields& fields) {
  LineList::Describe(fields);
  fields.Value("cellWidth", cellWidth);
  fields.Value("gapH", gapH);
  fields.Value("distributed", distributed);
}

void FastListUI_VGridList::Describe(Fields& fields) {
  LineList::Describe(fields);
  fields.Value("cellWidth", cellWidth);
  fields.Value("cellHeight", cellHeight);
  fields.Value("gapH", gapH);
  fields.Value("gapV", gapV);
  fields.Value("distributedH", distributedH);
  fields.Value("distributedV", distributedV);
}

}  // namespace game
