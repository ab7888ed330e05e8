#pragma once

#include <string_view>
#include <vector>

#include "data/red_dot_mgr.h"
#include "engine/scene/field_types.h"
#include "engine/ui/image.h"
#include "framework/common.h"

// Layouts name the kinds of badge as the save does: keys="NewJudge, Menu".
template <>
game::RedDotType engine::FieldType<game::RedDotType>::Parse(std::string_view text, Node& node);

namespace game {

// The badge of a button, lit while any of its kinds waits for the player. It listens from its first
// enabling until it is destroyed, so a panel that was hidden comes back with the badge up to date.
class RedDotUI final : public Component {
 public:
  // The badge's picture, which is switched on and off itself while its node stays as it is.
  Ref<Image> redDot;
  // With none, the badge never shows.
  std::vector<RedDotType> keys;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDestroy() override;
  void OnChanged(RedDotType type);

  bool begun_ = false;
};

}  // namespace game
