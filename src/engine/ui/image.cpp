/*
 * Draws a sprite or a plain colour into a rectangle, with nine-slice borders, aspect fitting and
 * partial fills. Draw first places the whole picture, which may be larger than the rectangle. It
 * then either cuts out the part to show and draws that in up to nine cells, or builds a pie of
 * quads. Texture fractions follow the uncut picture, so a cut shows less of it instead of
 * squeezing it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// The four cuts of a nine-slice along one axis, on the screen and in the picture.
struct Cuts {
  std::array<float, 4> at;
  std::array<float, 4> fraction;

  // Borders shrink together when there is no room for both.
  Cuts(float min, float max, float native, float before, float after) {
    // A width of 30 with borders of 20 and 20 gives 0.75, so the inner cuts meet at 15 and the
    // middle slice vanishes.
    const float squeeze = before + after > 0 ? std::min(1.f, (max - min) / (before + after)) : 1;
    at = {min, min + before * squeeze, max - after * squeeze, max};
    fraction = {0, before / native, 1 - after / native, 1};
  }

  float FractionAt(size_t slice, float position) const {
    return Lerp(fraction[slice], fraction[slice + 1], (position - at[slice]) / (at[slice + 1] - at[slice]));
  }
};

// Where a clock's hand meets the edge of the unit square.
Vec2 EdgePoint(float degrees) {
  const Vec2 hand{std::sin(Radians(degrees)), std::cos(Radians(degrees))};
  // Dividing by twice the longer component puts the point on the edge: 0 degrees gives (0.5, 1),
  // 45 the corner (1, 1) and 90 gives (1, 0.5).
  return Vec2{0.5f, 0.5f} + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::SetNativeSize() {
  if (sprite) node().SetSize(sprite->size());
}

void Image::Draw(Painter& painter, const Rect& rect) {
  if (rect.empty() || color.a <= 0) return;
  const Rect picture = PictureRect(rect);
  if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) return DrawPie(painter, picture);
  DrawSlices(painter, picture, FilledPart(picture.Intersection(rect)));
}

Rect Image::PictureRect(const Rect& rect) const {
  if (aspect == Aspect::Stretch || !shown()) return rect;
  const Vec2 native = shown()->size();
  // A 200 by 100 rectangle and a 100 by 100 sprite give scales of 2 and 1: Contain takes 1 and
  // leaves room at the sides, Cover takes 2 and hangs over above and below.
  const auto [inside, around] = std::minmax({rect.width() / native.x, rect.height() / native.y});
  return Rect::Around(rect.center(), native * (aspect == Aspect::Contain ? inside : around));
}

Rect Image::FilledPart(Rect rect) const {
  const Vec2 hidden = rect.size() * (1 - std::clamp(fillAmount, 0.f, 1.f));
  if (fill == Fill::FromLeft) rect.max.x -= hidden.x;
  if (fill == Fill::FromRight) rect.min.x += hidden.x;
  if (fill == Fill::FromBottom) rect.max.y -= hidden.y;
  if (fill == Fill::FromTop) rect.min.y += hidden.y;
  return rect;
}

void Image::DrawSlices(Painter& painter, const Rect& picture, const Rect& visible) const {
  const Vec2 native = shown() ? shown()->size() : Vec2{1, 1};
  // Without borders the outer slices have no size, so only the middle cell is drawn.
  const Insets border = shown() && aspect == Aspect::Stretch ? shown()->slice() : Insets{};
  const Cuts columns(picture.min.x, picture.max.x, native.x, border.left, border.right);
  const Cuts rows(picture.min.y, picture.max.y, native.y, border.bottom, border.top);

  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      const Rect cell =
          visible.Intersection({{columns.at[x], rows.at[y]}, {columns.at[x + 1], rows.at[y + 1]}});
      // This also keeps FractionAt from dividing by the size of an empty slice.
      if (cell.empty()) continue;
      const auto inPicture = [&](Vec2 p) {
        return Vec2{columns.FractionAt(x, p.x), rows.FractionAt(y, p.y)};
      };
      painter.Draw(Quad::Of(cell, color), shown(), Rect{inPicture(cell.min), inPicture(cell.max)});
    }
  }
}

// One quad for each quarter: the centre, the quarter's start, its corner if reached, and the hand.
void Image::DrawPie(Painter& painter, const Rect& picture) const {
  const float sweep = std::clamp(fillAmount, 0.f, 1.f) * 360;
  const float direction = fill == Fill::Clockwise ? 1 : -1;
  const auto edge = [&](int degrees) {
    return EdgePoint(std::min(static_cast<float>(degrees), sweep) * direction);
  };

  // An amount of 0.3 sweeps 108 degrees: the first quad is a full quarter, and the second has its
  // last two points both at 108, which makes it a triangle.
  for (int start = 0; static_cast<float>(start) < sweep; start += 90) {
    const std::array<Vec2, 4> points{Vec2{0.5f, 0.5f}, edge(start), edge(start + 45), edge(start + 90)};
    Quad quad = Quad::Of(picture, color);
    std::ranges::transform(points, quad.corners.begin(), [&](Vec2 point) { return picture.At(point); });
    painter.Draw(quad, shown(), points);
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("sprite", sprite);
  fields.Choice("aspect", aspect,
                {{"stretch", Aspect::Stretch}, {"contain", Aspect::Contain}, {"cover", Aspect::Cover}});
  fields.Choice("fill", fill,
                {{"none", Fill::None},
                 {"fromLeft", Fill::FromLeft},
                 {"fromRight", Fill::FromRight},
                 {"fromBottom", Fill::FromBottom},
                 {"fromTop", Fill::FromTop},
                 {"clockwise", Fill::Clockwise},
                 {"counterClockwise", Fill::CounterClockwise}});
  fields.Value("fillAmount", fillAmount);
}

}  // namespace engine
