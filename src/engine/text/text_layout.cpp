/*
 * Breaks styled text into lines and places the box of each inked character in a rectangle whose y
 * points up. Typesetter first measures all lines, because alignment needs the total height, and
 * then places them from the top down. LayOutText may repeat this in ever narrower rectangles to
 * even out centred lines.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/core/utf.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.25f;
// How far the middle of a Chinese character lies above the baseline, in ems.
constexpr float kIdeographMiddle = 0.36f;
// Text measured to fit exactly must not wrap over a rounding error.
constexpr float kSlack = 0.01f;

constexpr std::u32string_view kClosing = U"，。、；：？！）》〉】』」〕”’…—～·％,.;:?!)]}%~";
constexpr std::u32string_view kOpening = U"（《〈【『「〔“‘￥([{";

bool IsWide(char32_t character) { return character >= 0x2E80; }

bool CanBreakBetween(char32_t before, char32_t after) {
  // Spaces stay with the line before them, where BreakLine trims them; a no-break space holds on
  // to both neighbours.
  if (after == ' ' || after == 0xA0 || before == 0xA0) return false;
  if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
  return before == ' ' || before == '-' || IsWide(before) || IsWide(after);
}

struct Line {
  size_t begin;
  size_t end;
  // Where the following line begins: past the line feed or the spaces at the break.
  size_t next;
  float width;
  float height;
};

// Good for a single Run, which moves the result out. It refers to the caller's style, which must
// outlive it.
class Typesetter {
 public:
  Typesetter(std::string_view text, const TextStyle& style, const Rect& rect)
      : text_(ParseMarkup(text, static_cast<float>(style.fontSize), style.bold, style.richText)),
        style_(style),
        rect_(rect) {
    result_.visibleLength = Utf16Length(text);
  }

  TextLayout Run() {
    const std::vector<Line> lines = BreakLines();
    const Vec2 anchor = AnchorPoint(style_.alignment);
    // The anchor's fraction of the block lies below the anchor point: a block 70 high, centred on
    // y 100, starts at 135.
    float top = rect_.At(anchor).y + result_.size.y * (1 - anchor.y);
    for (const Line& line : lines) {
      Place(line, {rect_.At(anchor).x - line.width * anchor.x, top - line.height / 2});
      top -= line.height * style_.lineSpacing;
    }
    result_.lineCount = static_cast<int>(lines.size());
    return std::move(result_);
  }

 private:
  const Glyph& GlyphAt(size_t i) const {
    return Fonts::Instance().Of(text_[i].bold).GlyphOf(text_[i].character);
  }
  float WidthAt(size_t i) const { return text_[i].size * (text_[i].quadId ? 1 : GlyphAt(i).advance); }

  std::vector<Line> BreakLines() {
    std::vector<Line> lines;
    float top = 0;
    // BreakLine always moves past `begin`, so this ends. Empty text gives no lines, and a line
    // feed at the very end adds none.
    for (size_t begin = 0; begin < text_.size(); begin = lines.back().next) {
      const Line line = BreakLine(begin);
      if (style_.truncate && top + line.height > rect_.height() + kSlack) {
        // The first character left out marks where the shown text stops.
        result_.visibleLength = text_[begin].index;
        break;
      }
      // Spacing stretches the steps between lines but not the last line: two lines of 35 at
      // spacing 2 make 105.
      result_.size = {std::max(result_.size.x, line.width), top + line.height};
      top += line.height * style_.lineSpacing;
      lines.push_back(line);
    }
    return lines;
  }

  Line BreakLine(size_t begin) const {
    size_t lastBreak = begin;
    float x = 0;
    for (size_t i = begin; i < text_.size(); ++i) {
      const char32_t character = text_[i].character;
      if (character == '\n') return Measure(begin, i, i + 1);
      if (i > begin && CanBreakBetween(text_[i - 1].character, character)) lastBreak = i;
      // Spaces may hang over the edge, and a line takes at least one character however narrow the
      // rectangle.
      if (style_.wrap && i > begin && character != ' ' && x + WidthAt(i) > rect_.width() + kSlack) {
        // With characters 10 wide and a width of 45, "ab cd" overflows at 'd': the next line
        // begins at 'c', and this one is trimmed to "ab". Without a place to break, the word is
        // cut at `i`.
        const size_t next = lastBreak > begin ? lastBreak : i;
        size_t end = next;
        while (end > begin && text_[end - 1].character == ' ') --end;
        return Measure(begin, end, next);
      }
      x += WidthAt(i) + style_.letterSpacing;
    }
    return Measure(begin, text_.size(), text_.size());
  }

  Line Measure(size_t begin, size_t end, size_t next) const {
    // `begin` is a valid index even for a blank line, which takes its height from its own line
    // feed.
    Line line{begin, end, next, 0, text_[begin].size * kLineHeight};
    for (size_t i = begin; i < end; ++i) {
      // Spacing falls between characters only, so it does not push centred text off the middle.
      line.width += WidthAt(i) + (i > begin ? style_.letterSpacing : 0);
      line.height = std::max(line.height, text_[i].size * kLineHeight);
    }
    return line;
  }

  // `start` is the middle of the line's left edge.
  void Place(const Line& line, Vec2 start) {
    // Sets the baseline so that the middle of the line's largest ideographs meets the middle of
    // the line: at size 100 it lies 36 below.
    Vec2 pen{start.x, start.y - line.height / kLineHeight * kIdeographMiddle};
    for (size_t i = line.begin; i < line.end; ++i) {
      const StyledCharacter& styled = text_[i];
      const Glyph* glyph = styled.quadId ? nullptr : &GlyphAt(i);
      const Rect box = glyph ? glyph->box : Rect::Around({0.5f, kIdeographMiddle}, {1, 1});
      if (!box.empty()) {
        result_.characters.push_back(
            {styled, glyph, {pen + box.min * styled.size, pen + box.max * styled.size}});
      }
      pen.x += WidthAt(i) + style_.letterSpacing;
    }
  }

  std::vector<StyledCharacter> text_;
  const TextStyle& style_;
  Rect rect_;
  TextLayout result_;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& rect) {
  TextLayout layout = Typesetter(text, style, rect).Run();
  if (!style.balance || style.truncate || layout.lineCount < 2 || AnchorPoint(style.alignment).x != 0.5f)
    return layout;

  // Narrows the lines, half a character a side at a time, for as long as that costs no further line.
  const Vec2 step{-static_cast<float>(std::max(style.fontSize, 2)) / 2, 0};
  // Both sides move in equally, so the centre stays put. At font size 28 each pass takes off 28,
  // and half the original width is the limit.
  for (Rect narrower = rect.Grown(step); narrower.width() > rect.width() / 2;
       narrower = narrower.Grown(step)) {
    TextLayout evener = Typesetter(text, style, narrower).Run();
    // The last layout that kept the line count stands.
    if (evener.lineCount > layout.lineCount) break;
    layout = std::move(evener);
  }
  return layout;
}

}  // namespace engine
