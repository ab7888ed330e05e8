/*
 * Gathers the emitters on and below a node at the start, then shows, plays and hides them together
 * under one clock from TimerManager. Play and Stop record the request in playingState_ but touch
 * the emitters only while life_ is Started; AutoPlayParticle turns the recorded state, or else
 * AutoPlay, into one of the two calls. When the clock completes, OnPlayComplete stops the effect
 * or has ParticleManager clear it, and then runs the callback.
 */
#include "ui_toolkit/effects/ui_particle.h"

#include "engine/scene/fields.h"
#include "framework/effects/particle_manager.h"
#include "framework/time/timer_manager.h"
#include "framework/util/game_util.h"
#include "framework/util/log.h"

namespace game {
namespace {

// The first layer that blocks no touches.
constexpr int kParticleLayer = GameUtil::UI_BLOCK_LAYERS.size();

}  // namespace

REGISTER_COMPONENT(UIParticle);

void UIParticle::OnStart() {
  InfoLog("Start");
  if (!Id) Id = node().name;
  CollectEmitters();
  // Must follow CollectEmitters and precede AutoPlayParticle, since Play and Stop leave the
  // emitters alone in any other state.
  life_ = Life::Started;
  InitSorting();
  InitStageScale();
  // Without AutoPlay or an earlier request this calls Stop, which is what hides the emitters at
  // first.
  AutoPlayParticle();
}

void UIParticle::CollectEmitters() {
  node().layer = kParticleLayer;
  for (ParticleEmitter* emitter : node().GetAllInChildren<ParticleEmitter>(Among::All)) {
    particleSystems_.emplace_back(emitter);
    // Read before Stop hides anything. Sort changes only these, so an emitter that is inactive at
    // the start keeps its own sorting.
    if (emitter->node().activeInHierarchy()) renders_.emplace_back(emitter);
    emitter->node().layer = kParticleLayer;
    emitter->playOnEnable = false;
    emitter->Clear();  // It may have burst by itself already.
  }
}

void UIParticle::OnEnable() {
  InfoLog("OnEnable");
  // Before the start no emitters are collected, and OnStart makes this call itself.
  if (life_ != Life::NotStarted) AutoPlayParticle();
  // The call above leaves Playing or Stopped behind. Resetting it lets the next enabling go by
  // AutoPlay, unless Play or Stop is called in between.
  playingState_ = PlayingState::Undecided;
}

void UIParticle::OnDisable() {
  InfoLog("OnDisable");
  Stop();
  playingState_ = PlayingState::Undecided;
}

void UIParticle::AutoPlayParticle() {
  const bool play =
      playingState_ == PlayingState::Undecided ? AutoPlay : playingState_ == PlayingState::Playing;
  play ? Play(loopCount_, playCallback_) : Stop();
}

void UIParticle::Play(int loopCount, Callback onComplete) {
  InfoLog("Play");
  playingState_ = PlayingState::Playing;
  loopCount_ = loopCount;
  playCallback_ = std::move(onComplete);
  if (life_ != Life::Started) return;

  InitStageScale();
  for (const Ref<ParticleEmitter>& emitter : particleSystems_) {
    if (emitter) SetShown(*emitter, true);
  }
  // Emitters of 1.5 and 2 seconds give the clock 2. Its name must be the one that Stop removes, or
  // the clock would outlive the play.
  const TimerManager::ClockPtr clock = TimerManager::Add(Id.value_or(node().name), Duration(), 0, loopCount);
  clock->OnComplete.RemoveAll(this);  // A replay takes the place of the play that it cuts short.
  clock->OnComplete.Add(this, &UIParticle::OnPlayComplete);
}

void UIParticle::OnPlayComplete() {
  InfoLog("Play Complete");
  AutoClear ? ClearFromManager() : Stop();
  // Runs after the stop, so that a Play made by the callback is not undone. It runs from a copy,
  // because such a Play replaces playCallback_.
  if (const Callback callback = playCallback_) (*callback)();
}

void UIParticle::Stop() {
  InfoLog("Stop");
  playingState_ = PlayingState::Stopped;
  if (life_ != Life::Started) return;
  for (const Ref<ParticleEmitter>& emitter : particleSystems_) {
    if (emitter) SetShown(*emitter, false);
  }
  TimerManager::Remove(Id.value_or(node().name));
}

void UIParticle::SetShown(ParticleEmitter& emitter, bool shown) {
  // Switching off its own node would switch off this component too.
  &emitter.node() == &node() ? emitter.SetEnabled(shown) : emitter.node().SetActive(shown);
  shown ? emitter.Play() : emitter.Stop();
}

void UIParticle::Clear() {
  // Has to come before life_ changes, as Stop hides the emitters and removes the clock only while
  // it is Started.
  Stop();
  if (life_ != Life::Started) return;
  // Set before the node is destroyed, so that the Stop in OnDestroy returns early.
  life_ = Life::Cleared;
  for (const Ref<ParticleEmitter>& emitter : std::exchange(particleSystems_, {})) {
    if (emitter) emitter->sprite.reset();
  }
  renders_.clear();
  node().Destroy();
}

void UIParticle::ClearFromManager() {
  // OnStart fills in a missing Id, so only before the start can this find none and do nothing.
  if (Id) ParticleManager::Clear(*Id);
}

float UIParticle::Duration() const {
  // Stays 0 before the start, when no emitters are collected.
  float longest = 0;
  for (const Ref<ParticleEmitter>& emitter : particleSystems_) {
    if (emitter) longest = std::max(longest, emitter->duration);
  }
  return longest;
}

void UIParticle::InfoLog(std::string_view step) const {
  if (!isDebug_ || !node().parent() || node().parent()->name != "NextButton") return;
  Log::Warn(fmt::format("{}: id:{},PlayingState:{},hasInit:{}", step, Id.value_or(""),
                        static_cast<int>(playingState_), life_ == Life::NotStarted ? "False" : "True"));
}

void UIParticle::Describe(Fields& fields) {
  fields.Value("Id", Id);
  fields.Value("AutoClear", AutoClear);
  fields.Value("AutoPlay", AutoPlay);
  fields.Value("LoopCount", loopCount_);
  fields.Value("ScaleFactor", scaleFactor_);
  fields.Choice(
      "SortingLayerName", sortingLayer_,
      {{"default", SortingLayer::Default}, {"guide", SortingLayer::Guide}, {"top", SortingLayer::Top}});
  fields.Value("SortingOrder", sortingOrder_);
  fields.Value("ParticleTarget", target_);
  fields.Choice("ParticlePosition", position_,
                {{"InFrontOfTarget", ParticlePositionType::InFrontOfTarget},
                 {"BehindTarget", ParticlePositionType::BehindTarget}});
  fields.Value("isDebug", isDebug_);
}

}  // namespace game
