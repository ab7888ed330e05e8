#pragma once

#include "framework/windows/window.h"

namespace game {

// The one spinner, which also swallows touches. It is not counted: one hide undoes any number of shows.
class Waiting : public WindowBaseWithGrayBg {
 public:
  // Shows the spinner for as long as it lives, so that a task that fails or is unwound does not leave it up.
  struct [[nodiscard]] Scope {
    Scope() { ShowWaiting(); }
    ~Scope() { HideWaiting(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  static void ShowWaiting();
  static void HideWaiting();

  bool IsShowGrayBG() const override { return false; }
  Task<> OnShowAsync(std::any) override { co_return; }
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<Node> body;
  Ref<Node> spinner;
};

}  // namespace game
