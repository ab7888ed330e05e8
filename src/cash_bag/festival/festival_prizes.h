#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/online_records.h"
#include "rewards/popup/item_receive_data.h"

namespace game {

// What the festival draw makes of a prize row that the server sent. Its texts lead to pictures only through
// our own tables: an `ext` that names no wife or dress of them gives no picture.
namespace festival {

// The prize's picture as a full asset path, or none.
std::optional<std::string> Picture(const ConfFestivalRewardItem& prize);
// The wife's name for a wife prize, else empty.
std::string WifeName(const ConfFestivalRewardItem& prize);
// The reward popup's entries for a won prize: one per chip of `exts` for random chips.
std::vector<ItemReceiveData> Rewards(const ConfFestivalRewardItem& prize, const std::vector<int>& exts);
// A whole decimal number, or none.
std::optional<int> WholeNumber(const std::string& text);

}  // namespace festival
}  // namespace game
