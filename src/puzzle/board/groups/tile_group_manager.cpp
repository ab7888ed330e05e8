/*
 * Builds the idioms from the cells of the board and keeps track of the one being worked on. Init
 * has to come first, as it supplies the grid and the event bus; Setup then scans columns and rows
 * for runs of idiom cells and keeps those whose text the level lists. A selection starts from a
 * cell, gathers the idioms through it and narrows them down to one, which SetCurrentGroup stores
 * and announces. The idioms are owned by tileGroups_, so the plain pointers handed out hold only
 * until Clean empties it.
 */
#include "puzzle/board/groups/tile_group_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "puzzle/board/board_links.h"
#include "puzzle/board/cells/tile_actor.h"

// Finding the idioms, and choosing where the selection goes. The judging is in tile_group_judge.cpp.
namespace game {
namespace {

constexpr int kMinIdiom = 3;

// Keeps the candidates that score best; `better` and `same` compare a score with the best so far.
template <class Score>
std::vector<TileActorGroup*> KeepBest(const std::vector<TileActorGroup*>& groups, Score score) {
  std::vector<TileActorGroup*> kept;
  int best = 0;
  for (TileActorGroup* group : groups) {
    const int value = score(*group);
    // The first candidate sets the mark whatever its score, so negative scores work too. Scores of
    // -2, -1, -1 drop the first group and keep the other two in their order.
    if (kept.empty() || value > best) {
      best = value;
      kept.assign(1, group);
    } else if (value == best) {
      kept.push_back(group);
    }
  }
  return kept;
}

}  // namespace

void TileGroupManager::Init(Ref<EventBus> bus, const BoardGrid<Ref<TileActor>>* board, int boardWidth,
                            int boardHeight) {
  eventBus_ = std::move(bus);
  // The grid is borrowed, not copied: it must outlive its use here and hold at least boardWidth
  // columns of boardHeight cells, because At checks no bounds.
  tiles_ = board;
  width_ = boardWidth;
  height_ = boardHeight;
  // Both events come from TileActorGroup::UpdateAct. The first frees the blockers in the idioms
  // through a cell, the second starts the countdown to the end check.
  eventBus_->RegisterEvent("tile_right", this, &TileGroupManager::OnTileRight);
  eventBus_->RegisterEvent("group_right", this, &TileGroupManager::OnGroupRight);
}

TileActor* TileGroupManager::At(int x, int y) const { return (*tiles_)[x][y].get(); }

void TileGroupManager::Setup(const ConfFirst& level) {
  idioms_ = level.idiom;
  for (int x = 0; x < width_; ++x) {
    int count = 0;
    for (int y = 0; y < height_; ++y) {
      count = At(x, y)->IsIdiomPart() ? count + 1 : 0;
      // A run is closed at the edge or before a cell that is no idiom part; the edge is tested
      // first so that At is not asked for a cell outside the grid. Shorter runs are just cells of
      // idioms that cross this line.
      if (count >= kMinIdiom && (y == height_ - 1 || !At(x, y + 1)->IsIdiomPart())) {
        // A run over y = 3 to 6 closes at y = 6 with a count of 4, so it starts at 6 - 4 + 1 = 3.
        MakeVerticalGroup(x, y - count + 1, y);
        count = 0;
      }
    }
  }
  // Rows come after columns, so vertical idioms stand first in the list and win where a choice
  // falls back on the front one.
  for (int y = 0; y < height_; ++y) {
    int count = 0;
    for (int x = 0; x < width_; ++x) {
      count = At(x, y)->IsIdiomPart() ? count + 1 : 0;
      if (count >= kMinIdiom && (x == width_ - 1 || !At(x + 1, y)->IsIdiomPart())) {
        MakeHorizontalGroup(y, x - count + 1, x);
        count = 0;
      }
    }
  }
  state_ = CheckState::Wait;
}

void TileGroupManager::MakeVerticalGroup(int x, int startY, int endY) {
  auto group = std::make_unique<TileActorGroup>(eventBus_);
  // y grows upwards, so counting down gives the reading order from top to bottom that Words needs
  // for the match.
  for (int y = endY; y >= startY; --y) group->AddTile(*At(x, y));
  group->x = static_cast<float>(x);
  group->y = static_cast<float>(startY + endY) / 2;
  KeepIfIdiom(std::move(group), "fail try make group v: ");
}

void TileGroupManager::MakeHorizontalGroup(int y, int startX, int endX) {
  auto group = std::make_unique<TileActorGroup>(eventBus_);
  for (int x = startX; x <= endX; ++x) group->AddTile(*At(x, y));
  group->x = static_cast<float>(startX + endX) / 2;
  group->y = static_cast<float>(y);
  KeepIfIdiom(std::move(group), "fail make group h: ");
}

void TileGroupManager::KeepIfIdiom(std::unique_ptr<TileActorGroup> group, const char* failure) {
  const std::string words = group->Words();
  // The whole run must equal one idiom. A run that does not is logged and destroyed on return, and
  // its cells get no group from it.
  if (std::ranges::find(idioms_, words) == idioms_.end()) {
    LogInfo("{}{}", failure, words);
    return;
  }
  tileGroups_.push_back(std::move(group));
}

void TileGroupManager::SetCurrentGroup(TileActorGroup* group) {
  currentGroup_ = group;
  // Fired after the assignment, so a handler that asks for the current group gets the new one.
  // Clean also comes through here, possibly with no bus set.
  if (eventBus_) eventBus_->FireEvent("game_current_group_change", group);
}

std::vector<TileActorGroup*> TileGroupManager::GroupsContaining(const TileActor* tile) const {
  std::vector<TileActorGroup*> found;
  for (const auto& group : tileGroups_) {
    if (group->Contains(tile)) found.push_back(group.get());
  }
  return found;
}

TileActorGroup* TileGroupManager::SelectGroupInList(const std::vector<TileActorGroup*>& candidates) const {
  std::vector<TileActorGroup*> waiting;
  std::ranges::copy_if(candidates, std::back_inserter(waiting),
                       [](const TileActorGroup* group) { return group->EmptyCount() > 0; });
  // Each pass only breaks the ties of the one before: fewest cells to fill, then most cells judged
  // right, then the first gap farthest along. Of two idioms that tie on the first two, with gaps
  // at index 1 and 3, the second is chosen.
  waiting = KeepBest(waiting, [](const TileActorGroup& group) { return -group.EmptyCount(); });
  waiting = KeepBest(waiting, [](const TileActorGroup& group) { return group.FillCount(); });
  waiting = KeepBest(waiting, [](const TileActorGroup& group) { return group.FirstEmptyIndex(); });
  return waiting.empty() ? nullptr : waiting.front();
}

void TileGroupManager::SelectGroup(TileActor* tile) {
  const std::vector<TileActorGroup*> candidates = GroupsContaining(tile);
  SetCurrentGroup(SelectGroupInList(candidates));
  // With no idiom left to fill, the first one through the cell is still made current; listeners
  // then get two events, null and that idiom.
  if (!currentGroup_ && !candidates.empty()) SetCurrentGroup(candidates.front());
}

TileActor* TileGroupManager::FirstTile() {
  TileActor* found = nullptr;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y)->IsWaitToHandle()) {
        found = At(x, y);
        // This leaves only the inner loop, so a higher row replaces the find of a lower one: the
        // result is the leftmost waiting cell of the topmost row that has one.
        break;
      }
    }
  }
  SelectGroup(found);
  return found;
}

}  // namespace game
