// How large an effect is drawn, and over what.

#include "engine/render/screen.h"
#include "ui_toolkit/effects/ui_particle.h"

namespace game {
namespace {

constexpr float kDesignAspect = 9.f / 16;
constexpr int kDefaultOrder = 5;
constexpr int kTargetGap = 2;

// The layer of the nearest sorted node above the effect, if any.
std::optional<SortingLayer> LayerAbove(const Node& node) {
  // Begins at the parent, so the node's own sorting does not count.
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (above->sorting) return above->sorting->layer;
  }
  return std::nullopt;
}

}  // namespace

void UIParticle::InitStageScale() {
  const Vec2 screen = Screen::Instance().size();
  // A screen of 900 by 2000 gives 0.45 / 0.5625 = 0.8 and shrinks the effect, while 1200 by 1600
  // gives more than 1 and is capped. A height of 0 counts as no shrinking and avoids the division.
  stageScaleFactor_ = screen.y > 0 ? std::min(screen.x / screen.y / kDesignAspect, 1.f) : 1;
  SetScaleFactor(scaleFactor_);
}

void UIParticle::SetScaleFactor(float factor) {
  // Before the start there are no emitters to scale, so the factor is only stored, and
  // InitStageScale applies it later.
  scaleFactor_ = factor;
  for (const Ref<ParticleEmitter>& emitter : particleSystems_) {
    if (!emitter) continue;
    // An emitter inside another inherits the scale, and must not take it twice.
    const bool nested =
        &emitter->node() != &node() && emitter->node().parent()->GetInParents<ParticleEmitter>();
    emitter->node().scale = Vec2{1, 1} * (nested ? 1 : scaleFactor_ * stageScaleFactor_);
  }
}

void UIParticle::InitSorting() {
  // A layer set on the component wins over the inherited one. With neither, the emitters keep the
  // sorting they have.
  if (sortingLayer_) {
    Sort(sortingLayer_, sortingOrder_);
  } else if (const std::optional<SortingLayer> layer = LayerAbove(node())) {
    Sort(layer, kDefaultOrder);
  }
}

void UIParticle::SetSortingLayerName(SortingLayer layer) {
  sortingLayer_ = layer;
  Sort(layer, std::nullopt);
}

void UIParticle::SetSortingOrder(int order) {
  sortingOrder_ = order;
  Sort(std::nullopt, order);
}

// An argument left empty keeps that half of each emitter's present sorting, so the layer and the
// order can be set separately.
void UIParticle::Sort(std::optional<SortingLayer> layer, std::optional<int> order) {
  for (const Ref<ParticleEmitter>& emitter : renders_) {
    if (!emitter) continue;
    const Sorting old = emitter->node().sorting.value_or(Sorting{});
    emitter->node().sorting = {layer.value_or(old.layer), order.value_or(old.order)};
  }
}

std::optional<Sorting> UIParticle::ParticleTargetCanvas() const {
  if (!target_) return std::nullopt;
  if (!target_->sorting)
    target_->sorting = {LayerAbove(*target_).value_or(SortingLayer::Default), kDefaultOrder};
  return target_->sorting;
}

void UIParticle::UpdateParticleByTarget(Node* target, ParticlePositionType position) {
  // A null target is ignored and the present one stays. Repeating the same target and position
  // does nothing either.
  if (!target || (target_ == target && position_ == position)) return;
  if (target_ && target_ != target) target_->sorting.reset();
  target_ = target;
  position_ = position;
  const std::optional<Sorting> canvas = ParticleTargetCanvas();
  if (!canvas) return;
  // A target at order 5 puts the effect at 7 in front of it, or at 3 behind it.
  Sort(canvas->layer,
       canvas->order + (position == ParticlePositionType::InFrontOfTarget ? kTargetGap : -kTargetGap));
}

}  // namespace game
