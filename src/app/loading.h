#pragma once

#include <string>

#include "framework/common.h"

namespace engine {
class Label;
}

namespace game {

class TextEx;

// The first thing the player sees: a brush that paints the bar as GameEvents::OnLoadingState reports
// progress.
class Loading : public Component {
 public:
  // For a report that only has a message.
  static constexpr float kMessageOnly = -1;

  // Opens the screen as a window. The first scene has one already.
  static Task<> Show();

  Ref<TextEx> version;
  // iOS shows the bar alone.
  bool showsMessages = true;

  // Whether the bar is still on its way.
  bool isTween() const { return isTween_; }
  // The bar only ever grows.
  void OnLoadingState(float progress, const std::string& msg);
  // Creeps towards nine tenths, so that the bar moves while nothing reports.
  Task<> StartLoading();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void PlacePen();

  Ref<Label> tip;
  Ref<Node> proBar;
  Ref<Node> pen;
  bool isTween_ = false;
  float progress_ = 0;
};

}  // namespace game
