#pragma once

#include <vector>

#include "framework/windows/window.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class TextEx;

// The reader of a rewarded story; its argument is the story's cell.
class IdiomStoryLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr const char* UIPATH = "IdiomCollLayer/IdiomStoryLayer";

  Task<> OnShowAsync(std::any args) override;
  void OnClickClose();
  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<TextEx>> words;
  Ref<Label> Story;
  Ref<Image> StoryBG;
  Ref<Node> content;
};

}  // namespace game
