#pragma once

#include "framework/common.h"

namespace game {

// A type button of the dress-up panel; its node is named after the type.
class DressType : public Component {
 public:
  void OnClick();
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  Ref<Node> redIcon;
};

}  // namespace game
