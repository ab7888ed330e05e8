#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "home/wives/home_wife.h"
#include "home/wives/home_wife_scroll.h"
#include "ui_toolkit/tip_bubble.h"

// Now and then a companion in view says her line; one who spoke keeps quiet for a while.
namespace game {
namespace {

constexpr double kPhase = 4;
constexpr float kHide = 0.5f;
constexpr int kQuiet = 120;
constexpr int kQuietStep = 8;

}  // namespace

void HomeWifeScroll::OnEnable() { RandomWifeSpeak(); }

bool HomeWifeScroll::Announcing() const { return quietWhile && quietWhile->activeInHierarchy(); }

// An announcement that comes while a companion speaks cuts her short.
void HomeWifeScroll::OnUpdate() {
  if (WifeBubble && Announcing() && WifeBubble->node().scale.x > 0) {
    KillTweens(WifeBubble->node());
    WifeBubble->node().scale = {0, 0};
  }
}

void HomeWifeScroll::OnDisable() {
  if (WifeBubble) WifeBubble->node().scale = {0, 0};
}

Routine HomeWifeScroll::RandomWifeSpeak() {
  const float halfWidth = node().parent()->size().x / 3 + 40;
  co_await Delay(kPhase);
  while (true) {
    const bool spoke = SpeakOnce(halfWidth);
    co_await Delay(kPhase);
    if (spoke) ScaleTo(WifeBubble->node(), 0, kHide);
    co_await Delay(kPhase);
  }
}

bool HomeWifeScroll::SpeakOnce(float halfWidth) {
  if (Announcing()) return false;
  const Node& area = *node().parent();
  std::vector<HomeWife*> candidates;
  for (const Ref<HomeWife>& slot : allWifeList_) {
    if (!slot || !slot->node().activeInHierarchy()) continue;
    if (const auto quiet = hasTalkWifeDic_.find(slot->WifeID); quiet != hasTalkWifeDic_.end()) {
      if (quiet->second > 0) continue;
      hasTalkWifeDic_.erase(quiet);
    }
    const float x = area.WorldToLocal(slot->node().worldPosition()).x;
    if (-halfWidth < x && x < halfWidth) candidates.push_back(slot.get());
  }
  if (!candidates.empty()) {
    HomeWife& speaker = *candidates[static_cast<size_t>(
        Engine::Instance().random().Int(0, static_cast<int>(candidates.size())))];
    WifeBubble->node().scale = {0, 0};
    const std::optional<Rect> title =
        keepClear && keepClear->activeInHierarchy() ? std::optional(keepClear->worldBounds()) : std::nullopt;
    speaker.ShowBubble(*WifeBubble, area.worldBounds(), title);
    hasTalkWifeDic_[speaker.WifeID] = kQuiet;
  }
  for (auto& [id, quiet] : hasTalkWifeDic_) quiet -= kQuietStep;
  return !candidates.empty();
}

}  // namespace game
