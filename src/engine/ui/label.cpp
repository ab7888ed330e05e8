/*
 * Measures, lays out and draws text, and keeps the sizes and the glyph mesh until something they
 * depend on changes. The measuring and drawing methods call NoticeChanges first, which compares
 * the public style with its last copy and drops the caches if they differ. SetText clears that
 * copy to force the same path. MeshFor then rebuilds the quads only for a new rectangle, colour or
 * minimum size.
 */
#include "engine/ui/label.h"

#include "engine/core/utf.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Truncation is off because the box has no height to truncate against; the full size is wanted.
TextLayout Measure(const std::string& text, TextStyle style, bool wrap, float width) {
  style.wrap = wrap;
  style.truncate = false;
  return LayOutText(text, style, {{}, {width, 0}});
}

}  // namespace

REGISTER_COMPONENT(Label);

Label::Label() {
  color = kBlack;
  touchable = false;
}

void Label::SetText(std::string text) {
  // Compares with the stored text, which OnTextChanged may have rewritten, so passing the same
  // original again can still run the hook.
  if (text == text_) return;
  text_ = std::move(text);
  noticedStyle_.reset();
  NoticeChanges();
  FitNode();
}

std::string Label::PlainText() const {
  std::u32string plain;
  for (const StyledCharacter& styled : ParseMarkup(text_, 0, false, style.richText))
    plain += styled.character;
  return ToUtf8(plain);
}

float Label::PreferredWidth() {
  NoticeChanges();
  if (!preferredWidth_) preferredWidth_ = Measure(text_, style, false, 0).size.x;
  return *preferredWidth_;
}

float Label::PreferredHeight() {
  NoticeChanges();
  const float width = NodeRect().width();
  // The height holds only for the width it was measured at, so a resized node is measured again.
  if (!wrappedSize_ || wrappedSize_->x != width)
    wrappedSize_ = {width, Measure(text_, style, style.wrap, width).size.y};
  return wrappedSize_->y;
}

void Label::FitNode() {
  // Width goes first, because PreferredHeight wraps at the width that the node has by then.
  if (fit == Fit::Width || fit == Fit::Both) node().SetSize({PreferredWidth(), node().size().y});
  if (fit == Fit::Height || fit == Fit::Both) node().SetSize({node().size().x, PreferredHeight()});
}

Rect Label::NodeRect() const { return node().rect(); }

void Label::NoticeChanges() {
  if (noticedStyle_ == style) return;
  // Stored before the hook runs, so that a hook which asks for a size does not start it again. The
  // resets come after it and drop whatever was measured from the old text.
  noticedStyle_ = style;
  OnTextChanged(text_);
  preferredWidth_.reset();
  wrappedSize_.reset();
  meshKey_.reset();
}

TextLayout Label::LayOutToFit(const Rect& rect) const {
  TextStyle fitted = style;
  // From 20 down to a minimum of 17, sizes 20, 19 and 18 are measured; 17 is then used whether it
  // fits or not.
  for (; minFontSize > 0 && fitted.fontSize > minFontSize; --fitted.fontSize) {
    const Vec2 size = Measure(text_, fitted, fitted.wrap, rect.width()).size;
    if (size.x <= rect.width() && size.y <= rect.height()) break;
  }
  return LayOutText(text_, fitted, rect);
}

const Label::Mesh& Label::MeshFor(const Rect& rect) {
  NoticeChanges();
  if (meshKey_ == MeshKey{rect, color, minFontSize}) return mesh_;
  meshKey_ = MeshKey{rect, color, minFontSize};
  mesh_.clear();
  for (const auto& [styled, glyph, box] : LayOutToFit(rect).characters) {
    // A character's own colour still fades with the label: alphas of 0.5 and 0.5 give 0.25.
    const Color ink = styled.color ? styled.color->WithAlpha(styled.color->a * color.a) : color;
    mesh_.push_back(
        {Quad::Of(box, glyph ? ink : kWhite.WithAlpha(color.a)), glyph, styled.size, styled.quadId});
  }
  ModifyMesh(mesh_);
  return mesh_;
}

void Label::Draw(Painter& painter, const Rect& rect) {
  for (const GlyphQuad& quad : MeshFor(rect)) {
    if (quad.glyph) {
      painter.Draw(quad, *quad.glyph, quad.size);
    } else if (quad.sprite) {
      painter.Draw(quad, quad.sprite.get());
    }
  }
}

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("text", text_);
  fields.Value("fontSize", style.fontSize);
  fields.Value("minFontSize", minFontSize);
  fields.Value("bold", style.bold);
  fields.Value("richText", style.richText);
  DescribeAlignment(fields, "align", style.alignment);
  fields.Value("wrap", style.wrap);
  fields.Value("balance", style.balance);
  fields.Value("truncate", style.truncate);
  fields.Value("lineSpacing", style.lineSpacing);
  fields.Value("letterSpacing", style.letterSpacing);
  fields.Choice("fit", fit,
                {{"none", Fit::None}, {"width", Fit::Width}, {"height", Fit::Height}, {"both", Fit::Both}});
}

void DescribeAlignment(Fields& fields, std::string_view name, TextAnchor& alignment) {
  using enum TextAnchor;
  fields.Choice(name, alignment,
                {{"topLeft", UpperLeft},
                 {"top", UpperCenter},
                 {"topRight", UpperRight},
                 {"left", MiddleLeft},
                 {"center", MiddleCenter},
                 {"right", MiddleRight},
                 {"bottomLeft", LowerLeft},
                 {"bottom", LowerCenter},
                 {"bottomRight", LowerRight}});
}

}  // namespace engine
