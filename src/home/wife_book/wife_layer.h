#pragma once

#include <optional>

#include "framework/windows/window.h"

namespace engine {
class ScrollView;
}

namespace game {

class WifeCell;
class WifeTitle;

// The book of companions, chapter by chapter: those met with their portraits first, then the silhouettes of
// those still to meet. Chapters that open later come after one divider. Opened with a companion's id, it
// scrolls to her.
class WifeLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "WifeLayer/WifeLayer";

  // Ends once the book is up.
  static Task<> Show(std::optional<int> wifeId = std::nullopt);

  // Takes a wife id, or nothing.
  Task<> OnShowAsync(std::any args) override;
  void OnClose();

  void Describe(Fields& fields) override;

 private:
  void initWifeScroller();
  Routine MoveToAimOne(Ref<WifeCell> cell);

  Ref<ScrollView> ThisScrollRect;
  Ref<Node> ItemFather;
  Ref<WifeCell> WifeCell_;
  Ref<WifeTitle> Title;
  Ref<Node> LockTitle;
  Ref<Node> content;
  int m_selectWife = -1;
  Ref<Node> lockTitle;
};

}  // namespace game
