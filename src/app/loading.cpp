/*
 * Moves the loading bar and the pen that follows its tip. Real reports and a timed creep both go
 * through OnLoadingState, which keeps the highest progress so far in progress_ and tweens the bar
 * to it. OnStart subscribes before it starts the creep and the services.
 */
#include "app/loading.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "framework/windows/ui_manager.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;
constexpr float kBarSeconds = 0.2f;
constexpr float kFakeStep = 0.007f;
constexpr float kFakeLimit = 0.9f;
constexpr double kFakeInterval = 0.033;
constexpr float kPenLag = 7;
constexpr float kPenY = -262;

}  // namespace

REGISTER_COMPONENT(Loading);

Task<> Loading::Show() { co_await UIManager::ShowUI("Loading"); }

void Loading::OnStart() {
  Events().OnLoadingState.Add(this, &Loading::OnLoadingState);
  Time::Instance().targetFrameRate = kFrameRate;
  StartLoading();
  Prepare();
}

Task<> Loading::StartLoading() {
  while (progress_ < kFakeLimit) {
    // From 0, with no other report, this takes 129 steps of 0.007 to pass 0.9, a little over four
    // seconds.
    OnLoadingState(progress_ + kFakeStep, "");
    co_await RealDelay(kFakeInterval);
  }
}

void Loading::OnLoadingState(float progress, const std::string& msg) {
  tip->SetText(showsMessages ? msg : "");
  // A message-only report carries -1, so it changes the text above and stops here.
  if (progress <= progress_ || progress == proBar->scale.x) return;

  isTween_ = true;
  progress_ = progress;
  TweenTo(*proBar, proBar->scale.x, progress, kBarSeconds)
      .OnUpdate(this, [this] { PlacePen(); })
      .OnComplete(this, [this] { isTween_ = false; });
}

void Loading::PlacePen() {
  // A bar 600 wide at x -300 and scale 0.5 puts the pen at -300 + 300 - 7 = -7.
  pen->anchoredPosition = {proBar->anchoredPosition.x + proBar->sizeDelta.x * proBar->scale.x - kPenLag,
                           kPenY};
}

void Loading::Describe(Fields& fields) {
  fields.Part("tip", tip);
  fields.Part("version", version);
  fields.Part("proBar", proBar);
  fields.Part("pen", pen);
}

}  // namespace game
