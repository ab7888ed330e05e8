#pragma once

#include <string>

#include "framework/common.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class ImageGroupUI;

// The level-complete title: one of a set of pictures, or a text drawn twice (stroke and fill).
class Title : public Component {
 public:
  void SetText(int picture);
  void SetText(const std::string& text);

  void Describe(Fields& fields) override;

 private:
  Ref<ImageGroupUI> ig;
  Ref<Node> textGroup;
  Ref<Label> strokeLabel;
  Ref<Label> textLanel;
};

}  // namespace game
