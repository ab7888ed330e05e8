#include <algorithm>

#include "config/config_mgr.h"
#include "engine/engine.h"

// Companions and the dictionary.
namespace game {
namespace {

// The wife drawn when the draw lands past every open one.
constexpr int kFallbackWife = 4;

}  // namespace

const ConfWifeInfo* ConfigMgr::GetConfWife(int id) const {
  const auto found = confWifeInfo.Value->find(id);
  return found == confWifeInfo.Value->end() ? nullptr : &found->second;
}

std::string ConfigMgr::GetWifeNameById(int id) const {
  const ConfWifeInfo* wife = GetConfWife(id);
  return wife ? wife->name : std::string();
}

int ConfigMgr::GetWifeGroupById(int id) const {
  const ConfWifeInfo* wife = GetConfWife(id);
  return wife ? wife->group : 0;
}

int ConfigMgr::GetWifeRankById(int id) const {
  const ConfWifeInfo* wife = GetConfWife(id);
  return wife ? wife->rank : 0;
}

int ConfigMgr::GetNextWifeId(const std::vector<int>& wives) {
  const auto& rows = *confWifeInfo.Value;
  // Over every row, open or not, so that the weight of those not yet open falls to the fallback.
  if (wifeTotalWeight == 0) {
    for (const auto& [id, wife] : rows) wifeTotalWeight += std::max(wife.pro, 0);
  }
  Random& random = Engine::Instance().random();
  const int64_t draw =
      wifeTotalWeight > 0 ? static_cast<int64_t>(random.Next() % static_cast<uint64_t>(wifeTotalWeight)) : 0;
  const int level = host_->level();
  int drawn = kFallbackWife;
  int64_t sum = 0;
  for (const auto& [id, wife] : rows) {
    if (wife.pro <= 0 || wife.openlevel > level) continue;
    sum += wife.pro;
    if (draw <= sum) {
      drawn = wife.id;
      break;
    }
  }
  if (std::ranges::find(wives, drawn) == wives.end()) return drawn;
  return random.Real() < 0.7f ? -101 : -102;
}

std::shared_ptr<ConfWordInfo> ConfigMgr::GetWordDetail(const std::string& word) {
  if (auto entry = confWordInfo.Value->TryGetValue(word)) return entry;
  return confWordInfoLong.Value->TryGetValue(word);
}

}  // namespace game
