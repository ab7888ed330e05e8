#pragma once

#include "framework/windows/window.h"

namespace game {

// The smallest window there can be: copy it to start a new one.
class Sample : public WindowBaseWithGrayBg {
 public:
  // The latest to be created.
  static Ref<Sample> instance() { return Singleton<Ref<Sample>>(); }
  static Task<> Show(std::any args = {});

  Task<> OnShowAsync(std::any args) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { Singleton<Ref<Sample>>() = this; }
  void OnClickClose() { node().SetActive(false); }

  Ref<Node> cg;
};

}  // namespace game
