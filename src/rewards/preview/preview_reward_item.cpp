/*
 * Fills a prize row: the texts are set first, then ShowPreviewIcon loads the picture. That
 * function is free-standing, so that the other preview's cells can use it too.
 */
#include "rewards/preview/preview_reward_item.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "rewards/preview/preview_rules.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(PreviewRewardItem);

Task<> ShowPreviewIcon(Ref<engine::Image> image, std::string path, float scale) {
  image->sprite = nullptr;
  // Switched off until a picture is ready, so the image does not show without a sprite meanwhile.
  image->SetEnabled(false);
  if (path.empty()) co_return;
  const SpritePtr picture = co_await AssetsManager::LoadAsync<Sprite>(std::move(path));
  // The image is a Ref and is tested again here, because the row may have been destroyed during
  // the load.
  if (!picture || !image) co_return;
  image->sprite = picture;
  image->aspect = engine::Image::Aspect::Stretch;
  // The native size comes from the sprite, so the sprite must be set first.
  image->SetNativeSize();
  image->node().scale = {scale, scale};
  image->SetEnabled(true);
}

const char* PreviewRewardItem::GetTypeString(RewardType type) { return preview::TypeText(type); }

Task<> PreviewRewardItem::UpdateInfo(PreviewRewardItemData row) {
  data = row;
  labelType->SetText(GetTypeString(row.type));
  imgName->SetText(preview::RowName(row.award));
  co_await ShowPreviewIcon(imgIcon, preview::RowIcon(row.award.type));
}

void PreviewRewardItem::Describe(Fields& fields) {
  fields.Part("labelType", labelType);
  fields.Part("imgIcon", imgIcon);
  fields.Part("imgName", imgName);
}

}  // namespace game
