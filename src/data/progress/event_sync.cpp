/*
 * Asks the server for gifts, festival state and spring event counters, and brings the answers into
 * the player's record. Gifts and the prizes of an ended festival become lists of granted items,
 * handed to display hooks from progress::Links(); without a hook nothing is shown. Festival and
 * spring answers are stored through progress::SaveServerState once they are applied. The spring
 * counters travel both ways: the local counts go out with the request and the reply's values
 * replace them.
 */
#include <nlohmann/json.hpp>

#include <charconv>

#include "config/online_conf.h"
#include "data/item_const.h"
#include "data/player_data.h"
#include "data/progress/progress_links.h"
#include "data/progress/progress_support.h"
#include "data/sync_local.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "framework/util/common_utils.h"
#include "net/requests/progress.h"

namespace game {
namespace {

// Item types that the festival's end prizes treat apart.
constexpr auto kWife = static_cast<int>(ItemType::Wife);
constexpr auto kRandomWord = static_cast<int>(ItemType::IdiomWordRandom);
constexpr auto kDress = static_cast<int>(ItemType::Dress);

// A gift names its item by `gid`, or by its count when `gid` is negative.
std::vector<GrantedItem> GiftsOf(const Json& data) {
  std::vector<GrantedItem> items;
  const Json* gifts = progress::Member(data, "gifts");
  if (!gifts || !gifts->is_array()) return items;
  for (const Json& gift : *gifts) {
    // An entry that is no object is passed over, so the gifts after it still count.
    if (!gift.is_object()) continue;
    const int gid = progress::IntMember(gift, "gid");
    items.push_back({progress::IntMember(gift, "gtype"), gid < 0 ? progress::IntMember(gift, "count") : gid});
  }
  return items;
}

// The number must fill the whole text: "12" gives 12, while "12a" stops at the letter and gives
// none, as does an empty text.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || std::from_chars(text.data(), end, value).ptr != end) return std::nullopt;
  return value;
}

// The prizes of a festival that has ended, from the draw's table; ids without a row give nothing.
std::vector<GrantedItem> EndPrizes(const FestivalInfoData& info) {
  std::vector<GrantedItem> items;
  const auto& lottery = progress::Conf().festival.lottery;
  for (const std::string& id : info.endList) {
    const auto row = lottery.find(id);
    // Random word rows are left out here because the words themselves come from `exts` below;
    // taking both would grant them twice.
    if (row == lottery.end() || row->second.ltype == kRandomWord) continue;
    const ConfFestivalRewardItem& prize = row->second;
    if (prize.ltype != kWife) {
      items.push_back({prize.ltype, prize.count, prize.ltype == kDress ? prize.ext : std::string()});
    } else if (const auto wife = WholeNumber(prize.ext)) {
      // A wife is identified by the number in `ext`, so the row's count plays no part.
      items.push_back({kWife, *wife});
    } else {
      LogWarning("the festival prize {} names no wife: {}", id, prize.ext);
    }
  }
  for (const int words : info.exts) items.push_back({kRandomWord, words});
  return items;
}

}  // namespace

// `force` gets past the `hasGift` check but not past a request already under way. True comes back
// only after the display has finished.
Task<bool> PlayerData::CheckHasGift(bool force, Vec2 pos) {
  if (!hasGift && !force) co_return false;
  // Refreshes overlap; one request takes the gifts, and the others leave them to it.
  if (giftAsking) co_return false;
  // Held across both waits, so a call made while the gifts are still on show also returns false.
  const ScopedFlag asking(giftAsking);
  Requets::GetGift request;
  request.uid = GetUidStr();
  const auto context = co_await progress::Exchange(request);
  if (!context || !progress::LogReport("gift check", *context)) co_return false;
  // Cleared only after a good report; a failed exchange leaves it set, and the next call asks
  // again.
  hasGift = false;
  const Json* data = progress::DataObject(*context);
  std::vector<GrantedItem> items = data ? GiftsOf(*data) : std::vector<GrantedItem>();
  const auto& show = progress::Links().showReceivedItems;
  if (items.empty() || !show) co_return false;
  co_await show(std::move(items), pos);
  co_return true;
}

// With a retry the player sees the spinner and may try again; without one it is a quiet fetch. Either way it
// goes out without a look at the online flag.
Task<> PlayerData::SyncFestivalData(bool needReTry) {
  Requets::FestivalInfo request;
  request.uid = uid;
  CommonUtils::Reply reply;
  if (needReTry) {
    reply = co_await CommonUtils::CheckRequest(std::move(request), true, true, false);
  } else if (const auto context = co_await progress::Exchange(request)) {
    if (progress::LogReport("festival", *context)) reply = context->response;
  }
  const Json* data = progress::DataObject(reply.get());
  if (!data) co_return;
  try {
    // A reply that does not read throws before the assignment, so the earlier festival state
    // stays.
    festivalInfo = JsonExtensions::FromJson<FestivalInfoData>(*data);
  } catch (const JsonError& error) {
    LogWarning("the festival reply does not read: {}", error.what());
    co_return;
  }
  progress::SaveServerState();
  if (festivalInfo->endList.empty()) co_return;
  // The box holds its own items and texts, so a later sync may replace `festivalInfo` while it is
  // on show.
  FestivalPrizeBox box{EndPrizes(*festivalInfo), festivalInfo->title.value_or(""),
                       festivalInfo->desc.value_or("")};
  const auto& show = progress::Links().showFestivalBox;
  if (!box.items.empty() && show) co_await show(std::move(box));
}

Task<> PlayerData::SyncNewYearData() {
  if (!progress::Online()) co_return;
  Requets::SyncNewYear request;
  request.uid = uid;
  request.nian = nianProgress;
  request.fireworks = fireProgress;
  const auto context = co_await progress::Exchange(request);
  if (!context || !progress::LogReport("spring event", *context)) co_return;
  // Stands in for a reply without a data object, so the reads below need no null check.
  static const Json kNothing = Json::object();
  const Json* data = progress::DataObject(*context);
  const Json& values = data ? *data : kNothing;
  nianProgress = progress::IntMember(values, "nian");
  fireProgress = progress::IntMember(values, "fireworks");
  Events().OnUserDataChange.Raise();
  progress::SaveServerState();
  const Json* newDecorate = progress::Member(values, "hasNewDecorate");
  // The type is checked first because get<bool> throws on anything else. Passing true makes
  // ParseDressData tell its listeners even when the dress was already set up.
  if (newDecorate && newDecorate->is_boolean() && newDecorate->get<bool>()) ParseDressData(true);
}

// In StateTwo a call adds `fireworkStep`, in StateOne it adds 1, and in another state it only
// syncs. The sync is not awaited; offline it ends at once and the new count stays on the device.
void PlayerData::AddSpringProgress() {
  const ConfTheSpring& spring = progress::Conf().theSpring;
  const SpringState state = spring.state();
  if (state == SpringState::StateTwo)
    fireProgress = progress::SaturatingAdd(fireProgress, spring.fireworkStep);
  if (state == SpringState::StateOne) nianProgress += 1;
  SyncNewYearData();
}

}  // namespace game
