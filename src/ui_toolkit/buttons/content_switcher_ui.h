#pragma once

#include <string_view>

#include "framework/common.h"

namespace game {

// Shows one of its node's children and hides the rest. Both setters answer the child shown, or null when
// there is no such child, which hides them all.
class ContentSwitcherUI : public Component {
 public:
  // The position last asked for.
  int idx = 0;

  Node* SetIdx(int position);
  // Shows every child of that name, and answers the first.
  Node* SetName(std::string_view name);

  void Describe(Fields& fields) override;

 private:
  template <class Chosen>
  Node* ShowOnly(Chosen chosen);
};

}  // namespace game
