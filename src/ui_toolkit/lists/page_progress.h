#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "framework/common.h"

namespace game {

// Shows one of two pictures on its node's image.
class PagePoint : public Component {
 public:
  SpritePtr fullSprite;
  SpritePtr emptySprite;

  void MakeFull();
  void MakeEmpty();
  void Describe(Fields& fields) override;
};

// A row of points that fill up, the first of them on this node's pivot.
class PageProgress : public Component {
 public:
  int count = 0;
  Vec2 pointSpace;
  Ref<PagePoint> pointPrefab;

  void TakeStep(int steps);
  void UndoStep(int steps);
  // Independent of the steps: the next one still goes on from index().
  void SetProgress(int progress);

  // The last point that the steps have filled, or -1.
  int index() const { return index_; }
  // Made at the start, or on first use if that comes sooner.
  const std::vector<Ref<PagePoint>>& points();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override { points(); }
  void MakePoints();

  std::vector<Ref<PagePoint>> points_;
  int index_ = -1;
};

}  // namespace game
