/*
 * Picks a picture by index, or takes one directly, and hands it to an Image.
 */
#include "ui_toolkit/images/image_group_ui.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(ImageGroupUI);

void ImageGroupUI::SetImage(int idx) {
  // Widened to 64 bits so that the subtraction cannot overflow. With idxOffset 1 and three images,
  // 3 gives index 2, while 5 gives 4, is logged and shows images[2].
  const int64_t index = int64_t{idx} - idxOffset;
  if (index < 0 || index >= std::ssize(images)) LogError("imageGroup数组下标越界");
  // An empty list would give clamp an upper bound of -1.
  if (!images.empty()) SetImage(images[std::clamp<int64_t>(index, 0, std::ssize(images) - 1)]);
}

void ImageGroupUI::SetImage(SpritePtr picture) {
  image->sprite = std::move(picture);
  if (nativeSize) image->SetNativeSize();
}

void ImageGroupUI::Describe(Fields& fields) {
  fields.Part("image", image);
  fields.Value("idxOffset", idxOffset);
  fields.Value("images", images);
  fields.Value("nativeSize", nativeSize);
  fields.Check([this] {
    if (images.empty()) throw std::runtime_error("an image group needs at least one picture");
  });
}

}  // namespace game
