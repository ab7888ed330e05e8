/*
 * Turns one reward item into a description of how the popup shows it. EntryLook::Of picks a helper
 * by the item's kind, and the helpers for a wife, dress, chip or rank first check that the item is
 * known. An empty answer makes the popup's showNode go on to the next queue entry, while a filled
 * look is handed to Present.
 */
#include "rewards/popup/entry_look.h"

#include <algorithm>
#include <charconv>

#include "config/config_mgr.h"
#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "rewards/collection/chips/chip_data.h"

namespace game {
namespace {

constexpr char kIconFolder[] = "Assets/Res/Textures/ui/";
constexpr char kDressFolder[] = "Assets/Res/Dress/";
constexpr char kLayoutExtension[] = ".ui";
constexpr char kAdornSlot[] = "Adorn";
constexpr char kHomeText[] = "回 府";
constexpr Vec2 kDressIconSize{160, 160};
constexpr Vec2 kDressIconAt{0, 30};

float IconScale(ItemType type) {
  switch (type) {
    case ItemType::Tip: return 1.5f;
    case ItemType::Energy:
    case ItemType::Diamond:
    case ItemType::IdiomWord:
    case ItemType::IdiomWordRandom: return 1.8f;
    default: return 1;
  }
}

EntryLook FigureLook(std::string figure, Vec2 at, Vec2 scale, std::string plateName) {
  EntryLook look{.art = EntryLook::Art::Figure, .figure = std::move(figure), .figureAt = at};
  look.figureScale = scale;
  look.plateName = std::move(plateName);
  return look;
}

std::optional<EntryLook> FortuneGodLook() {
  const ConfFortuneGod* rank = ConfigMgr::Instance().GetFortuneGodConf(1);
  if (!rank) {
    LogError("The reward popup has no first fortune-god rank to show");
    return std::nullopt;
  }
  EntryLook look = FigureLook("Assets/Res/UI/Home/FortuneGods/" + rank->res + kLayoutExtension, {0, -110},
                              {130, 130}, rank->name);
  look.normalText = kHomeText;
  return look;
}

std::optional<EntryLook> WifeLook(int id) {
  const ConfWifeInfo* wife = ConfigMgr::Instance().GetConfWife(id);
  if (!wife) {
    LogError("The reward popup skips the wife {}, whom the table lacks", id);
    return std::nullopt;
  }
  return FigureLook(fmt::format("Assets/Res/UI/Wifes/wife_{}{}", id, kLayoutExtension), {0, -50}, {100, 100},
                    wife->name);
}

// A slot the table lacks counts as unknown; find is used so that asking adds no empty slot to the
// table.
bool KnownDress(const std::string& slot, int id) {
  const auto& kinds = *ConfigMgr::Instance().confDress.Value;
  const auto kind = kinds.find(slot);
  return kind != kinds.end() &&
         std::ranges::any_of(kind->second, [id](const ConfDressInfo& item) { return item.did == id; });
}

// "Adorn_6" splits into slot "Adorn" and id 6 and gives the figure "Assets/Res/Dress/Adorn/6.ui";
// any other slot gives a picture such as "small_6.png" in its own folder. Without an underscore
// the id text is empty and the dress is skipped.
std::optional<EntryLook> DressLook(const ItemNode& node) {
  const auto split = node.extra.find('_');
  const std::string slot = node.extra.substr(0, split);
  const std::string idText = split == std::string::npos ? "" : node.extra.substr(split + 1);
  int id = 0;
  const auto [end, failed] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
  // KnownDress comes last because it needs the parsed id. The check on `end` turns away text such
  // as "6x", of which from_chars reads just the 6.
  if (idText.empty() || failed != std::errc() || end != idText.data() + idText.size() ||
      !KnownDress(slot, id)) {
    LogError("The reward popup skips the dress \"{}\", which the table lacks", node.extra);
    return std::nullopt;
  }
  const std::string folder = kDressFolder + slot + "/";
  EntryLook look;
  if (slot == kAdornSlot) {
    look = FigureLook(folder + idText + kLayoutExtension, {0, -100}, {100, 100}, "");
  } else {
    look.picture = folder + "small_" + idText + ".png";
    // Present sets the fixed size right after it calls LoadIcon; a picture arriving later would
    // put the icon back to its native size.
    look.pictureAtOnce = true;
    look.iconSize = kDressIconSize;
    look.iconAt = kDressIconAt;
  }
  look.viceTitle = node.name;
  return look;
}

std::optional<EntryLook> ChipLook(int chipIndex) {
  if (!ChipData::IsKnownChip(chipIndex)) {
    LogError("The reward popup skips the chip {}, which no story has", chipIndex);
    return std::nullopt;
  }
  return EntryLook{.art = EntryLook::Art::Chip, .chipWord = ChipData::getChipWordOfIdx(chipIndex)};
}

std::optional<EntryLook> CountedLook(const ItemNode& node) {
  // Covers each kind that ends up here, not just the three that RewardQueue::Next drops; nothing
  // is logged.
  if (node.count == 0) return std::nullopt;
  const auto& icons = ItemConst::imgIconUrl();
  const auto icon = icons.find(node.type);
  // A kind without an icon name leaves the path empty, and LoadIcon then loads nothing.
  EntryLook look{.picture = icon == icons.end() ? "" : kIconFolder + icon->second + ".png",
                 .iconScale = IconScale(node.type)};
  look.countText = "x" + std::to_string(node.count);
  return look;
}

}  // namespace

std::optional<EntryLook> EntryLook::Of(const ItemNode& node) {
  switch (node.type) {
    case ItemType::FortuneGod: return FortuneGodLook();
    // The count is an id here, not an amount, so it gets no "x5" text.
    case ItemType::Wife: return WifeLook(node.count);
    case ItemType::Dress: return DressLook(node);
    case ItemType::IdiomWord:
    case ItemType::IdiomWordRandom: return ChipLook(node.count);
    default: return CountedLook(node);
  }
}

// Each UTF-16 unit adds 22 to a base of 40, with a floor of 106: names of up to three units get
// 106, four get 128.
Vec2 EntryLook::PlateSize(const std::string& name) {
  return {46, static_cast<float>(std::max(22 * Utf16Length(name) + 40, 106))};
}

}  // namespace game
