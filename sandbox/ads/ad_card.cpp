/*
 * Runs one ad as a window that ends in one of two ways, by its countdown running out or by the
 * close button, and passes the outcome to the network.
 */
#include "sandbox/ads/ad_card.h"

#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "ui_toolkit/text/text_ex.h"

namespace sandbox {

REGISTER_COMPONENT(AdCard);

engine::Task<> AdCard::OnShowAsync(std::any args) {
  if (auto given = game::WindowArgument<Args>(args)) args_ = std::move(*given);
  const bool rewarded = args_.kind == AdKind::Rewarded;
  labelKind->SetText(rewarded ? "激励视频" : "插屏广告");
  labelNote->SetText(rewarded ? "看完才有奖励，提前关闭则没有" : "看完或关闭后回到游戏");
  // Not awaited, so the showing completes without waiting out the ad.
  CountDown();
  co_return;
}

engine::Task<> AdCard::CountDown() {
  for (int left = static_cast<int>(AdNetwork::kAdSeconds); left > 0; --left) {
    labelCountdown->SetText(fmt::format("{}", left));
    co_await engine::RealDelay(1);
  }
  End(true);
}

void AdCard::End(bool watched) {
  // The first ending decides; a later one stops here, so Finish is called at most once per card.
  if (std::exchange(ended_, true)) return;
  node().Destroy();
  if (const auto network = args_.network.lock()) network->Finish(args_.kind, args_.placement, watched);
}

void AdCard::Describe(engine::Fields& fields) {
  fields.Part("labelKind", labelKind);
  fields.Part("labelCountdown", labelCountdown);
  fields.Part("labelNote", labelNote);
  fields.Action("OnBtnCloseClick", this, &AdCard::OnBtnCloseClick);
}

}  // namespace sandbox
