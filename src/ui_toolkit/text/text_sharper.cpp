/*
 * Enlarges a label's font and letter spacing by one factor and divides the node's scale by it, so
 * that the text keeps its size but is drawn from larger glyphs.
 */
#include "ui_toolkit/text/text_sharper.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "ui_toolkit/screen/logic_screen.h"

namespace game {

REGISTER_COMPONENT(TextSharper);

void TextSharper::OnStart() {
  const float density =
      static_cast<float>(LogicScreen::rawWidth()) / static_cast<float>(LogicScreen::width());
  // 1440 pixels over 640 units give 2.25, so size 30 becomes 68; 1080 pixels give 1.69, which is
  // raised to 2.
  scaleValue_ = std::max(density, 2.f);
  Label& label = node().Require<Label>();
  TextStyle& style = label.style;
  style.fontSize = static_cast<int>(std::ceil(scaleValue_ * static_cast<float>(style.fontSize)));
  style.letterSpacing *= scaleValue_;
  style.wrap = style.truncate = false;
  label.minFontSize = 0;
  node().scale = node().scale / scaleValue_;
}

void TextSharper::Describe(Fields& fields) {
  fields.Check([this] { node().Require<Label>(); });
}

}  // namespace game
