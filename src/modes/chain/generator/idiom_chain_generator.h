#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/common.h"
#include "modes/chain/state/idiom_chain_level.h"

namespace game {

// Builds the chain's levels on the device from the word bank's easy and hard lists and the dictionary's
// sounds. Each level continues the chain from the last character of the idiom formed before; when nothing
// does, a character of the same sound, or else a random easy idiom, starts it, and a toast says so.
class IdiomChainGenerator : public Object {
 public:
  static IdiomChainGenerator& Instance();
  IdiomChainGenerator();

  // Builds the maps from the loaded tables, off the game's thread; ready some frames later.
  Task<> InitGenerator();
  // The same from given lists: the two word lists and, in dictionary order, each idiom with its sound.
  void Build(const std::vector<std::string>& easy, const std::vector<std::string>& hard,
             const std::vector<std::pair<std::string, std::string>>& pronunciations);
  void DestoryGenerator();
  void ClearUsedTile() { alreadyUsedTile.clear(); }
  // Built, with an easy idiom for a run's first level.
  bool CanStartRun() const { return isInited && !easyBank.empty(); }

  // `level` is the level in play, 1 to 8; `lastIdiom` the idiom formed before, empty for the first level.
  IdiomChainLevelConf GenerateLevelConf(int level, const std::string& lastIdiom);
  // The start characters that sound like the one that follows `lastIdiom`; null when none are known.
  const std::vector<std::string>* GetOtherStartTile(const std::string& lastIdiom) const;

  // Tells the player of a fallback; a toast of five seconds unless replaced.
  std::function<void(const std::string&)> toast;

  bool isInited = false;
  std::vector<std::string> easyBank;
  std::map<std::string, std::vector<std::string>> easyTileToIdiom;
  std::map<std::string, std::vector<std::string>> hardTileToIdiom;
  std::map<std::string, std::vector<std::string>> totalPronToTile;
  // Idiom -> its sound, one syllable per character.
  std::map<std::string, std::string> pronOfIdiom;
  // Start characters of the run; no accepted idiom may end with one.
  std::vector<std::string> alreadyUsedTile;

 private:
  struct Tables {
    std::vector<std::string> easyBank;
    std::map<std::string, std::vector<std::string>> easyTileToIdiom;
    std::map<std::string, std::vector<std::string>> hardTileToIdiom;
    std::map<std::string, std::vector<std::string>> totalPronToTile;
    std::map<std::string, std::string> pronOfIdiom;
  };
  // Touches nothing of the generator, so that it may run on another thread.
  static Tables MakeTables(const std::vector<std::string>& easy, const std::vector<std::string>& hard,
                           const std::vector<std::pair<std::string, std::string>>& pronunciations);
  void Adopt(Tables tables);

  std::vector<std::string> GenRightIdiom(int count, const std::string& lastIdiom, IdiomChainStart& start);
  void SelectIdiom(const std::string& wordStart, int count);
  void SelectIdiomFromBank(const std::map<std::string, std::vector<std::string>>& tileToIdiom,
                           const std::string& wordStart);
  std::string GetPinyinOfStartTile(const std::string& idiom) const;
  std::vector<std::string> GenAnswerList(int count, const std::vector<std::string>& idiomRight);
  int RandomIndex(size_t count) const;
  void Tell(const std::string& text) const;

  std::vector<std::string> tempListRightIdiom;
  // Counts builds begun and drops, so that a build overtaken by either is not adopted.
  uint64_t builds_ = 0;
};

}  // namespace game
