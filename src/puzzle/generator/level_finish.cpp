#include <algorithm>
#include <numeric>

#include "engine/core/utf.h"
#include "puzzle/generator/level_maker.h"

// Choosing what the player is given and what he fills in.
namespace game {
namespace {

// The joint of the idiom's character at `place`: a vertical idiom's list runs from its last character.
int JointOf(const TileCreateGroup& group, int place) {
  return group.isVertical ? kIdiomLength - 1 - place : place;
}

}  // namespace

std::optional<ConfFirst> LevelMaker::ToConfig(const AutoLevelConf& params) {
  for (const TileCreateGroup& group : groups) group.MarkCross(tileDatas);
  int occupied = 0;
  for (const auto& column : tileDatas) occupied += std::ranges::count_if(column, &TileCreateData::Occupied);
  int toShow = std::max(0, occupied - params.take);
  GiveCrossings(toShow);
  for (const TileCreateGroup& group : groups) {
    const int index = rd.Int(0, kIdiomLength);
    if (group.MakeSureOneTip(tileDatas, index)) --toShow;
  }
  SpreadGiven(toShow);
  OpenEveryIdiom();
  if (!KeepRivalsOut()) return std::nullopt;
  if (params.stay > 0) PlaceBarriers(params.stay);
  ConfFirst record = Emit();
  for (const TileCreateGroup& group : groups)
    record.idiom.push_back(engine::ToUtf8(std::u32string_view(group.words.data(), group.words.size())));
  return record;
}

// A given crossing cell serves two idioms at once.
void LevelMaker::GiveCrossings(int& toShow) {
  const auto open = [this](const TileCreateGroup& group) {
    for (int i = 0; i < kIdiomLength; ++i) {
      const TileCreateData& cell = group.Cell(tileDatas, i);
      if (cell.cross >= 2) return cell.state != CreateState::Set;
    }
    return false;
  };
  for (int quota = static_cast<int>(groups.size()) - toShow;
       quota > 0 && std::ranges::any_of(groups, open);) {
    if (groups[rd.Int(0, static_cast<int>(groups.size()))].TipCross(tileDatas)) {
      --quota;
      --toShow;
    }
  }
}

void LevelMaker::SpreadGiven(int& toShow) {
  bool gave = true;
  while (toShow > 0 && gave) {
    gave = false;
    for (const TileCreateGroup& group : groups) {
      if (toShow <= 0) break;
      if (!group.TipOneNotCross(tileDatas)) continue;
      --toShow;
      gave = true;
    }
  }
}

int LevelMaker::BlankCount(const TileCreateGroup& group) const {
  int blanks = 0;
  for (int i = 0; i < kIdiomLength; ++i) blanks += group.Cell(tileDatas, i).state == CreateState::Empty;
  return blanks;
}

// An idiom that shows all its characters would be judged right before the player has done anything.
void LevelMaker::OpenEveryIdiom() {
  for (const TileCreateGroup& group : groups) {
    if (BlankCount(group) > 0) continue;
    int least = 0;
    for (int i = 1; i < kIdiomLength; ++i) {
      if (group.Cell(tileDatas, i).cross < group.Cell(tileDatas, least).cross) least = i;
    }
    group.Cell(tileDatas, least).state = CreateState::Empty;
  }
}

RivalIdioms::Candidates LevelMaker::Candidates() const {
  RivalIdioms::Candidates candidates;
  for (const auto& column : tileDatas) {
    for (const TileCreateData& cell : column) {
      if (cell.state != CreateState::Empty) continue;
      const auto held = std::ranges::find(candidates, cell.word, &std::pair<char32_t, int>::first);
      if (held == candidates.end()) {
        candidates.emplace_back(cell.word, 1);
      } else {
        ++held->second;
      }
    }
  }
  return candidates;
}

// Gives a cell wherever another idiom could be spelt in an idiom's place. False when that would leave an
// idiom without a blank.
bool LevelMaker::KeepRivalsOut() {
  for (bool changed = true; changed;) {
    changed = false;
    const RivalIdioms::Candidates candidates = Candidates();
    for (const TileCreateGroup& group : groups) {
      RivalIdioms::Blanks blanks{};
      for (int place = 0; place < kIdiomLength; ++place)
        blanks[place] = group.Cell(tileDatas, JointOf(group, place)).state == CreateState::Empty;
      const auto place = rivals_.RivalPlace(group.words, blanks, candidates);
      if (!place) continue;
      TileCreateData& cell = group.Cell(tileDatas, JointOf(group, *place));
      // The cell's bits name the idioms through it, in the order they were placed.
      for (size_t other = 0; other < groups.size(); ++other) {
        if ((cell.mark >> other & 1) != 0 && BlankCount(groups[other]) < 2) return false;
      }
      cell.state = CreateState::Set;
      changed = true;
      break;
    }
  }
  return true;
}

void LevelMaker::PlaceBarriers(int stay) {
  for (const TileCreateGroup& group : groups) group.Block(tileDatas);
  std::vector<int> left(groups.size());
  std::iota(left.begin(), left.end(), 0);
  for (int open = std::max(2, stay); open > 0 && !left.empty(); --open) {
    const int drawn = rd.Int(0, static_cast<int>(left.size()));
    groups[left[drawn]].Unblock(tileDatas);
    left.erase(left.begin() + drawn);
  }
}

// Column by column, and up each column.
ConfFirst LevelMaker::Emit() const {
  ConfFirst record;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const TileCreateData& cell = tileDatas[x][y];
      if (cell.state == CreateState::None) continue;
      const int index = static_cast<int>(record.word.size());
      record.posx.push_back(x);
      record.posy.push_back(y);
      record.word.push_back(engine::ToUtf8(cell.word));
      if (cell.block) record.barrier.push_back(index);
      if (cell.state == CreateState::Empty) record.answer.push_back(index);
    }
  }
  return record;
}

}  // namespace game
