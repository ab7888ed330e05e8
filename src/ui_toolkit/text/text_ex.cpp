/*
 * Extends the label at two points. OnTextChanged rewrites "[e:N]" markers into quad placeholders
 * sized from the font, and ModifyMesh gives each placeholder its sprite, tints the lower corners
 * and multiplies the quads for outlines and bold. Both ask showsEmoji first, so markers stay plain
 * text while pictures are off.
 */
#include "ui_toolkit/text/text_ex.h"

#include <charconv>
#include <regex>

#include "engine/scene/fields.h"

namespace game {
namespace {

constexpr float kBold = 0.5f;
constexpr Vec2 kBoldOffsets[] = {{kBold, kBold}, {kBold, -kBold}, {-kBold, kBold}, {-kBold, -kBold}};
constexpr Vec2 kOutlineDirections[] = {{-0.71f, -0.71f}, {-1, 0}, {-0.71f, 0.71f}, {0, 1},
                                       {0.71f, 0.71f},   {1, 0},  {0.71f, -0.71f}, {0, -1}};

// -1 for digits that no int holds.
int ToNumber(const std::string& digits) {
  // from_chars leaves this untouched when the digits overflow.
  int number = -1;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

// Works in one pass, so a replacement is not searched again. The pattern must not match an empty
// string, or `rest` would stop moving and the loop would not end.
template <class Replacement>
std::string ReplaceEach(const std::string& text, const std::regex& pattern, Replacement replacement) {
  std::string result;
  auto rest = text.cbegin();
  for (std::smatch match; std::regex_search(rest, text.cend(), match, pattern); rest = match[0].second) {
    result.append(rest, match[0].first).append(replacement(match));
  }
  return result.append(rest, text.cend());
}

void AppendCopy(Label::Mesh& mesh, const Label::Mesh& glyphs, Vec2 offset, std::optional<Color> ink = {}) {
  for (const Label::GlyphQuad& glyph : glyphs) {
    Label::GlyphQuad& copy = mesh.emplace_back(glyph);
    for (Vec2& corner : copy.corners) corner += offset;
    if (ink) copy.colors.fill(*ink);
  }
}

}  // namespace

REGISTER_COMPONENT(Emojis);
REGISTER_COMPONENT(TextEx);

void Emojis::Describe(Fields& fields) { fields.Value("emojis", emojis); }

// Needs `emojis` to be set, which both callers learn from showsEmoji().
SpritePtr TextEx::EmojiAt(int number) const {
  return number >= 0 && number < std::ssize(emojis->emojis) ? emojis->emojis[number] : nullptr;
}

void TextEx::OnTextChanged(std::string& text) {
  if (!showsEmoji()) return;
  // Placeholders made earlier are matched too, so that they follow the font size.
  static const std::regex kMarker(R"(\[e:(\d+)\]|<quad size=\d+ id=(\d+)>)");
  // Font size 30 at a scale of 1.5 turns "[e:3]" into "<quad size=45 id=3>".
  const auto size = static_cast<int>(std::floor(emojiScale * static_cast<float>(style.fontSize)));
  const auto placeholder = [size](const auto& id) { return Format_Try("<quad size={0} id={1}>", size, id); };
  text = ReplaceEach(text, kMarker, [&](const std::smatch& match) {
    if (match[2].matched) return placeholder(match.str(2));
    const int number = ToNumber(match.str(1));
    // A number without a picture leaves the marker as it was typed.
    return EmojiAt(number) ? placeholder(number) : match.str();
  });
}

void TextEx::ModifyMesh(Mesh& mesh) {
  for (GlyphQuad& quad : mesh) {
    if (quad.quadId && showsEmoji()) quad.sprite = EmojiAt(*quad.quadId);
    if (m_UseColor2) quad.colors[2] = quad.colors[3] = m_Color2;
  }
  if (!isBold && outline1 <= 0) return;

  // The glyphs are moved out because the mesh is rebuilt from back to front: second outline, first
  // outline, then the characters themselves.
  const Mesh glyphs = std::exchange(mesh, {});
  // At most eight copies for each outline and four for bold, so 20 quads for each glyph.
  mesh.reserve(glyphs.size() * (2 * std::size(kOutlineDirections) + std::size(kBoldOffsets)));
  if (outline1 > 0) {
    AddOutline(mesh, glyphs, outline2, outlineColor2);
    AddOutline(mesh, glyphs, outline1, outlineColor1);
  }
  if (!isBold) return AppendCopy(mesh, glyphs, {});
  for (Vec2 offset : kBoldOffsets) AppendCopy(mesh, glyphs, offset);
}

void TextEx::AddOutline(Mesh& mesh, const Mesh& glyphs, float width, Color ink) const {
  if (width <= 0) return;
  // Bold already reaches 0.5 beyond the glyph, so an outline of 2 is drawn 2.5 away to keep its
  // visible width.
  const float reach = isBold ? width + kBold : width;
  for (Vec2 direction : kOutlineDirections) AppendCopy(mesh, glyphs, direction * reach, ink);
}

void TextEx::Describe(Fields& fields) {
  Label::Describe(fields);
  fields.Value("m_UseColor2", m_UseColor2);
  fields.Value("m_Color2", m_Color2);
  fields.Value("isBold", isBold);
  fields.Value("outline1", outline1);
  fields.Value("outlineColor1", outlineColor1);
  fields.Value("outline2", outline2);
  fields.Value("outlineColor2", outlineColor2);
  fields.Value("emoji", emoji);
  fields.Value("emojis", emojis);
  fields.Value("emojiScale", emojiScale);
}

}  // namespace game
