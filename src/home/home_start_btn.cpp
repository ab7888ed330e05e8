/*
 * Keeps the level on the start button in step with the player, by listening for level changes and
 * writing the label.
 */
#include "home/home_start_btn.h"

#include <fmt/format.h>

#include "data/player_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/events/game_global.h"

namespace game {

REGISTER_COMPONENT(HomeStartBtn);

void HomeStartBtn::OnEnable() {
  // Enabling can happen repeatedly; removing first keeps a single subscription.
  Events().OnLevelChanged.RemoveAll(this);
  Events().OnLevelChanged.Add(this, &HomeStartBtn::OnLevelChanged);
  // Changes before this subscription went unheard, so the label is written now.
  OnLevelChanged();
}

void HomeStartBtn::OnLevelChanged() {
  levelLabel->SetText(fmt::format("第{}关", PlayerData::Instance().level));
}

void HomeStartBtn::Describe(Fields& fields) {
  fields.Part("labelImage", labelImage);
  fields.Part("energyImage", energyImage);
  fields.Part("levelLabel", levelLabel);
}

}  // namespace game
