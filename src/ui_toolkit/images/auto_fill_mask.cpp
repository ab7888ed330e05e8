/*
 * Draws a sprite as four vertical strips that can be hidden one by one, and loads that sprite by
 * number. ShowSelectPart also sets NeedLoadImage, so it should come before ChangeImage, which
 * returns without noting the id while the flag is off.
 */
#include "ui_toolkit/images/auto_fill_mask.h"

#include "engine/render/painter.h"
#include "engine/scene/fields.h"
#include "framework/assets/assets_manager.h"

namespace game {

REGISTER_COMPONENT(FourPartImage);
REGISTER_COMPONENT(AutoFillMask);

void FourPartImage::Draw(Painter& painter, const Rect& rect) {
  if (!sprite) return;
  constexpr float kLeafWidth = 0.25f;
  for (size_t leaf = 0; leaf < leafShown.size(); ++leaf) {
    const float left = kLeafWidth * static_cast<float>(leaf);
    // These fractions both place the strip in the rectangle and pick its piece of the sprite: leaf
    // 2 covers 0.5 to 0.75 of each.
    const Rect part{{left, 0}, {left + kLeafWidth, 1}};
    if (leafShown[leaf])
      painter.Draw(Quad::Of({rect.At(part.min), rect.At(part.max)}, color), sprite.get(), part);
  }
}

void AutoFillMask::ShowSelectPart(bool show1, bool show2, bool show3, bool show4) {
  StoryImage->leafShown = {show1, show2, show3, show4};
  NeedLoadImage = show1 || show2 || show3 || show4;
}

Task<> AutoFillMask::ChangeImage(int id) {
  if (!NeedLoadImage) co_return;
  // If 3 is asked for and then 5, a late 3 no longer matches and is dropped.
  wantedId_ = id;
  const SpritePtr banner = co_await AssetsManager::LoadAsync<Sprite>(
      fmt::format("Assets/Res/Textures/story/chengyu_banner{}.png", id));
  // Loads need not end in the order they began.
  if (id == wantedId_) StoryImage->sprite = banner;
}

void AutoFillMask::Describe(Fields& fields) {
  fields.Part("StoryImage", StoryImage);
  fields.Value("NeedLoadImage", NeedLoadImage);
}

}  // namespace game
