/*
 * Two bars that show who made a level. One stores its level and draws it once started, hiding
 * itself when there is no name; the other writes a shortened name and an avatar straight away.
 */
#include "puzzle/editor/author_bars.h"

#include "engine/core/utf.h"
#include "engine/scene/fields.h"
#include "framework/util/game_util.h"
#include "framework/util/string_ex.h"
#include "ui_toolkit/images/remote_image_ui.h"
#include "ui_toolkit/text/text_ex.h"
#include "ui_toolkit/text/text_ext.h"

namespace game {

REGISTER_COMPONENT(CreaterBar);
REGISTER_COMPONENT(CreateByNameBar);

void CreaterBar::SetLevel(const ConfFirstCustom& level) {
  level_ = level;
  // Before OnStart the level is only stored and OnStart presents it, so the two may come in either
  // order.
  if (started_) Present();
}

void CreaterBar::OnStart() {
  started_ = true;
  Present();
}

void CreaterBar::Present() {
  const bool named = level_ && !level_->name.empty();
  GameUtil::SetActiveEx(node(), named);
  if (!named) return;
  if (imgHead) imgHead->Load(level_->headImg);
  if (labelName) TextExt::SetTextWithEllipsis(*labelName, level_->name);
}

void CreaterBar::Describe(Fields& fields) {
  fields.OptionalPart("imgHead", imgHead);
  fields.OptionalPart("labelName", labelName);
}

std::string CreateByNameBar::ShortName(const std::string& name) {
  // Cut by code points, since dropping single bytes could split a UTF-8 character. The dots come
  // on top of the column limit.
  std::u32string shown = engine::ToUtf32(name);
  const size_t whole = shown.size();
  while (StringEx::LenfthOfChar(engine::ToUtf8(shown)) > kNameColumns) shown.pop_back();
  return engine::ToUtf8(shown) + (shown.size() < whole ? "..." : "");
}

void CreateByNameBar::SetData(const std::string& name, const std::string& avatar) {
  nameLabel->SetText(ShortName(name));
  headImg->Load(avatar);
}

void CreateByNameBar::Describe(Fields& fields) {
  fields.Part("headImg", headImg);
  fields.Part("nameLabel", nameLabel);
}

}  // namespace game
