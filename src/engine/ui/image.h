#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

// A picture stretched over its node's rectangle, keeping the sprite's slice borders if it has any.
// Without a sprite it is a plain colour.
class Image : public Graphic {
 public:
  enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
  // What happens when the rectangle has other proportions than the picture.
  enum class Aspect { Stretch, Contain, Cover };

  SpritePtr sprite;
  // Shown in place of `sprite` while set. Controls show their state with it.
  SpritePtr overrideSprite;
  Aspect aspect = Aspect::Stretch;
  // Shows only `fillAmount` of the picture. The round fills begin at twelve o'clock.
  Fill fill = Fill::None;
  float fillAmount = 1;

  void SetNativeSize();

  void Draw(Painter& painter, const Rect& rect) override;
  void Describe(Fields& fields) override;

 private:
  const Sprite* shown() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
  Rect PictureRect(const Rect& rect) const;
  Rect FilledPart(Rect rect) const;
  void DrawSlices(Painter& painter, const Rect& picture, const Rect& visible) const;
  void DrawPie(Painter& painter, const Rect& picture) const;
};

}  // namespace engine
