#pragma once

#include <optional>
#include <vector>

#include "config/tables/conf_first.h"
#include "data/auto_level_conf.h"
#include "puzzle/generator/rival_idioms.h"
#include "puzzle/generator/tile_create_group.h"
#include "puzzle/generator/words_factory.h"

namespace game {

// Builds a board from a parameter record: idioms crossing one another at shared characters, moved to the
// centre, with given cells, blanks and barriers chosen. One maker serves one build at a time.
class LevelMaker {
 public:
  // A board that finds no room for its idioms is begun again from a new first idiom, up to this many times.
  static constexpr int kMaxRestarts = 3000;

  explicit LevelMaker(uint64_t seed = 0);

  // Takes the pools of the idiom table.
  void Init();
  void Init(const ConfWordBank& bank);
  void Reset();
  // None when the parameters ask for more than the pools and the board allow.
  std::optional<ConfFirst> CreateConfFirstSync(const AutoLevelConf& params);

  std::optional<IdiomJoint> NextIdiom();
  void JointIdiom(const IdiomJoint& candidate);
  // Adds a placed idiom and works out again where others may cross.
  void Push(TileCreateGroup group);
  void Refresh();
  void Update();
  void ShiftBounder();
  void ShiftCenter();
  int Param2Diff() const;
  void Diff2Param(int diff);
  // Chooses the given cells, blanks and barriers and writes the record; none when the board cannot be made
  // fair (see RivalIdioms).
  std::optional<ConfFirst> ToConfig(const AutoLevelConf& params);

  int restarts() const { return restarts_; }

  std::vector<TileCreateGroup> groups;
  TileCreateMap tileDatas{};
  int width = kBoardSide;
  int height = kBoardSide;
  uint64_t mark = 1;
  WordsFactory factory;
  std::vector<LetterJoint*> jointList;
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  engine::Random rd;
  AutoLevelConf _autoParam;

 private:
  bool Lay(const AutoLevelConf& params);
  LetterJoint* NewJoint(int x, int y, char32_t letter);
  void Place(TileCreateGroup group);
  void Bounds();
  void ShiftAll(int dx, int dy);
  void GiveCells();
  void GiveCrossings(int& toShow);
  void SpreadGiven(int& toShow);
  void OpenEveryIdiom();
  bool KeepRivalsOut();
  void PlaceBarriers(int stay);
  ConfFirst Emit() const;
  RivalIdioms::Candidates Candidates() const;
  int BlankCount(const TileCreateGroup& group) const;

  // Joints stay where they are while a board is built, since groups point at them. Each has a cell of its
  // own.
  std::vector<LetterJoint> joints_;
  RivalIdioms rivals_;
  int restarts_ = 0;
};

}  // namespace game
