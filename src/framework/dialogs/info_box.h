#pragma once

#include <string>

#include "framework/common.h"
#include "ui_toolkit/tween/tween_holder.h"

namespace engine {
class Label;
}

namespace game {

// The toast: a line that slides in above everything, stays a while and slides away.
class InfoBox : public Component {
 public:
  static constexpr char UIPATH[] = "Common/InfoBox";
  static constexpr float distance = 60;

  // Pushes the previous toast out. `time` is the seconds that it stands still. It moves off a dialog's title
  // that `position` would have it cover. Null if its layout is missing.
  static InfoBox* Show(std::string text, float time, Vec2 position = {});

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void FitTo(std::string text);
  void KeepOffTitles();
  void PopOut();
  Tween SlideAway(float fromY);

  Ref<Label> info;
  float showTime = 1;
  TweenHolder gts;
};

}  // namespace game
