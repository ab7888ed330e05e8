/*
 * Fills and empties a row of points copied from one prefab. Steps move index_ one point at a time,
 * while SetProgress repaints the whole row and leaves index_ alone.
 */
#include "ui_toolkit/lists/page_progress.h"

#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/image.h"

namespace game {

REGISTER_COMPONENT(PagePoint);
REGISTER_COMPONENT(PageProgress);

void PagePoint::MakeFull() { node().Require<Image>().sprite = fullSprite; }

void PagePoint::MakeEmpty() { node().Require<Image>().sprite = emptySprite; }

void PagePoint::Describe(Fields& fields) {
  fields.Value("fullSprite", fullSprite);
  fields.Value("emptySprite", emptySprite);
  fields.Check([this] { node().Require<Image>(); });
}

const std::vector<Ref<PagePoint>>& PageProgress::points() {
  if (points_.empty()) MakePoints();
  return points_;
}

void PageProgress::MakePoints() {
  // Turned off first, so that each copy gets its place before it is switched on.
  pointPrefab->node().SetActive(false);
  for (int i = 0; i < count; ++i) {
    PagePoint& point = Instantiate(*pointPrefab, node());
    point.node().SetLocalPosition(pointSpace * static_cast<float>(i));
    point.node().SetActive(true);
    point.MakeEmpty();
    points_.emplace_back(point);
  }
}

void PageProgress::TakeStep(int steps) {
  // The condition calls points(), so the row is made before points_ is indexed. With 3 points,
  // TakeStep(5) from -1 stops at index 2 and drops the other two steps.
  for (; steps > 0 && index_ + 1 < std::ssize(points()); --steps) points_[++index_]->MakeFull();
}

void PageProgress::UndoStep(int steps) {
  // Only TakeStep raises index_, so at 0 or more the points have been made already.
  for (; steps > 0 && index_ >= 0; --steps) points_[index_--]->MakeEmpty();
}

void PageProgress::SetProgress(int progress) {
  for (int i = 0; const Ref<PagePoint>& point : points())
    i++ < progress ? point->MakeFull() : point->MakeEmpty();
}

void PageProgress::Describe(Fields& fields) {
  fields.Value("count", count);
  fields.Value("pointSpace", pointSpace);
  fields.Part("pointPrefab", pointPrefab);
}

}  // namespace game
