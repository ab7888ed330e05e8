#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/common.h"

namespace game {

// A scroll bar to look at, not to drag: its `handle` shows which part of the nearest scroll view above is in
// sight.
class ScrollIndicator : public Component {
 public:
  Ref<Node> handle;
  float minLength = 48;

  void Describe(Fields& fields) override;

 private:
  void OnLateUpdate() override;
  // After the list has sized its content.
  int updateOrder() const override { return 2; }
};

}  // namespace game
