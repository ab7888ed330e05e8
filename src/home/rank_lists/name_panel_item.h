#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/common.h"
#include "home/rank_lists/name_panel_rules.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

// One rank of a rank list: reached, the current one, or still ahead, each with its own look.
class NamePanelItem : public Component {
 public:
  enum class StateType { Finished = 0, Current = 1, UnFinished = 2, Count = 3 };

  void SetContent(const std::string& name, const std::string& tip, StateType state,
                  NameItemRedBagType redBagType);
  void RefreshRedBag(NameItemRedBagType redBagType, StateType state);

  void Describe(Fields& fields) override;

  // By cash-bag type; the first entry stands for none.
  std::vector<SpritePtr> spritesBagUnfinished, spritesBagFinished;
  std::vector<Ref<Label>> nameLabels, tipLabels;
  Ref<Image> redBagIcon;
  std::vector<Ref<Node>> stateGroup;
};

}  // namespace game
