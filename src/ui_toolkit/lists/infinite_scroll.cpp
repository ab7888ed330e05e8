/*
 * Makes an endless strip out of a fixed number of cards. Each update moves cards that have gone
 * too far to the other end of `itemList_` under a new index, then scales cards by their distance
 * to the centre and marks the one that reaches it. After a drag, `settling_` waits for the
 * movement to die down, and Settle glides the nearest card to the centre. While a spin from
 * ScrollToItem runs, neither Settle nor the wheel starts a glide. MakeItems must come before all
 * of this.
 */
#include "ui_toolkit/lists/infinite_scroll.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "ui_toolkit/lists/list_math.h"

namespace game {
namespace {

constexpr float kCenterReach = 10;
constexpr float kSettleSeconds = 0.3f;
constexpr float kSettlingChange = 5;
constexpr float kSpinSpeed = 500;
// In cards: how far the first one may stand from its anchor.
constexpr double kFurthestBefore = -0.3;
constexpr double kFurthestAfter = 0.7;

// 1.05 in the centre, about 0.98 at a distance of 10, and 0.9 from about 24 on.
float ScaleAt(float distance) { return std::max(0.9f, 1.05f / (std::abs(distance) / 143 + 1)); }

// Climbs parent by parent, so `ancestor` must be the node itself or stand above it.
Affine MapUpTo(const Node& node, const Node& ancestor) {
  if (&node == &ancestor) return {};
  return MapUpTo(*node.parent(), ancestor) * node.MapInto(node.parent()->rect());
}

// Not by way of the world, where a window that is still popping in has no size.
Vec2 PositionWithin(const Node& node, const Node& space) {
  const Node* shared = &space;
  while (!node.IsWithin(*shared)) shared = shared->parent();
  return MapUpTo(space, *shared).Inverse().Map(MapUpTo(node, *shared).origin);
}

}  // namespace

REGISTER_COMPONENT(ScrollItem);
REGISTER_COMPONENT(InfiniteScroll);

void InfiniteScroll::MakeItems(int count) {
  scrollRect_ = node().Require<ScrollView>();
  scrollRect_->horizontal = direction == Direction::Horizontal;
  scrollRect_->vertical = direction == Direction::Vertical;
  // The strip has no ends to spring back from.
  scrollRect_->movement = ScrollView::Movement::Free;
  scrollRect_->wheelStep = 0;
  scrollRect_->onValueChanged.Add(this, &InfiniteScroll::onScroll);
  content_ = scrollRect_->content;
  if (!center) center = node();
  itemPrototype->node().SetActive(false);
  itemSize_ = itemPrototype->node().size()[axis()];

  for (int i = 0; i < count; ++i) {
    ScrollItem& item = *itemList_.emplace_back(Instantiate(*itemPrototype, *content_));
    item.node().name = std::to_string(i);
    item.node().SetActive(true);
    Place(item, i);
  }
}

void InfiniteScroll::Place(ScrollItem& item, int index) const {
  item.node().anchoredPosition[axis()] = ReadingDirection(axis()) * itemSize_ * static_cast<float>(index);
  // The index has no bounds: it goes below 0 when the strip is scrolled back past its start.
  item.UpdateItem(index);
}

float InfiniteScroll::contentAnchoredPosition() const {
  return ReadingDirection(axis()) * content_->anchoredPosition[axis()];
}

void InfiniteScroll::OnUpdate() {
  if (itemList_.empty()) return;
  // With a size of 0 the division can give infinity, and a loop in Recycle would not end.
  if (itemSize_ > 0) Recycle();
  AutoCenter();
  // A finger that came to rest before it let go leaves no movement to hear of.
  if (settling_ && scrollRect_->velocity == Vec2{}) Settle();
}

void InfiniteScroll::Recycle() {
  const auto firstCard = [&] {
    return static_cast<double>(contentAnchoredPosition()) / itemSize_ + currentItemNo_;
  };
  // The two bounds are one card apart and each move shifts the result by one, so a card moved here
  // is not moved back below. At -1.35, two cards go to the back, which leaves 0.65.
  while (firstCard() <= kFurthestBefore) {
    itemList_.push_back(itemList_.front());
    itemList_.pop_front();
    Place(*itemList_.back(), currentItemNo_++ + itemCount());
  }
  while (firstCard() > kFurthestAfter) {
    itemList_.push_front(itemList_.back());
    itemList_.pop_back();
    Place(*itemList_.front(), --currentItemNo_);
  }
}

// What to add to the content's position to centre the card: a centre at 320 and a card at 300 give
// 20.
float InfiniteScroll::DistanceToCenter(const ScrollItem& item) const {
  return (PositionWithin(*center, *content_) - item.node().localPosition())[axis()];
}

ScrollItem* InfiniteScroll::NearestItem() const {
  const auto distance = [&](const Ref<ScrollItem>& item) { return std::abs(DistanceToCenter(*item)); };
  return itemList_.empty() ? nullptr : std::ranges::min_element(itemList_, {}, distance)->get();
}

float InfiniteScroll::AutoCenter(bool autoPos) {
  if (!content_) return 0;
  for (const Ref<ScrollItem>& item : itemList_) item->node().SetScale(ScaleAt(DistanceToCenter(*item)));
  ScrollItem* nearest = NearestItem();
  Vec2 shift;
  if (nearest) shift[axis()] = DistanceToCenter(*nearest);
  // Out of this reach, the mark stays with the card that had it.
  if (shift.length() <= kCenterReach) OnCenter(nearest);

  const float target = content_->localToWorld().Map(shift)[axis()];
  if (autoPos) content_->anchoredPosition += shift;
  return target;
}

void InfiniteScroll::OnCenter(ScrollItem* item) {
  // AutoCenter asks in each update, but cards hear only of a change.
  if (currentCenter_ == item) return;
  if (currentCenter_) currentCenter_->OnCenter(false);
  currentCenter_ = item;
  if (item) item->OnCenter(true);
}

Task<> InfiniteScroll::ScrollToItem(Ref<ScrollItem> item) {
  scrollRect_->StopMovement();
  const float forward = ReadingDirection(axis());
  // Adds a full round: with 5 cards of 200 and 100 to go, it is 1100, in 2.2 seconds. Over a round
  // Recycle moves each card once, so the same card arrives at the centre.
  const float distance = forward * DistanceToCenter(*item) + itemSize_ * static_cast<float>(itemCount());
  spin_ = GlideBy(forward * distance, std::max(distance / kSpinSpeed, kSettleSeconds));
  co_await spin_;
}

Tween InfiniteScroll::GlideBy(float distance, float seconds) {
  float& position = content_->anchoredPosition[axis()];
  return TweenTo(*content_, position, position + distance, seconds);
}

void InfiniteScroll::OnBeginDrag(const PointerEvent&) {
  OnCenter(nullptr);
  lastPos_ = 0;
  settling_ = false;
}

void InfiniteScroll::OnEndDrag(const PointerEvent&) {
  lastPos_ = 0;
  settling_ = true;
}

void InfiniteScroll::onScroll(Vec2 value) {
  if (!settling_) return;
  const float change = value[axis()] - std::exchange(lastPos_, value[axis()]);
  if (std::abs(change) <= kSettlingChange) Settle();
}

void InfiniteScroll::Settle() {
  settling_ = false;
  scrollRect_->StopMovement();
  AutoCenter();
  // A spin must end on its own card.
  if (!itemList_.empty() && !spin_.alive()) GlideBy(DistanceToCenter(*NearestItem()), kSettleSeconds);
}

// A card a notch, counted from where the last notch was heading.
void InfiniteScroll::OnWheel(float notches) {
  if (itemList_.empty() || notches == 0 || spin_.alive() || scrollRect_->dragging()) return;
  const float position = content_->anchoredPosition[axis()];
  // Starts from where the nearest card would rest, so a notch ends on a card. While a glide runs,
  // its target is kept and notches add up.
  if (!wheelGlide_.alive()) wheelTarget_ = position + DistanceToCenter(*NearestItem());
  wheelTarget_ += std::copysign(itemSize_, notches) * ReadingDirection(axis());
  wheelGlide_.Kill();
  wheelGlide_ = GlideBy(wheelTarget_ - position, kSettleSeconds);
}

void InfiniteScroll::Describe(Fields& fields) {
  fields.Part("itemPrototype", itemPrototype);
  fields.Choice("direction", direction,
                {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}});
  fields.OptionalPart("center", center);
  fields.Check([this] { node().Require<ScrollView>(); });
}

}  // namespace game
