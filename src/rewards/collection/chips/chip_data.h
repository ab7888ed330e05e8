#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/common.h"
#include "framework/json/json_fields.h"

namespace game {

class HttpContext;

// The player's idiom-story chips. A chip index is story id × 10 + position 1 to 4 (the character at place
// position − 1 of the story's word); 0 is no chip. Kept in the preferences, replaced by the server's copy at
// each sync.
class ChipData : public Object {
 public:
  static constexpr char kChipInfoKey[] = "chip_info";
  static constexpr char kNewChipKey[] = "new_chip";
  static constexpr int kStoryReward = 10;

  // The stored record; `got` lists a chip once for each copy.
  struct SaveChipData {
    int nextChip = 0;
    int remainingChip = 0;
    std::optional<std::vector<int>> rewardIdiom;
    std::optional<std::vector<int>> got;

    void DescribeJson(JsonFields& json);
  };

  static ChipData& Instance();

  std::optional<std::map<int, int>> HasGotChips;
  std::optional<std::set<int>> GotRewordIdioms;
  int CurrentChip = 0;  // The challenge chip being taken.
  int NextChip = 0;     // The chip that the next finished challenge awards.
  std::set<int> NewGetChipList;

  void LoadFromLocal();
  // From level 6 and online; nobody waits for it.
  Task<> SyncChipInfo();
  // From a challenge-start reply's data; saved with the next change.
  void LoadFromChallengeData(const Json& data);

  bool ReceiveChip(int chipIndex);
  // Grants the pending challenge chip at once, then claims it on the server.
  Task<bool> receiveChipRwd();
  Task<bool> getIdiomReward(int sid);

  bool HasIdiomFinished(int sid) const;
  bool hasIdiomRewarded(int sid) const;
  bool isIdiomEmpty(int sid) const;
  int getChipCnt(int sid, int position) const { return getChipCntByIdx(sid * 10 + position); }
  int getChipCntByIdx(int chipIndex) const;
  void updateChipCnt(int chipIndex, int count);
  bool isNewGotChip(int chipIndex) const { return NewGetChipList.contains(chipIndex); }
  void addNewGotChip(int chipIndex, bool notify = false);
  void CleanNewGotChip();
  bool hasUnrewardedChip() const { return CurrentChip > 0; }
  bool isChipInfoGot() const { return NextChip > 0; }
  void SetNextChip(int chipIndex) { NextChip = chipIndex; }
  int getRewardChipIdx();
  std::string getRewardChipWord() const;
  // Empty for an index that names no character of a story in the table.
  static std::string getChipWordOfIdx(int chipIndex);
  // Whether the index names a character of a story in the table.
  static bool IsKnownChip(int chipIndex);
  void UpdateChipAnalytics() const;

  void saveChipInfo() const;
  SaveChipData ToSaveChipData() const;

 private:
  // The server's form: counts by chip index as text.
  void ReplaceFromServer(const Json& data);
  bool TakeServerStore(const Json& data);
  // The store as the server has it, or none when it did not answer.
  static Task<std::optional<Json>> ReadServerStore();
  // Claims the pending challenge chip on the server; the reply, or null when the claim failed.
  Task<std::shared_ptr<HttpContext>> Claim();
  static std::optional<int> NextOfClaim(const HttpContext& reply);
};

}  // namespace game
