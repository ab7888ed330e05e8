#pragma once

#include <optional>

#include "framework/common.h"
#include "rewards/preview/preview_data.h"

namespace engine {
class Image;
}

namespace game {

class TextEx;

// One row of the prize preview: sure or possible, the item's icon and its name with the count.
class PreviewRewardItem : public Component {
 public:
  std::optional<PreviewRewardItemData> data;

  static const char* GetTypeString(RewardType type);
  // The texts at once; the icon once it has loaded. A picture that does not load leaves the icon empty.
  Task<> UpdateInfo(PreviewRewardItemData row);

  void Describe(Fields& fields) override;

 private:
  Ref<TextEx> labelType;
  Ref<engine::Image> imgIcon;
  Ref<TextEx> imgName;
};

// Puts a picture, loaded by its full path, into an image at its own size and `scale`; "" or a picture that
// does not load leaves the image empty.
Task<> ShowPreviewIcon(Ref<engine::Image> image, std::string path, float scale = 1);

}  // namespace game
