#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "framework/common.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class TextEx;

// One character of a story in the collection: open when its chip is owned or the story is complete, with
// a mark while the chip is new and a badge for extra copies.
class IdiomStoryWord : public Component {
 public:
  void UpdateInfo(int sid, int position, const std::string& character, bool storyFinished);

  bool IsHave() const { return isHave_; }
  int WordCount() const { return wordCount_; }
  void Describe(Fields& fields) override;

 private:
  Ref<TextEx> Word;
  Ref<Node> RedPoint;
  Ref<Node> Count;
  Ref<Label> CountText;
  Ref<Image> BG;
  SpritePtr OpenSprite;
  SpritePtr CloseSprite;
  bool isHave_ = false;
  int wordCount_ = 0;
};

}  // namespace game
