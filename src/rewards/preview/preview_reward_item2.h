#pragma once

#include "framework/common.h"
#include "rewards/popup/item_node.h"

namespace engine {
class Image;
}

namespace game {

class TextEx;

// One cell of the lottery preview: a prize's picture and name.
class PreviewRewardItem2 : public Component {
 public:
  // Shows nothing for a wife the table does not know.
  void UpdateInfo(const ItemNode& item);

  void Describe(Fields& fields) override;

 private:
  Ref<engine::Image> imgIcon;
  Ref<TextEx> labelName;
};

}  // namespace game
