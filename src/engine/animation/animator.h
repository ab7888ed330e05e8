#pragma once

#include <map>
#include <string>

#include "engine/animation/figure_asset.h"
#include "engine/core/signal.h"
#include "engine/render/graphic.h"
#include "engine/scene/field_types.h"

namespace engine {

// What a layout binds to an event of a clip, written "event=Action".
struct EventAction {
  std::string event;
  Action action;
};

template <>
EventAction FieldType<EventAction>::Parse(std::string_view, Node&);
inline void Repoint(EventAction& bound, const CopyMap& map) { Repoint(bound.action, map); }

// Shows a figure with its origin on the node's pivot, and plays its clips. It lets touches through unless
// told otherwise.
class Animator : public Graphic {
 public:
  // For Play: once, or without end if the clip was drawn as a loop.
  static constexpr int kAsAuthored = -1;
  static constexpr int kForever = 0;

  Animator() { touchable = false; }

  // Raised with the clip's name each time it reaches its end, in every loop.
  Signal<const std::string&> onComplete;
  // Raised with the name of each of the clip's events as it passes.
  Signal<const std::string&> onEvent;
  float speed = 1;

  const FigurePtr& figure() const { return figure_; }
  // Starts over with the figure's default clip.
  void SetFigure(FigurePtr figure);

  bool HasClip(std::string_view name) const { return figure_ && figure_->figure.FindClip(name); }
  // From the beginning; afterwards it holds the last pose. A clip that the figure lacks is logged and answers
  // false.
  bool Play(std::string_view name, int times = kAsAuthored);
  // Holds the clip's last pose without playing it or raising its events.
  bool ShowEnd(std::string_view name);
  // Holds the present pose.
  void Stop() { playing_ = false; }
  bool playing() const { return playing_; }
  // Empty while the figure is at rest.
  std::string_view clipName() const { return clip_ ? std::string_view(clip_->name) : ""; }

  // Multiplies one bone's opacity, to reveal a picture piece by piece.
  void SetBoneAlpha(const std::string& bone, float alpha) { boneAlphas_[bone] = alpha; }

  void Draw(Painter& painter, const Rect& rect) override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void OnUpdate() override;
  // False when a listener has stopped or replaced the play.
  bool RaiseEventsUpTo(float seconds);
  void RaiseEvent(std::string name);
  bool HasEvent(std::string_view name) const;

  FigurePtr figure_;
  // Node units for each unit of the drawing.
  float unit_ = 1;
  // What a layout asks for: whether to play by itself, and which clip if not the default.
  bool autoPlay_ = true;
  std::string firstClip_;
  // They run ahead of the signals' handlers, as a button's action does.
  Action completeAction_;
  std::vector<EventAction> eventActions_;

  const Figure::Clip* clip_ = nullptr;
  float time_ = 0;
  size_t nextEvent_ = 0;
  int timesLeft_ = 0;
  int playNumber_ = 0;
  bool playing_ = false;
  std::map<std::string, float> boneAlphas_;
  std::vector<BonePose> poses_;
};

}  // namespace engine
