#include "ui_toolkit/text/text_ext.h"

#include "engine/core/utf.h"

namespace game::TextExt {
namespace {

int VisibleLength(const Label& text, const std::string& value) {
  return LayOutText(value, text.style, text.node().rect()).visibleLength;
}

std::string Shortened(const Label& text, const std::string& value) {
  const int visible = VisibleLength(text, value);
  if (visible >= Utf16Length(value)) return value;
  // By whole characters, so that none outside the basic plane is cut in two.
  for (std::u32string kept = ToUtf32(Utf16Substring(value, 0, visible)); !kept.empty(); kept.pop_back()) {
    std::string candidate = ToUtf8(kept) + "...";
    if (VisibleLength(text, candidate) >= Utf16Length(candidate)) return candidate;
  }
  return "";
}

}  // namespace

void SetTextWithEllipsis(Label& text, const std::string& value) { text.SetText(Shortened(text, value)); }

}  // namespace game::TextExt
