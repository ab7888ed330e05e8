#pragma once

#include <array>

#include "engine/ui/image.h"
#include "framework/common.h"

namespace game {

// A picture in four upright leaves, like a folding screen, each of which can be left out.
class FourPartImage final : public Image {
 public:
  // From the left.
  std::array<bool, 4> leafShown{true, true, true, true};

  void Draw(Painter& painter, const Rect& rect) override;
};

// A story's banner, revealed a quarter at a time.
class AutoFillMask final : public Component {
 public:
  Ref<FourPartImage> StoryImage;
  // Off while nothing of the picture would show.
  bool NeedLoadImage = false;

  void ShowSelectPart(bool show1, bool show2, bool show3, bool show4);
  Task<> ChangeImage(int id);

  void Describe(Fields& fields) override;

 private:
  int wantedId_ = 0;
};

}  // namespace game
