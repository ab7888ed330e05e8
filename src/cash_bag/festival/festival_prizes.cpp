/*
 * Turns festival prize rows into picture paths, names and popup entries. The meaning of a row's
 * ext depends on its type: a wife's number, or a dress kind and number joined by an underscore.
 * Both are parsed and looked up in the configuration before a picture path is built, and a failed
 * lookup gives none.
 */
#include "cash_bag/festival/festival_prizes.h"

#include <algorithm>
#include <charconv>

#include "config/config_mgr.h"
#include "engine/core/log.h"

namespace game::festival {
namespace {

struct DressId {
  std::string kind;
  int id = 0;
};

// "Adorn_6" of the dress table, or none.
std::optional<DressId> DressOf(const std::string& ext) {
  // The first underscore splits the text: "Adorn_6" gives kind "Adorn" and id 6, while "Adorn_6_1"
  // leaves "6_1", which is not a whole number, and gives none.
  const auto split = ext.find('_');
  if (split == std::string::npos) return std::nullopt;
  DressId dress{ext.substr(0, split)};
  const auto id = WholeNumber(ext.substr(split + 1));
  if (!id) return std::nullopt;
  dress.id = *id;
  const auto& kinds = *ConfigMgr::Instance().confDress.Value;
  const auto kind = kinds.find(dress.kind);
  if (kind == kinds.end() ||
      std::ranges::none_of(kind->second, [&](const ConfDressInfo& item) { return item.did == dress.id; }))
    return std::nullopt;
  return dress;
}

const ConfWifeInfo* WifeOf(const ConfFestivalRewardItem& prize) {
  const auto id = WholeNumber(prize.ext);
  return id ? ConfigMgr::Instance().GetConfWife(*id) : nullptr;
}

}  // namespace

std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse has to use up the whole text: "12" gives 12, while "12a", " 12", "+12", an empty
  // text and a number too large for int give none. A leading minus is accepted.
  if (text.empty() || failed != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> Picture(const ConfFestivalRewardItem& prize) {
  const auto type = static_cast<ItemType>(prize.ltype);
  if (type == ItemType::Wife) {
    const std::optional<int> wife = WholeNumber(prize.ext);
    if (!wife || !WifeOf(prize)) return std::nullopt;
    // The path is built from the parsed number, not from the text, so "07" leads to wife_7.
    return "Assets/Res/Textures/WifeIcon/wife_" + std::to_string(*wife) + ".png";
  }
  if (type == ItemType::Dress) {
    const auto dress = DressOf(prize.ext);
    if (!dress) return std::nullopt;
    return "Assets/Res/Dress/" + dress->kind + "/small_" + std::to_string(dress->id) + ".png";
  }
  const auto& icons = ItemConst::imgIconUrl();
  const auto icon = icons.find(type);
  if (icon == icons.end()) {
    LogError("不支持的类型:{}", prize.ltype);
    return std::nullopt;
  }
  return "Assets/Res/Textures/ui/" + icon->second + ".png";
}

std::string WifeName(const ConfFestivalRewardItem& prize) {
  const ConfWifeInfo* wife = WifeOf(prize);
  return wife ? wife->name : std::string();
}

std::vector<ItemReceiveData> Rewards(const ConfFestivalRewardItem& prize, const std::vector<int>& exts) {
  const auto type = static_cast<ItemType>(prize.ltype);
  std::vector<ItemReceiveData> entries;
  if (type == ItemType::Wife) {
    // For a wife the id takes the place of the count; an ext that is no number gives an empty
    // list.
    if (const auto id = WholeNumber(prize.ext)) entries.push_back({ItemNode::ParseOneItem(type, *id)});
  } else if (type == ItemType::IdiomWordRandom) {
    // Repeated chips stay separate entries: exts of 3, 7, 7 give three.
    for (const int chip : exts) entries.push_back({ItemNode::ParseOneItem(type, chip)});
  } else {
    ItemNode node = ItemNode::ParseOneItem(type, prize.count);
    // A dress needs its ext as well, since the count does not tell which dress was won.
    if (type == ItemType::Dress) node.extra = prize.ext;
    entries.push_back({std::move(node)});
  }
  return entries;
}

}  // namespace game::festival
