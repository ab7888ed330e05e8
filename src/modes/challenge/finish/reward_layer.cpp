#include "modes/challenge/finish/reward_layer.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "modes/challenge/finish/challenge_finish_layer.h"
#include "modes/challenge/state/challenge_data.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kStep = 0.15f;
constexpr double kSettle = 0.1;
constexpr double kBeforeFinish = 1;

// The reward window stays under the finish window until that is up, and not a moment longer.
Task<> GoOnToFinish(Ref<Node> reward) {
  co_await RealDelay(kBeforeFinish);
  co_await ChallengeFinishLayer::Show(true, true);
  if (reward) reward->Destroy();
}

}  // namespace

REGISTER_COMPONENT(RewardLayer);

Task<> RewardLayer::Show(std::any args) { co_await UIManager::ShowUI(kPath, std::move(args)); }

Task<> RewardLayer::OnShowAsync(std::any /*args*/) {
  ActionShow();
  co_await Delay(kSettle);
}

void RewardLayer::ActionShow() {
  for (size_t i = 0; i < showList.size(); ++i) {
    Node& part = *showList[i];
    part.scale = {0, 0};
    ScaleTo(part, 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(kStep * static_cast<float>(i));
  }
}

void RewardLayer::ActionHide() {
  const size_t count = showList.size();
  for (size_t i = 0; i < count; ++i) {
    ScaleTo(*showList[i], 0, kPopSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(kStep * static_cast<float>(count - 1 - i));
  }
}

Task<> RewardLayer::OnClickOK() {
  // The reward is claimed once, however often OK is tapped on the way out.
  if (taken_) co_return;
  taken_ = true;
  ChallengeData::Instance().TakeReward();
  ActionHide();
  GoOnToFinish(Ref<Node>(node()));
  co_return;
}

void RewardLayer::Describe(Fields& fields) {
  fields.Value("showList", showList);
  fields.Action("OnClickOK", this, &RewardLayer::OnClickOK);
}

}  // namespace game
