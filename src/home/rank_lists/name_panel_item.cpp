/*
 * Fills one row of the rank list. The state picks which of the row's looks is active, which name
 * and tip labels get the text, and which set of bag sprites is used.
 */
#include "home/rank_lists/name_panel_item.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/util/game_util.h"

namespace game {

REGISTER_COMPONENT(NamePanelItem);

void NamePanelItem::SetContent(const std::string& name, const std::string& tip, StateType state,
                               NameItemRedBagType redBagType) {
  RefreshRedBag(redBagType, state);
  // The state's number is the index into all three lists, so their order in the layout must follow
  // StateType: Current shows stateGroup[1] and writes only nameLabels[1] and tipLabels[1].
  const auto shown = static_cast<size_t>(state);
  for (size_t i = 0; i < stateGroup.size(); ++i) GameUtil::SetActiveEx(*stateGroup[i], i == shown);
  if (shown < nameLabels.size()) nameLabels[shown]->SetText(name);
  if (shown < tipLabels.size()) tipLabels[shown]->SetText(tip);
}

void NamePanelItem::RefreshRedBag(NameItemRedBagType redBagType, StateType state) {
  const auto index = static_cast<size_t>(redBagType);
  const auto& sprites = state == StateType::UnFinished ? spritesBagUnfinished : spritesBagFinished;
  // A bag type beyond the bound sprites hides the icon, just as no bag does.
  const bool shown = redBagType != NameItemRedBagType::noRedBag && index < sprites.size();
  GameUtil::SetActiveEx(*redBagIcon, shown);
  if (!shown) return;
  redBagIcon->sprite = sprites[index];
  // The native size comes from the sprite, so the sprite has to be set first.
  redBagIcon->SetNativeSize();
}

void NamePanelItem::Describe(Fields& fields) {
  fields.Value("spritesBagUnfinished", spritesBagUnfinished);
  fields.Value("spritesBagFinished", spritesBagFinished);
  fields.Value("nameLabels", nameLabels);
  fields.Value("tipLabels", tipLabels);
  fields.Part("redBagIcon", redBagIcon);
  fields.Value("stateGroup", stateGroup);
}

}  // namespace game
