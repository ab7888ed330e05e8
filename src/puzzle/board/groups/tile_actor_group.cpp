/*
 * Answers questions about the cells of one idiom and, once the idiom is complete, reports the
 * verdict on it. The manager first calls UpdateMark on the groups, then applies the marks to the
 * cells, and only then calls UpdateAct, whose events free blockers and start the end check. The
 * counting and searching methods feed the choice of the next selection. The one member of the
 * group written here is hasShowed.
 */
#include "puzzle/board/groups/tile_actor_group.h"

#include <algorithm>
#include <cmath>

#include "config/config_mgr.h"
#include "config/online_conf.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "puzzle/board/cells/tile_actor.h"

namespace game {
namespace {

constexpr float kUnblockStep = 0.1f;
constexpr float kRightStep = 0.08f;

}  // namespace

bool TileActorGroup::IsCombo() const {
  return std::ranges::all_of(group, [](const Ref<TileActor>& tile) { return tile->IsFilled(); });
}

// A blank adds the character it expects, not the one the player entered, so the text can be
// matched with the level's idioms before anything is filled in.
std::string TileActorGroup::Words() const {
  std::string words;
  for (const Ref<TileActor>& tile : group) words += tile->data->word;
  return words;
}

bool TileActorGroup::IsRight() const {
  return std::ranges::all_of(group, [](const Ref<TileActor>& tile) { return tile->IsOk(); });
}

bool TileActorGroup::Contains(const TileActor* tile) const { return IndexOf(tile) >= 0; }

int TileActorGroup::IndexOf(const TileActor* tile) const {
  for (size_t i = 0; i < group.size(); ++i) {
    // A null tile matches nothing, so a search that found no cell can be passed on as it is.
    if (tile && group[i] == tile) return static_cast<int>(i);
  }
  return -1;
}

void TileActorGroup::UnBlock(const TileActor& tile) {
  const int from = IndexOf(&tile);
  for (int i = 0; i < static_cast<int>(group.size()); ++i) {
    // With the tile at index 1 of four cells, cells 0, 2 and 3 wait 0.1, 0.1 and 0.2 s.
    if (i != from) group[i]->UnBlock(static_cast<float>(std::abs(i - from)) * kUnblockStep);
  }
}

float TileActorGroup::Distance(const TileActorGroup& other) const {
  const bool crossing =
      std::ranges::any_of(group, [&](const Ref<TileActor>& tile) { return other.Contains(tile.get()); });
  // Centres at (1.5, 6) and (4, 2.5) are 2.5 + 3.5 = 6 apart.
  return crossing ? 0 : std::abs(x - other.x) + std::abs(y - other.y);
}

int TileActorGroup::EmptyCount() const {
  // One blocked cell makes the idiom count as having nothing to fill, which keeps it out of
  // SelectGroupInList until the blocker is gone.
  if (std::ranges::any_of(group, [](const Ref<TileActor>& tile) { return tile->data->block; })) return 0;
  return static_cast<int>(
      std::ranges::count_if(group, [](const Ref<TileActor>& tile) { return tile->IsWaitToHandle(); }));
}

int TileActorGroup::FillCount() const {
  return static_cast<int>(
      std::ranges::count_if(group, [](const Ref<TileActor>& tile) { return tile->IsFillRight(); }));
}

TileActor* TileActorGroup::FirstEmptyTile() const {
  const int index = FirstEmptyIndex();
  return index < 0 ? nullptr : group[index].get();
}

int TileActorGroup::FirstEmptyIndex() const {
  for (size_t i = 0; i < group.size(); ++i) {
    if (group[i]->IsWaitToHandle()) return static_cast<int>(i);
  }
  return -1;
}

void TileActorGroup::UpdateMark() {
  const bool complete = IsCombo();
  const bool right = IsRight();
  // A cell where two idioms cross is marked once by each; the marks stay pending until the manager
  // has gone through the groups and applies them.
  for (const Ref<TileActor>& tile : group) {
    if (!complete) {
      tile->MarkNormal();
    } else if (right) {
      tile->MarkRight();
    } else {
      tile->MarkWrong();
    }
  }
}

void TileActorGroup::UpdateAct() {
  // A wrong idiom leaves hasShowed false, so it is reported again on each call for as long as it
  // stays complete and wrong.
  if (!IsCombo() || hasShowed) return;
  const bool right = IsRight();
  for (size_t i = 0; i < group.size(); ++i) {
    TileActor& tile = *group[i];
    if (right) {
      eventBus->FireEvent("tile_right", &tile);
      // The cells follow one another in reading order: the first acts after 0.08 s, the fourth
      // after 0.32 s.
      tile.RightAct(static_cast<float>(i + 1) * kRightStep);
    } else {
      tile.WrongAct();
    }
  }
  if (!right) {
    SoundEffectManager::instance().PlaySoundEffect("error");
    eventBus->FireEvent("group_wrong");
    return;
  }
  // With combos on, the combo bar plays its own rising note instead.
  if (!ConfigMgr::Instance().GetOnlineConf().hasCombo())
    SoundEffectManager::instance().PlaySoundEffect("right");
  // Set before the finish events go out, so that a handler that has the board judged again does
  // not report this idiom twice.
  hasShowed = true;
  Events().OnFinishOneGroup.Raise(*this);
  eventBus->FireEvent("group_right", _isByTip);
  for (const Ref<TileActor>& tile : group) tile->isRight = true;
}

}  // namespace game
