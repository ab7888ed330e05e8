#pragma once

#include "framework/windows/window.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class WifeCell;

// A companion's card, opened from her portrait in the book: her picture, name, count, motto and story. One at
// a time.
class WifeDisplayLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "WifeLayer/WifeDisplayLayer";

  // Does nothing while a card is open.
  static Task<> Show(WifeCell& cell);
  static bool IsShow();
  // How a companion not yet met is drawn.
  static void Silhouette(Image& icon);

  // Takes a Ref<WifeCell>.
  Task<> OnShowAsync(std::any args) override;
  void OnClose();

  void Describe(Fields& fields) override;

 private:
  void Fill(const WifeCell& cell);
  void OnDestroy() override;

  Ref<Label> Name, Count, SmallText, StoryText;
  Ref<Image> Icon;
  Ref<Node> StoryTitle;
  Ref<Node> content;
};

}  // namespace game
