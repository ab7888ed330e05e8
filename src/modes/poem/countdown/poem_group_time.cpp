/*
 * Draws the countdown from the timer's updates: each one becomes a remaining share that sets the
 * bar, the number and the red frame. Init hides the widget, and Appear and Disappear scale it in
 * and out. These two share the same tweens, so each kills the running ones before it starts its
 * own.
 */
#include "modes/poem/countdown/poem_group_time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/tweens.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/time/timer_tool.h"
#include "modes/poem/state/poem_data.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

void PoemGroupTime::Describe(Fields& fields) {
  fields.Value("spriteTimeYellow", spriteTimeYellow_);
  fields.Value("spriteTimeOrange", spriteTimeOrange_);
  fields.Value("spriteTimeRed", spriteTimeRed_);
  fields.Part("timer", timer_);
  fields.Part("groupCoolDown", groupCoolDown_);
  fields.Part("groupRedFrame", groupRedFrame_);
  fields.Part("imgTime", imgTime_);
  fields.Part("labelCd", labelCd_);
}

void PoemGroupTime::OnCreate() { timer_->OnTimerUpdate.Add(this, &PoemGroupTime::RefreshUI); }

void PoemGroupTime::OnDestroy() {
  // The timer may be gone before this widget, so the reference is checked first.
  if (TimerTool* timer = timer_.get()) timer->OnTimerUpdate.RemoveAll(this);
}

void PoemGroupTime::Init() {
  const float height = node().parent() ? node().parent()->size().y : 0;
  // A parent 1200 high puts the widget at -200; without a parent it stays at 0.
  groupCoolDown_->SetLocalPosition({0, -height / 6});
  groupCoolDown_->SetScale(0);
  HideRedFrame();
}

void PoemGroupTime::Appear() {
  KillTweens(node());
  // This also drops a Disappear still under way, whose last step would otherwise make the widget
  // transparent again.
  KillTweens(*groupCoolDown_);
  FadeTo(node(), 1, 0.1f).SetEase(Ease::Linear);
  ScaleTo(*groupCoolDown_, 1, 0.5f).SetEase(Ease::OutBack);
}

void PoemGroupTime::Disappear() {
  KillTweens(*groupCoolDown_);
  groupCoolDown_->SetScale(1);
  ScaleTo(*groupCoolDown_, 0, 0.5f).SetEase(Ease::InBack).OnComplete(this, [this] {
    // The frame and the opacity wait for the end of the shrinking, so the widget stays visible
    // while it goes.
    HideRedFrame();
    node().alpha = 0;
  });
}

void PoemGroupTime::RefreshUI(float curTotal, float total) {
  // A total of 0 would be a division by zero below. The clamp after it keeps a late update from
  // showing time below 0: 45 of 60 seconds elapsed gives 15 left and a fill of 0.25.
  if (total <= 0) return;
  const float left = std::clamp(total - curTotal, 0.0f, total);
  const float fill = left / total;
  RefreshTime(left, fill);
  RefreshRedFrame(fill);
}

void PoemGroupTime::RefreshTime(double leftTime, float fillAmount) {
  // Both limits belong to the calmer colour: a fill of exactly RED_TIME is still orange.
  // RefreshRedFrame compares the same way, so the frame comes up together with the red bar.
  const SpritePtr& bar = fillAmount >= PoemConstVal::ORANGE_TIME ? spriteTimeYellow_
                         : fillAmount >= PoemConstVal::RED_TIME  ? spriteTimeOrange_
                                                                 : spriteTimeRed_;
  imgTime_->sprite = bar;
  imgTime_->fillAmount = fillAmount;
  // The fraction is cut off, not rounded: 9.9 seconds left shows 9, and the last second shows 0.
  labelCd_->SetText(std::to_string(static_cast<int64_t>(std::trunc(leftTime))));
}

void PoemGroupTime::RefreshRedFrame(float fillAmount) {
  if (fillAmount >= PoemConstVal::RED_TIME) {
    HideRedFrame();
  } else if (!groupRedFrame_->activeSelf()) {
    // Updates keep coming while the time is red. The activeSelf test lets just the first one start
    // the beat, which would otherwise restart each time.
    groupRedFrame_->SetActive(true);
    PlayRedFrameAni();
  }
}

void PoemGroupTime::PlayRedFrameAni() {
  Node& frame = *groupRedFrame_;
  // One beat lasts 2 seconds: 1 of rest and four scalings of 0.25. It starts itself again at its
  // end, until HideRedFrame kills the frame's tweens.
  Sequence beat(frame);
  beat.AppendInterval(1)
      .Append(ScaleTo(frame, 1.1f, 0.25f).SetEase(Ease::OutQuad))
      .Append(ScaleTo(frame, 1.2f, 0.25f).SetEase(Ease::InQuad))
      .Append(ScaleTo(frame, 1.1f, 0.25f).SetEase(Ease::OutQuad))
      .Append(ScaleTo(frame, 1.2f, 0.25f).SetEase(Ease::InQuad));
  beat.OnComplete(this, [this] { PlayRedFrameAni(); });
}

void PoemGroupTime::HideRedFrame() {
  Node& frame = *groupRedFrame_;
  KillTweens(frame);
  frame.SetActive(false);
  // The beat begins by shrinking from 1.2 to 1.1 and ends at 1.2, so the frame must rest at 1.2
  // for the first round to look like the others.
  frame.scale = {1.2f, 1.2f};
}

REGISTER_COMPONENT(PoemGroupTime);

}  // namespace game
