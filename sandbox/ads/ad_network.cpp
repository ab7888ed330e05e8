/*
 * Plays out ads from a script for each kind and tells that kind's listener of the steps. Load
 * leads through a delay to Answer, which marks the placement ready; Show spends that mark and
 * opens a card, whose end comes back through Finish. Native ads open no card.
 */
#include "sandbox/ads/ad_network.h"

#include "engine/task/task.h"
#include "engine/task/wait.h"
#include "framework/windows/ui_manager.h"
#include "sandbox/ads/ad_card.h"

namespace sandbox {
namespace {

engine::Task<> AnswerLater(std::weak_ptr<AdNetwork> network, double seconds,
                           std::function<void(AdNetwork&)> answer) {
  co_await engine::RealDelay(seconds);
  // The wait holds the network only weakly, so an answer due after its end is dropped.
  if (const auto alive = network.lock()) answer(*alive);
}

}  // namespace

void AdNetwork::Report(const AdReport& report) const {
  const auto listener = listeners_.find(report.kind);
  if (listener != listeners_.end() && listener->second) listener->second(report);
}

void AdNetwork::Load(AdKind kind, const std::string& placement) {
  const Script& given = script(kind);
  if (given.loadNeverAnswers) return;
  AnswerLater(weak_from_this(), given.loadSeconds,
              [kind, placement](AdNetwork& network) { network.Answer(kind, placement); });
}

void AdNetwork::Answer(AdKind kind, const std::string& placement) {
  // Read after the delay, so an error scripted during the wait still counts. A failure leaves an
  // earlier ready mark standing.
  if (const auto& error = script(kind).loadError) {
    Report({kind, AdNotice::LoadFailed, placement, *error, "stand-in load failure"});
    return;
  }
  ready_[kind][placement] = true;
  Report({kind, AdNotice::Loaded, placement});
}

bool AdNetwork::IsReady(AdKind kind, const std::string& placement) const {
  const auto of = ready_.find(kind);
  return of != ready_.end() && of->second.contains(placement) && of->second.at(placement);
}

void AdNetwork::Show(AdKind kind, const std::string& placement) {
  const bool ready = IsReady(kind, placement);
  // Cleared before the checks below, so even a show that fails uses up the load.
  ready_[kind][placement] = false;
  if (kind == AdKind::Native) {
    if (ready) Report({kind, AdNotice::Impressed, placement});
    return;
  }
  const auto& error = script(kind).playError;
  if (kind == AdKind::Rewarded && (error || !ready)) {
    // A scripted error takes precedence; with none, a placement that was not ready reports 1003.
    Report({kind, AdNotice::PlayFailed, placement, error.value_or("1003"), "stand-in play failure"});
    return;
  }
  if (kind == AdKind::Interstitial && (error || !ready)) {
    Report({kind, AdNotice::FailedToShow, placement});
    return;
  }
  Report({kind, kind == AdKind::Rewarded ? AdNotice::PlayStart : AdNotice::Shown, placement});
  if (kind == AdKind::Interstitial) Report({kind, AdNotice::VideoStart, placement});
  game::UIManager::ShowUI(AdCard::UIPATH, AdCard::Args{weak_from_this(), kind, placement});
}

void AdNetwork::Finish(AdKind kind, const std::string& placement, bool watched) {
  if (kind == AdKind::Rewarded) {
    // Watched to the end gives PlayEnd, Reward, Closed in that order; closed early, only Closed
    // with watched false.
    if (watched) {
      Report({kind, AdNotice::PlayEnd, placement});
      Report({kind, AdNotice::Reward, placement});
    }
    Report({kind, AdNotice::Closed, placement, {}, {}, watched});
    return;
  }
  if (watched) Report({kind, AdNotice::VideoEnd, placement});
  Report({kind, AdNotice::Closed, placement});
}

}  // namespace sandbox
