/*
 * Plays the part of MarryLayer that follows a tap, as a chain of awaited steps. ShowRewards needs
 * clickIndex and GetRewardIdx to be set, and the chain ends in MoveToCenter, which starts the
 * title and the exit button side by side.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "framework/util/game_util.h"
#include "home/recruit/marry_layer.h"
#include "home/recruit/marry_sedan.h"

// The reveal after the tap: the chosen sedan, then the others, then the prize to the centre.
namespace game {
namespace {

constexpr float kAfterChosen = 0.3f;
constexpr float kAfterOthers = 1;
constexpr float kToCentre = 0.5f;
constexpr float kPrizeGrowth = 1.5f;
constexpr float kTitleDelay = 0.12f;
constexpr float kPopSeconds = 0.3f;

Vec2 CentreOf(marry::PrizeKind kind) {
  switch (kind) {
    case marry::PrizeKind::Wife: return {25, -100};
    case marry::PrizeKind::Energy: return {45, -20};
    case marry::PrizeKind::Tips: return {0, -60};
  }
  return {};
}

}  // namespace

Routine MarryLayer::ShowRewards() {
  const std::vector<int> decoys = GetOtherRewards();
  // Done before the first wait, so that no sedan takes a tap during the reveal.
  for (int index = 1; index <= 3; ++index) SedanAt(index).DisableTap();
  MarrySedan& chosen = SedanAt(clickIndex);
  co_await chosen.UpdateInfo(GetRewardIdx, true);
  co_await Delay(kAfterChosen);
  size_t next = 0;
  for (int index = 1; index <= 3; ++index) {
    // The decoys go to the unchosen sedans in order: after a tap on 2, sedan 1 gets decoys[0] and
    // sedan 3 gets decoys[1].
    if (index != clickIndex && next < decoys.size())
      co_await SedanAt(index).UpdateInfo(decoys[next++], false);
  }
  co_await Delay(kAfterOthers);
  co_await ShowRewardToCenter(Ref(chosen));
}

Task<> MarryLayer::ShowRewardToCenter(Ref<MarrySedan> sedan) {
  GameUtil::SetActiveEx(*LightAnim, true);
  const Ref<Node> prize = sedan ? sedan->RewardObj : Ref<Node>();
  // A figure that failed to load leaves no prize to move, but the title and the exit button still
  // follow.
  if (prize) {
    // Read before the change of parent, so the growth starts from the scale in the sedan: a
    // consolation at 0.8 ends at 1.2.
    const Vec2 scale = prize->scale;
    prize->SetParent(node(), Keep::World);
    Sequence toCentre(*prize);
    toCentre.Append(MoveWorldTo(*prize, CentreOf(marry::KindOf(GetRewardIdx)), kToCentre))
        .Join(ScaleTo(*prize, scale * kPrizeGrowth, kToCentre));
    co_await toCentre;
  }
  MoveToCenter();
}

void MarryLayer::MoveToCenter() {
  GameUtil::SetActiveEx(*GetResultObj, true);
  LightAnim->Play("idle");
  ShowTitle();
  ShowOutBtn();
}

Task<> MarryLayer::ShowTitle() {
  const marry::PrizeKind kind = marry::KindOf(GetRewardIdx);
  Title = kind == marry::PrizeKind::Wife ? GetWife : kind == marry::PrizeKind::Energy ? GetEnergy : GetTip;
  for (const Ref<Node>& title : {GetWife, GetEnergy, GetTip}) title->SetActive(title == Title);
  Title->SetScale(0.6f);
  co_await Delay(kTitleDelay);
  co_await ScaleTo(*Title, 1.2f, kPopSeconds).SetEase(Ease::OutBack);
}

Task<> MarryLayer::ShowOutBtn() {
  OutBtn->SetScale(0.5f);
  // Hidden during the delay, whereas the title waits in view at its small scale.
  OutBtn->SetActive(false);
  co_await Delay(kTitleDelay);
  OutBtn->SetActive(true);
  co_await ScaleTo(*OutBtn, 1, kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace game
