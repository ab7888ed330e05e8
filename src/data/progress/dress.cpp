#include <nlohmann/json.hpp>

#include <algorithm>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "data/progress/progress_links.h"
#include "data/progress/progress_support.h"
#include "data/red_dot_mgr.h"
#include "data/sync_local.h"
#include "engine/core/log.h"
#include "framework/json/json_extensions.h"
#include "net/requests/progress.h"

namespace game {
namespace {

using Purchase = std::map<std::string, std::vector<int>>;

constexpr char kAdorn[] = "Adorn";  // Worn or not; the other types always wear something.

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Marks never list an item twice, however often it is found new. Answers whether it was added.
bool Mark(std::vector<int>& marks, int id) {
  if (Contains(marks, id)) return false;
  marks.push_back(id);
  return true;
}

const std::vector<int>* BoughtOf(const Purchase* purchase, const std::string& type) {
  if (!purchase) return nullptr;
  const auto found = purchase->find(type);
  return found == purchase->end() ? nullptr : &found->second;
}

struct DressReply {
  std::map<std::string, int> makeup;
  Purchase purchase;
};

// The worn set comes as JSON text inside the reply. None when either part does not read.
std::optional<DressReply> ReadDressReply(const Json& data) {
  const auto makeup = data.find("makeup");
  const auto purchase = data.find("purchase");
  if (makeup == data.end() || !makeup->is_string() || purchase == data.end() || !purchase->is_object()) {
    LogWarning("the dress reply lacks its worn or its bought items");
    return std::nullopt;
  }
  try {
    return DressReply{JsonExtensions::FromText<std::map<std::string, int>>(makeup->get<std::string>()),
                      JsonExtensions::FromJson<Purchase>(*purchase)};
  } catch (const JsonError& error) {
    LogWarning("the dress reply does not read: {}", error.what());
    return std::nullopt;
  }
}

void SetBadge(bool anyNew) { RedDotMgr::Instance().Set(RedDotType::Dress, anyNew); }

}  // namespace

Task<> PlayerData::ParseDressData(bool forceNotify) {
  if (!dress) dress.emplace();
  if (progress::Online()) {
    Requets::DecorateMakeup request;
    request.uid = uid;
    request.content = std::string();
    const auto context = co_await progress::Exchange(request);
    if (!context) co_return;
    const Json* data =
        progress::LogReport("dress refresh", *context) ? progress::DataObject(*context) : nullptr;
    if (data) {
      auto reply = ReadDressReply(*data);
      if (!reply) co_return;
      if (!dress) dress.emplace();  // A record from the server may have cleared it meanwhile.
      CheckPurchaseDressNewWhenSync(&dress->purchase, reply->purchase);
      if (dress->makeup != reply->makeup || dress->purchase != reply->purchase) {
        dress->makeup = std::move(reply->makeup);
        dress->purchase = std::move(reply->purchase);
        progress::SaveServerState();
      }
    }
  }
  const ProgressLinks& links = progress::Links();
  if (isDressInited && !forceNotify) co_return;
  // Nobody listens yet: the next refresh tries again.
  if (!links.hasDressListeners || !links.dressChanged || !links.hasDressListeners()) co_return;
  // The listeners may change what is worn, so they are told from a copy.
  const auto makeup = dress ? dress->makeup : std::map<std::string, int>();
  for (const auto& [type, id] : makeup) links.dressChanged(type, id);
  isDressInited = true;
  SetBadge(IsDressNew());
}

int PlayerData::GetDressedId(const std::string& type) const {
  if (!dress) return 1;
  const auto found = dress->makeup.find(type);
  const int id = found == dress->makeup.end() ? 0 : found->second;
  return type == kAdorn ? id : std::max(id, 1);
}

const ConfDressInfo* PlayerData::GetDressConfig(const std::string& type, int id) const {
  const auto& table = *ConfigMgr::Instance().confDress.Value;
  const auto rows = table.find(type);
  if (rows == table.end()) return nullptr;
  const auto row = std::ranges::find(rows->second, id, &ConfDressInfo::did);
  return row == rows->second.end() ? nullptr : &*row;
}

bool PlayerData::IsDressNew() const {
  return std::ranges::any_of(newDress, [](const auto& entry) { return !entry.second.empty(); });
}

bool PlayerData::IsDressNew(const std::string& type) const {
  const auto found = newDress.find(type);
  return found != newDress.end() && !found->second.empty();
}

bool PlayerData::IsDressNew(const std::string& type, int id) const {
  const auto found = newDress.find(type);
  return found != newDress.end() && Contains(found->second, id);
}

void PlayerData::OnDressOld(const std::string& type, int id) {
  if (const auto found = newDress.find(type); found != newDress.end() && std::erase(found->second, id) > 0) {
    SyncLocal::SetDataChanged(true);
  }
  SetBadge(IsDressNew());
}

// Runs before the level rises, so the items not yet unlocked but reached by the new level are exactly those
// that this level unlocks.
void PlayerData::CheckDressNew(std::optional<int> newLevel) {
  const int reached = newLevel.value_or(level);
  bool marked = false;
  for (const auto& [type, rows] : *ConfigMgr::Instance().confDress.Value) {
    std::vector<int> marks = newDress.contains(type) ? newDress[type] : std::vector<int>();
    for (const ConfDressInfo& row : rows) {
      if (row.level != 0 && row.level <= reached && !row.isUnlock()) marked |= Mark(marks, row.did);
    }
    if (!marks.empty()) newDress[type] = std::move(marks);
  }
  if (marked) SyncLocal::SetDataChanged(true);
  SetBadge(IsDressNew());
}

// On the first sync after a fresh install every bought item is new.
void PlayerData::CheckPurchaseDressNewWhenSync(const Purchase* oldPurchase, const Purchase& newPurchase) {
  bool marked = false;
  for (const auto& [type, ids] : newPurchase) {
    const std::vector<int>* old = BoughtOf(oldPurchase, type);
    if (!old && newDress.contains(type)) continue;
    std::vector<int>& marks = newDress[type];
    for (const int id : ids) {
      if (!old || !Contains(*old, id)) marked |= Mark(marks, id);
    }
  }
  if (marked) progress::SaveServerState();
  SetBadge(IsDressNew());
}

}  // namespace game
