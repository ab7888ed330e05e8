/*
 * Holds the player's story chips as counts by chip index, together with the rewarded stories, the
 * marks for new chips and the challenge chip under way. LoadFromLocal fills this state from the
 * preferences; ReceiveChip and updateChipCnt change it and write it back through saveChipInfo. An
 * announced chip waits in NextChip until getRewardChipIdx moves it to CurrentChip. The count map
 * and the rewarded set may be unset, and the queries then answer as if they were empty.
 */
#include "rewards/collection/chips/chip_data.h"

#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "data/const_val.h"
#include "data/red_dot_mgr.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "platform_bridge/analytics.h"

namespace game {
namespace {

// UpdateChipAnalytics checks story ids 1 up to this number for completion.
constexpr int kCountedStories = 10;
constexpr int kChipsPerStory = 4;

Preferences& Prefs() { return Engine::Instance().preferences(); }

// Null for an id that the table lacks. The pointer leads into the table itself, so it must not
// outlive the table's contents.
const ConfStory* StoryOf(int sid) {
  const auto& stories = *ConfigMgr::Instance().confStory.Value;
  const auto found = stories.find(sid);
  return found == stories.end() ? nullptr : &found->second;
}

void StoreNewChips(const std::set<int>& chips) {
  Prefs().SetString(ChipData::kNewChipKey, chips.empty() ? "" : JsonExtensions::ToText(chips));
}

}  // namespace

void ChipData::SaveChipData::DescribeJson(JsonFields& json) {
  JSON_FIELDS(json, nextChip, remainingChip, rewardIdiom, got);
}

ChipData& ChipData::Instance() { return Singleton<ChipData>(); }

// Each key is read on its own: a spoilt list of new marks must not cost the chips themselves, which the
// next grant would then overwrite.
void ChipData::LoadFromLocal() {
  // Read before the chips, because the chip part returns early when no record is stored.
  try {
    const std::string newChips = Prefs().GetString(kNewChipKey);
    if (!newChips.empty()) NewGetChipList = JsonExtensions::FromText<std::set<int>>(newChips);
  } catch (const JsonError& error) {
    LogError("The stored new story chips cannot be read: {}", error.what());
  }
  try {
    const std::string stored = Prefs().GetString(kChipInfoKey);
    if (stored.empty()) return;
    // Parsed whole before a member is touched, so a record that cannot be read leaves the chips in
    // memory as they were.
    const auto record = JsonExtensions::FromText<SaveChipData>(stored);
    NextChip = record.nextChip;
    CurrentChip = record.remainingChip;
    HasGotChips.emplace();
    // One entry stands for one copy: 11, 11, 23 becomes two of chip 11 and one of chip 23.
    for (int chip : record.got.value_or(std::vector<int>())) ++(*HasGotChips)[chip];
    GotRewordIdioms.emplace();
    for (int sid : record.rewardIdiom.value_or(std::vector<int>())) GotRewordIdioms->insert(sid);
  } catch (const JsonError& error) {
    // Kept as it is: the next sync or grant writes a sound one.
    LogError("The stored story chips cannot be read: {}", error.what());
  }
}

// 34 is story 3, position 4. 30 fails because positions start at 1, and a position beyond the
// length of the story's word fails too.
bool ChipData::IsKnownChip(int chipIndex) {
  const ConfStory* story = chipIndex > 0 ? StoryOf(chipIndex / 10) : nullptr;
  const int position = chipIndex % 10;
  return story && position > 0 && position <= std::ssize(story->word);
}

bool ChipData::ReceiveChip(int chipIndex) {
  if (chipIndex == 0) return false;
  if (!IsKnownChip(chipIndex)) {
    LogError("No story has the chip {}; it is not granted", chipIndex);
    return false;
  }
  if (!HasGotChips) HasGotChips.emplace();
  ++(*HasGotChips)[chipIndex];
  // Marked before saveChipInfo, whose Save then comes after both keys have been set.
  addNewGotChip(chipIndex);
  RedDotMgr::Instance().Add(RedDotType::GetStoryChip, 1);
  saveChipInfo();
  return true;
}

bool ChipData::HasIdiomFinished(int sid) const {
  // A rewarded story counts as finished whatever chips are still held.
  if (hasIdiomRewarded(sid)) return true;
  for (int position = 1; position <= kChipsPerStory; ++position) {
    if (getChipCnt(sid, position) <= 0) return false;
  }
  return true;
}

bool ChipData::hasIdiomRewarded(int sid) const { return GotRewordIdioms && GotRewordIdioms->contains(sid); }

bool ChipData::isIdiomEmpty(int sid) const {
  if (hasIdiomRewarded(sid)) return false;
  for (int position = 1; position <= kChipsPerStory; ++position) {
    if (getChipCnt(sid, position) > 0) return false;
  }
  return true;
}

int ChipData::getChipCntByIdx(int chipIndex) const {
  if (!HasGotChips) return 0;
  const auto found = HasGotChips->find(chipIndex);
  return found == HasGotChips->end() ? 0 : found->second;
}

// Sets the count outright, without checking the index. A count of 0 stays in the map but yields no
// entry in the stored record, so it is gone after the next load.
void ChipData::updateChipCnt(int chipIndex, int count) {
  if (!HasGotChips) HasGotChips.emplace();
  (*HasGotChips)[chipIndex] = count;
  saveChipInfo();
  // Fired last, so a listener that reads the count finds the new one.
  Events().FireEvent(GameDefines::EventNames::CHIP_CNT_CHANGE);
}

void ChipData::addNewGotChip(int chipIndex, bool /*notify*/) {
  // A further copy of a chip already marked changes nothing and is not written again.
  if (NewGetChipList.insert(chipIndex).second) StoreNewChips(NewGetChipList);
}

void ChipData::CleanNewGotChip() {
  NewGetChipList.clear();
  StoreNewChips(NewGetChipList);
  Events().FireEvent("NEW_CHIP_STATE");
}

// Repeating the call is harmless: with NextChip 23 the first call moves it to CurrentChip and
// returns 23, and the second finds NextChip 0 and returns 23 again.
int ChipData::getRewardChipIdx() {
  if (NextChip != 0) {
    CurrentChip = NextChip;
    NextChip = 0;
  }
  return CurrentChip;
}

std::string ChipData::getRewardChipWord() const {
  return CurrentChip == 0 ? std::string() : getChipWordOfIdx(CurrentChip);
}

std::string ChipData::getChipWordOfIdx(int chipIndex) {
  // This check also covers the next line, where the story pointer is used untested and the
  // position indexes the word: 23 reads place 2 of story 2.
  if (!IsKnownChip(chipIndex)) return {};
  return StoryOf(chipIndex / 10)->word[chipIndex % 10 - 1];
}

void ChipData::UpdateChipAnalytics() const {
  if (!HasGotChips) return;
  int total = 0;
  // Counts copies, not different chips: two of chip 11 and one of chip 23 make 3.
  for (const auto& [chip, count] : *HasGotChips) total += count;
  int complete = 0;
  for (int sid = 1; sid <= kCountedStories; ++sid) complete += HasIdiomFinished(sid) ? 1 : 0;
  AnalyticsSdk::Instance().SetUserProperties({{"collect_idiom", complete}, {"collect_chip", total}});
}

ChipData::SaveChipData ChipData::ToSaveChipData() const {
  SaveChipData record{.nextChip = NextChip, .remainingChip = CurrentChip};
  // Both lists are set even when nothing is held, so the record carries empty lists, not missing
  // ones.
  record.got.emplace();
  for (const auto& [chip, count] : HasGotChips.value_or(std::map<int, int>())) {
    for (int i = 0; i < count; ++i) record.got->push_back(chip);
  }
  record.rewardIdiom.emplace();
  if (GotRewordIdioms) record.rewardIdiom->assign(GotRewordIdioms->begin(), GotRewordIdioms->end());
  return record;
}

// Replaces the whole record with what is in memory, so chips not loaded by then are lost from the
// store.
void ChipData::saveChipInfo() const {
  Prefs().SetString(kChipInfoKey, JsonExtensions::ToText(ToSaveChipData()));
  Prefs().Save();
}

}  // namespace game
