#pragma once

#include <vector>

#include "framework/windows/window.h"

namespace engine {
class ScrollView;
}

namespace game {

class IdiomStoryCell;

// The story collection: every story of the story table as a cell, scrolled to the story of the lowest new
// chip. Closing it clears the new marks and the home badge.
class IdiomCollLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr const char* UIPATH = "IdiomCollLayer/IdiomCollLayer";

  Task<> OnShowAsync(std::any args) override;
  void UpdateInfo();
  void OnClickClose();

  const std::vector<Ref<IdiomStoryCell>>& cells() const { return IdiomStoryCells; }
  void Describe(Fields& fields) override;

 private:
  Routine MoveToAimOne(Ref<IdiomStoryCell> cell);

  Ref<ScrollView> ThisScrollRect;
  Ref<Node> ItemFahter;
  Ref<IdiomStoryCell> Template;
  Ref<Node> content;
  std::vector<Ref<IdiomStoryCell>> IdiomStoryCells;
};

}  // namespace game
