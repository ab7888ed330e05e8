/*
 * Turns what a layout asks for along one axis into the count, length, gap and start of its cells.
 * LayOut takes the paddings off the view and leaves all placings but Fill to a helper, each of
 * which answers at least one cell even where none fits.
 */
#include "ui_toolkit/lists/fast_list/cell_axis.h"

#include "ui_toolkit/lists/list_math.h"

namespace game {
namespace {

CellAxis Packed(const CellRule& rule, float room, float start) {
  // The last cell needs no gap after it, so one is added to the room: 320 with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3.
  return {std::max(1, StepsWithin(room + rule.gap, rule.length + rule.gap)), rule.length, rule.gap, start};
}

CellAxis Spread(const CellRule& rule, float room, float start) {
  const int count = Packed(rule, room, start).count;
  const float spare = room - rule.length * static_cast<float>(count);
  // A lone cell has no gap to widen, and would divide by zero below, so it is centred.
  if (count == 1) return {1, rule.length, 0, start + spare / 2};
  return {count, rule.length, spare / static_cast<float>(count - 1), start};
}

CellAxis Running(const CellRule& rule, float view, float start) {
  return {std::max(1, StepsCovering(view + rule.gap, rule.length + rule.gap)), rule.length, rule.gap, start};
}

CellAxis EvenSlots(const CellRule& rule, float view, float before, float after) {
  // Half a gap lies at either end, so twice the larger padding keeps the outer cells clear of
  // both. A view of 400 with cells of 100, gap 10 and paddings of 20 has a least gap of 40, fits 2
  // cells, and ends with gap 100 and start 50.
  const float leastGap = std::max({rule.gap, 2 * before, 2 * after});
  const int count = std::max(1, StepsWithin(view - before - after, rule.length + leastGap));
  const float gap = view / static_cast<float>(count) - rule.length;
  return {count, rule.length, gap, gap / 2};
}

}  // namespace

CellAxis CellAxis::LayOut(const CellRule& rule, engine::Vec2 viewSize, const Padding& padding, int axis) {
  const float view = viewSize[axis];
  const float room = view - padding.both(axis);
  const float before = padding.before(axis);
  switch (rule.placing) {
    case Placing::Fill: return {1, room, 0, before};
    case Placing::Spread: return Spread(rule, room, before);
    case Placing::Packed: return Packed(rule, room, before);
    case Placing::Running: return Running(rule, view, before);
    case Placing::EvenSlots: return EvenSlots(rule, view, before, padding.after(axis));
  }
}

}  // namespace game
