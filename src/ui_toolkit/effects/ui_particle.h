#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/particle_emitter.h"
#include "framework/common.h"

namespace game {

// Makes one effect of the emitters below it: sorts them over the interface, shrinks them on narrow screens
// and plays them for a number of loops.
class UIParticle : public Component {
 public:
  using Callback = std::optional<Handler<>>;
  enum class ParticlePositionType { InFrontOfTarget, BehindTarget };

  // Its key in ParticleManager and the name of its clock. Unless set, the node's name.
  std::optional<std::string> Id;
  // After the last loop, ask ParticleManager to clear it instead of stopping.
  bool AutoClear = false;
  // Play whenever it is enabled.
  bool AutoPlay = false;

  // With 0 loops or fewer it plays until stopped. Before the component's start, it plays at the start.
  void Play(int loopCount, Callback onComplete = {});
  void Stop();
  // Stops it for good and destroys its node; before the start it only stops.
  void Clear();
  void ClearFromManager();
  // Of the longest emitter, in seconds.
  float Duration() const;

  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  std::optional<SortingLayer> SortingLayerName() const { return sortingLayer_; }
  void SetSortingLayerName(SortingLayer layer);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  // The node that the effect is sorted just in front of, or just behind.
  Node* ParticleTarget() const { return target_.get(); }
  void SetParticleTarget(Node* target) { UpdateParticleByTarget(target, position_); }
  ParticlePositionType ParticlePosition() const { return position_; }
  void SetParticlePosition(ParticlePositionType position) { UpdateParticleByTarget(target_.get(), position); }
  // The target's sorting, which it is given if it has none.
  std::optional<Sorting> ParticleTargetCanvas() const;

  void Describe(Fields& fields) override;

 private:
  enum class Life { NotStarted, Started, Cleared };
  // What was asked for explicitly; the next start or enabling honours it.
  enum class PlayingState { Undecided = -1, Stopped, Playing };

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Stop(); }

  void CollectEmitters();
  void InitSorting();
  void InitStageScale();
  void AutoPlayParticle();
  void SetShown(ParticleEmitter& emitter, bool shown);
  void OnPlayComplete();
  void UpdateParticleByTarget(Node* target, ParticlePositionType position);
  void Sort(std::optional<SortingLayer> layer, std::optional<int> order);
  void InfoLog(std::string_view step) const;

  std::vector<Ref<ParticleEmitter>> particleSystems_;
  // Those of them that were active at the start.
  std::vector<Ref<ParticleEmitter>> renders_;
  Life life_ = Life::NotStarted;
  PlayingState playingState_ = PlayingState::Undecided;
  int loopCount_ = 0;
  Callback playCallback_;

  float stageScaleFactor_ = 1;
  float scaleFactor_ = 1;
  std::optional<SortingLayer> sortingLayer_;
  int sortingOrder_ = 0;
  Ref<Node> target_;
  ParticlePositionType position_ = ParticlePositionType::InFrontOfTarget;
  bool isDebug_ = false;
};

}  // namespace game
