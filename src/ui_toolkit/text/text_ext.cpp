#include "ui_toolkit/text/text_ext.h"

#include "engine/core/utf.h"

namespace game::TextExt {
namespace {

// Text measured to fit exactly must not count as too wide over a rounding error.
constexpr float kSlack = 0.5f;

// A line that does not wrap is never cut by the layout, only drawn past its rectangle: it fits when it is no
// wider.
bool Fits(const Label& text, const std::string& value) {
  const Rect rect = text.node().rect();
  const TextLayout layout = LayOutText(value, text.style, rect);
  return layout.visibleLength >= Utf16Length(value) &&
         (text.style.wrap || layout.size.x <= rect.width() + kSlack);
}

std::string Shortened(const Label& text, const std::string& value) {
  if (Fits(text, value)) return value;
  const int visible =
      text.style.wrap ? LayOutText(value, text.style, text.node().rect()).visibleLength : Utf16Length(value);
  // By whole characters, so that none outside the basic plane is cut in two.
  for (std::u32string kept = ToUtf32(Utf16Substring(value, 0, visible)); !kept.empty(); kept.pop_back()) {
    std::string candidate = ToUtf8(kept) + "...";
    if (Fits(text, candidate)) return candidate;
  }
  return "";
}

}  // namespace

void SetTextWithEllipsis(Label& text, const std::string& value) { text.SetText(Shortened(text, value)); }

}  // namespace game::TextExt
