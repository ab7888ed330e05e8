#pragma once

#include <string>
#include <vector>

#include "framework/common.h"
#include "modes/poem/flow/poem_areas.h"

namespace game {
class TextEx;
}

namespace game {

// What the time-out window shows: the whole poem with its right characters, in a box that grows with it.
class PoemFailConfirmLayer : public Component, public PoemFailContent {
 public:
  void updateContent(const std::vector<std::unique_ptr<PoemSentenceData>>& poem) override;
  void ShowLines(const std::vector<std::string>& lines);
  void Describe(Fields& fields) override;

 private:
  Ref<Node> groupAll;
  Ref<Node> groupContent;
  Ref<TextEx> labelContent;
};

}  // namespace game
