/*
 * Builds a generated level by laying idioms across one another until the wanted number is reached,
 * then has ToConfig turn the layout into a record. NextIdiom chooses a joint and an idiom,
 * JointIdiom makes the missing characters, and Place attaches them to the map. The groups point to
 * characters held in joints_. Shifts move only those characters, so Refresh must rewrite the map
 * before anything reads it again.
 */
#include "puzzle/generator/level_maker.h"

namespace game {

LevelMaker::LevelMaker(uint64_t seed) : factory(seed ^ 0x5A17), rd(seed) {
  jointList.reserve(20);
  joints_.reserve(kBoardSide * kBoardSide);
}

void LevelMaker::Init() {
  factory.Init();
  // The rivals are set up from the factory, so it has to be filled first.
  rivals_.Init(factory);
}

void LevelMaker::Init(const ConfWordBank& bank) {
  factory.Init(bank);
  rivals_.Init(factory);
}

void LevelMaker::Reset() {
  for (auto& column : tileDatas) {
    for (TileCreateData& cell : column) cell.SetNone();
  }
  // Groups and jointList point into joints_, so all three are emptied together.
  groups.clear();
  jointList.clear();
  joints_.clear();
  mark = 1;
  // Idioms of the abandoned layout may be chosen again.
  factory.ClearIgnores();
}

std::optional<ConfFirst> LevelMaker::CreateConfFirstSync(const AutoLevelConf& params) {
  restarts_ = 0;
  while (Lay(params)) {
    ShiftCenter();
    Refresh();
    if (auto record = ToConfig(params)) return record;
    // Rejected layouts and the dead ends inside Lay draw on one count, which bounds the whole
    // search.
    if (++restarts_ > kMaxRestarts) break;
  }
  return std::nullopt;
}

// Places the idioms, beginning again from a new first idiom at a dead end. False when the restarts run out or
// a pool has nothing to start with.
bool LevelMaker::Lay(const AutoLevelConf& params) {
  // The quotas are counted down in this copy, so a restart must take them anew from `params`.
  _autoParam = params;
  Reset();
  auto candidate = NextIdiom();
  if (!candidate) return false;
  JointIdiom(*candidate);
  while (static_cast<int>(groups.size()) < params.sum) {
    // The order matters: the layout is moved to the corner, the map is rewritten there, and only
    // then are crossings judged against it.
    ShiftBounder();
    Refresh();
    Update();
    candidate = NextIdiom();
    if (!candidate) {
      if (++restarts_ > kMaxRestarts) return false;
      _autoParam = params;
      Reset();
      candidate = NextIdiom();
      if (!candidate) return false;
    }
    JointIdiom(*candidate);
  }
  return true;
}

std::optional<IdiomJoint> LevelMaker::NextIdiom() {
  const int diff = Param2Diff();
  std::optional<IdiomJoint> candidate;
  if (groups.empty()) {
    if (auto idiom = factory.Start(diff)) candidate = IdiomJoint{nullptr, 0, *idiom};
  } else {
    jointList.clear();
    for (const TileCreateGroup& group : groups) group.TakeJoints(jointList);
    if (jointList.empty()) return std::nullopt;
    // A random joint is tried first for variety, then all of them in order, so a dead end means
    // that no joint could take an idiom of this difficulty.
    const int drawn = rd.Int(0, static_cast<int>(jointList.size()));
    candidate = factory.PickIdiom(diff, *jointList[drawn]);
    for (size_t i = 0; !candidate && i < jointList.size(); ++i)
      candidate = factory.PickIdiom(diff, *jointList[i]);
  }
  if (!candidate) return std::nullopt;
  factory.IgnoreIdiom(candidate->words);
  // The quota is charged only once an idiom has been found.
  Diff2Param(diff);
  return candidate;
}

LetterJoint* LevelMaker::NewJoint(int x, int y, char32_t letter) {
  // Every joint has a cell of its own, so the reserved room is never outgrown and no pointer moves.
  return &joints_.emplace_back(x, y, letter);
}

void LevelMaker::JointIdiom(const IdiomJoint& candidate) {
  TileCreateGroup::Joints joints{};
  LetterJoint* across = candidate.letter;
  if (!across) {
    for (int i = 0; i < kIdiomLength; ++i)
      joints[i] = NewJoint((width - 1) / 2 - 2 + i, (height - 1) / 2, candidate.words[i]);
    Place(TileCreateGroup(joints, candidate.words, false));
    return;
  }
  const bool vertical = across->verticalAvailable;
  for (int i = 0; i < kIdiomLength; ++i) {
    if (i == candidate.place) {
      joints[i] = across;
    } else if (vertical) {
      // With place 0 the shared joint is the idiom's last character, and the other three go above
      // it at y + 1 to y + 3, ending with the first.
      joints[i] = NewJoint(across->x, across->y - candidate.place + i, candidate.words[kIdiomLength - 1 - i]);
    } else {
      joints[i] = NewJoint(across->x - candidate.place + i, across->y, candidate.words[i]);
    }
  }
  Place(TileCreateGroup(joints, candidate.words, vertical));
}

void LevelMaker::Push(TileCreateGroup group) {
  Place(group);
  Update();
}

// The build moves the idioms before it looks for crossings again, so it works them out only then.
void LevelMaker::Place(TileCreateGroup group) {
  groups.push_back(group);
  // The idiom at index n in `groups` gets bit n, and KeepRivalsOut relies on this to find the
  // idioms through a cell.
  groups.back().attachData(tileDatas, mark);
  mark <<= 1;
}

void LevelMaker::Refresh() {
  for (auto& column : tileDatas) {
    for (TileCreateData& cell : column) cell.SetNone();
  }
  for (TileCreateGroup& group : groups) group.refreshData(tileDatas);
}

void LevelMaker::Update() {
  for (TileCreateGroup& group : groups) group.Update(tileDatas, width, height);
}

void LevelMaker::Bounds() {
  minX = minY = 10;
  maxX = maxY = 0;
  for (const TileCreateGroup& group : groups) group.Bounds(minX, maxX, minY, maxY);
}

void LevelMaker::ShiftAll(int dx, int dy) {
  for (TileCreateGroup& group : groups) group.Shift(dx, dy);
}

void LevelMaker::ShiftBounder() {
  Bounds();
  // Afterwards the lowest column and row in use are both 0.
  ShiftAll(-minX, -minY);
}

void LevelMaker::ShiftCenter() {
  Bounds();
  // On a board 9 wide, columns 0 to 5 give 4 - 2 = 2, so the layout moves to columns 2 to 7.
  ShiftAll((width - 1) / 2 - (minX + maxX) / 2, (height - 1) / 2 - (minY + maxY) / 2);
}

// The hardest quota left is spent first: one hard, one middle and two easy come in that order.
// When hard and middle are used up, all further idioms are easy, even past the easy quota, because
// Lay stops by `sum` alone.
int LevelMaker::Param2Diff() const {
  if (_autoParam.hard > 0) return 2;
  return _autoParam.middle > 0 ? 1 : 0;
}

void LevelMaker::Diff2Param(int diff) {
  if (diff == 0) --_autoParam.easy;
  if (diff == 1) --_autoParam.middle;
  if (diff == 2) --_autoParam.hard;
}

}  // namespace game
