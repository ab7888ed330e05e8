#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "framework/common.h"

namespace game {

// Shows one of a fixed set of pictures.
class ImageGroupUI final : public Component {
 public:
  Ref<Image> image;
  // The index of the first picture.
  int idxOffset = 0;
  std::vector<SpritePtr> images;
  bool nativeSize = false;

  // An index outside the set is logged and shows the nearest picture.
  void SetImage(int idx);
  void SetImage(SpritePtr picture);

  void Describe(Fields& fields) override;
};

}  // namespace game
