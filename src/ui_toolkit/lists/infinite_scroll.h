#pragma once

#include <deque>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/scroll_view.h"
#include "framework/common.h"

namespace game {

// One card of a carousel.
class ScrollItem : public Component {
 public:
  bool isCenter = false;

  // The card now stands at this place of the endless row. Places before the start are negative; see Wrap.
  virtual void UpdateItem(int /*count*/) {}
  virtual void OnCenter(bool centered) { isCenter = centered; }

  // Which of `size` things that repeat along the row stands at a place.
  static constexpr int Wrap(int count, int size) { return size > 0 ? (count % size + size) % size : 0; }
};

// An endless carousel on its node's scroll view: a card that leaves one end comes back in at the other.
// The first card stands between 0.3 of a card before its anchor and 0.7 after, so anchor the prototype just
// outside the view.
class InfiniteScroll : public Component, public DragHandler {
 public:
  enum class Direction { Vertical, Horizontal };

  Ref<ScrollItem> itemPrototype;
  Direction direction = Direction::Vertical;
  // What the cards are centred on; the carousel's own node unless set.
  Ref<Node> center;

  // Makes the cards, once, and answers them in order.
  template <std::derived_from<ScrollItem> Item = ScrollItem>
  std::vector<Ref<Item>> Init(int itemCount) {
    MakeItems(itemCount);
    std::vector<Ref<Item>> items;
    items.reserve(itemList_.size());
    for (const Ref<ScrollItem>& item : itemList_) items.emplace_back(item->node().template Require<Item>());
    return items;
  }

  // Scales the cards and marks the centred one. Answers the content's world position along the carousel at
  // which the nearest card is on the centre, and with `autoPos` moves it there.
  float AutoCenter(bool autoPos = false);
  // Spins one full turn and on to the card.
  Task<> ScrollToItem(Ref<ScrollItem> item);
  void OnCenter(ScrollItem* item);

  ScrollItem* currentCenter() const { return currentCenter_.get(); }
  const std::deque<Ref<ScrollItem>>& itemList() const { return itemList_; }
  // The place of the first card.
  int currentItemNo() const { return currentItemNo_; }

  void OnBeginDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnWheel(float notches) override;
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;
  void onScroll(Vec2 value);

  int axis() const { return direction == Direction::Horizontal ? 0 : 1; }
  int itemCount() const { return static_cast<int>(itemList_.size()); }
  // Falls as the carousel moves on to higher places.
  float contentAnchoredPosition() const;
  float DistanceToCenter(const ScrollItem& item) const;
  ScrollItem* NearestItem() const;

  void MakeItems(int count);
  void Place(ScrollItem& item, int index) const;
  void Recycle();
  void Settle();
  Tween GlideBy(float distance, float seconds);

  Ref<ScrollView> scrollRect_;
  Ref<Node> content_;
  std::deque<Ref<ScrollItem>> itemList_;
  Ref<ScrollItem> currentCenter_;
  Tween spin_;
  Tween wheelGlide_;
  float wheelTarget_ = 0;
  float itemSize_ = 0;
  float lastPos_ = 0;
  int currentItemNo_ = 0;
  bool settling_ = false;
};

}  // namespace game
