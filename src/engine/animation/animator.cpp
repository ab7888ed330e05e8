/*
 * Runs the clock of a clip and draws the figure's bones as they stand at that time. Play() resets
 * the clock, the next event and the number of rounds; OnUpdate() moves them on, raising events
 * before the completion. A listener may start, stop or replace a clip from inside either, so
 * playNumber_ tells whether the play that raised an event is still the present one.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Animator);

template <>
EventAction FieldType<EventAction>::Parse(std::string_view text, Node& node) {
  const std::vector<std::string_view> sides = SplitList(text, '=');
  if (sides.size() != 2) ThrowBadValue(text, "an event and its action, as in hit=OnHit");
  return {std::string(sides[0]), FieldType<Action>::Parse(sides[1], node)};
}

void Animator::OnCreate() {
  // A clip that is already set is kept, so a Play() made before this call is not overridden.
  if (!autoPlay_ || !figure_ || clip_) return;
  const std::string& name = firstClip_.empty() ? figure_->figure.defaultClip : firstClip_;
  if (!name.empty()) Play(name);
}

void Animator::SetFigure(FigurePtr figure) {
  figure_ = std::move(figure);
  // The layout's clip name was meant for the earlier figure. The clip pointer must go too: it
  // points into that figure, and OnCreate() starts nothing while it is set.
  firstClip_.clear();
  clip_ = nullptr;
  playing_ = false;
  Animator::OnCreate();
}

bool Animator::Play(std::string_view name, int times) {
  if (!HasClip(name)) {
    LogError("{} has no clip \"{}\"", node().path(), name);
    return false;
  }
  clip_ = figure_->figure.FindClip(name);
  // An explicit count wins over the way the clip was drawn: Play(name, 3) runs three rounds
  // whether or not it loops.
  timesLeft_ = times != kAsAuthored ? times : clip_->loop ? kForever : 1;
  time_ = 0;
  nextEvent_ = 0;
  playing_ = true;
  ++playNumber_;
  return true;
}

bool Animator::ShowEnd(std::string_view name) {
  if (!Play(name, 1)) return false;
  time_ = clip_->length;
  nextEvent_ = clip_->events.size();
  playing_ = false;
  return true;
}

void Animator::OnUpdate() {
  if (!playing_) return;
  time_ += Time::Instance().delta() * speed;
  // The tolerance counts a frame that lands a hair short as having arrived. Events go first, and
  // when a listener has ended this play the rest is skipped, since clip_ may by then be null or
  // another clip.
  if (!RaiseEventsUpTo(time_ + Time::kTolerance) || time_ + Time::kTolerance < clip_->length) return;

  const bool forever = timesLeft_ == kForever;
  if (!forever) --timesLeft_;
  playing_ = forever || timesLeft_ > 0;
  // The surplus carries over, so loops do not drift: a clip of length 1 at time 1.05 goes on from
  // 0.05. Arriving early within the tolerance would give a negative time, which max() lifts to 0.
  time_ = playing_ ? std::max(0.f, time_ - clip_->length) : clip_->length;
  nextEvent_ = 0;
  // Copied because a handler may replace the figure that owns the name. All playing state is
  // settled by now, so a handler can start the next clip.
  const std::string ended = clip_->name;
  completeAction_();
  onComplete.Raise(ended);
}

bool Animator::RaiseEventsUpTo(float seconds) {
  const int play = playNumber_;
  while (nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].at <= seconds) {
    RaiseEvent(clip_->events[nextEvent_++].name);
    if (!playing_ || playNumber_ != play) return false;
  }
  return true;
}

// Takes a copy of the name, since a listener may replace the figure.
void Animator::RaiseEvent(std::string name) {  // NOLINT(performance-unnecessary-value-param): see above
  for (const auto& [event, action] : eventActions_) {
    if (event == name) action();
  }
  onEvent.Raise(name);
}

bool Animator::HasEvent(std::string_view name) const {
  return std::ranges::any_of(figure_->figure.clips, [&](const Figure::Clip& clip) {
    return std::ranges::count(clip.events, name, &Figure::Event::name) > 0;
  });
}

void Animator::Draw(Painter& painter, const Rect&) {
  if (!figure_) return;
  const Figure& figure = figure_->figure;
  // A looping clip that was played a set number of times must hold its end rather than wrap to its start.
  const bool loops = clip_ && clip_->loop;
  figure.Pose(clip_, loops ? std::min(time_, std::nextafter(clip_->length, 0.f)) : time_, poses_);

  const Affine toNode = Affine::From({}, 0, {unit_, unit_});
  for (const int index : figure.drawOrder) {
    const Figure::Bone& bone = figure.bones[index];
    const auto own = boneAlphas_.find(bone.name);
    // This factor joins after the pose is complete, so it fades the bone's own sprite and not
    // those of its children.
    const float alpha = poses_[index].alpha * color.a * (own == boneAlphas_.end() ? 1 : own->second);
    if (!figure_->sprites[index] || alpha <= 0) continue;
    painter.Draw(Quad::Of(bone.rect, color.WithAlpha(alpha)).Mapped(toNode * poses_[index].transform),
                 figure_->sprites[index].get(), Painter::kWhole, bone.additive);
  }
}

void Animator::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("figure", figure_);
  fields.Value("unit", unit_);
  fields.Value("autoPlay", autoPlay_);
  fields.Value("clip", firstClip_);
  fields.Value("speed", speed);
  fields.Value("onComplete", completeAction_);
  fields.Value("onEvent", eventActions_);
  // A first clip without any figure is refused, as HasClip() is then false. Events are checked
  // only with a figure, because HasEvent() reads it unguarded.
  fields.Check([this] {
    if (!firstClip_.empty() && !HasClip(firstClip_)) ThrowBadValue(firstClip_, "a clip of this figure");
    for (const EventAction& bound : eventActions_) {
      if (figure_ && !HasEvent(bound.event)) ThrowBadValue(bound.event, "an event of this figure");
    }
  });
}

}  // namespace engine
