#pragma once

#include <optional>

#include "framework/common.h"

namespace game {

// One pointing: the hand on a control and, with a blocker, the control raised above it.
class TutorialPointItem {
 public:
  TutorialPointItem(Node& element, float modal);
  ~TutorialPointItem();
  TutorialPointItem(const TutorialPointItem&) = delete;
  TutorialPointItem& operator=(const TutorialPointItem&) = delete;

  void Show();
  // Safe to call more than once, and after the control has gone.
  void Hide();

  Node* hand() const { return hand_.get(); }

  // The order of the next raised control; it only grows, so a later pointing is always on top.
  static int& depth();

 private:
  Ref<Node> element_;
  std::optional<Sorting> initSorting_;
  bool raised_ = false;
  Ref<Node> hand_;
  float modal_;
};

}  // namespace game
