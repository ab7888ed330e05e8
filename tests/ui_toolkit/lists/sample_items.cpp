/*
 * Fills the sample item views with text and pictures worked out from a number alone, so that the
 * screens need no game data. Each Show or UpdateItem finds the parts of its layout by name and
 * passes them to Write or Paint. Views are reused for other elements, so each call must set every
 * part it may have changed before.
 */
#include "ui_toolkit/lists/sample_items.h"

#include <fmt/format.h>

#include "engine/scene/field_types.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game::sample {
namespace {

constexpr const char* kIdioms[] = {"守株待兔", "画蛇添足", "亡羊补牢", "井底之蛙", "刻舟求剑", "掩耳盗铃",
                                   "狐假虎威", "愚公移山", "画龙点睛", "闻鸡起舞", "胸有成竹"};
constexpr const char* kNames[] = {"清照", "文君", "昭君", "道韫", "婉儿", "文姬", "薛涛"};
constexpr const char* kPrizeIcons[] = {"gold", "bulb", "power", "lantern", "firework", "gift"};

void Write(Component& item, std::string_view part, std::string text) {
  // The part must exist and carry a Label; the text is moved in.
  RequireDescendant(item.node(), part).Require<Label>().SetText(std::move(text));
}

void Paint(Component& item, std::string_view part, const std::string& picture) {
  Node& node = RequireDescendant(item.node(), part);
  node.Require<Image>().sprite = FieldType<SpritePtr>::Parse("Textures/" + picture, node);
}

void ShowPerson(Component& item, std::string_view namePart, int index) {
  // Portraits repeat after 23 and names after 7. The index must not be negative: the modulo with
  // std::size is unsigned and would give an unrelated entry.
  Paint(item, "portrait", fmt::format("WifeIcon/wife_{}", index % 23 + 1));
  Write(item, namePart, kNames[index % std::size(kNames)]);
}

}  // namespace

REGISTER_COMPONENT(RankRow);
REGISTER_COMPONENT(PortraitCard);
REGISTER_COMPONENT(WordSlip);
REGISTER_COMPONENT(ChoiceRow);
REGISTER_COMPONENT(PrizeCard);

// Repeats after eleven idioms, so 11 gives the first again; the number must not be negative.
std::string Idiom(int number) { return kIdioms[number % std::size(kIdioms)]; }

void RankRow::Show(const int& index) {
  const bool medalled = index < 3;
  // The first 99 rows have a medal, the first three a special one. From index 99 on it is hidden,
  // and must be shown again when the view is reused higher up.
  node().Find("medal")->SetActive(index < 99);
  Paint(*this, "medal", medalled ? fmt::format("ui/medal_{}", index + 1) : "ui/medal_plain");
  // The empty text clears a number left by the row this view showed before.
  Write(*this, "place", medalled ? "" : std::to_string(index + 1));
  Write(*this, "level", fmt::format("第{}关", 10'000 - index));
  ShowPerson(*this, "player", index);
}

void PortraitCard::Show(const int& index) { ShowPerson(*this, "caption", index); }

void WordSlip::Show(const std::string& word) { Write(*this, "caption", word); }

void ChoiceRow::Show(const int& index) {
  Write(*this, "caption", fmt::format("第{}题　{}", index + 1, Idiom(index)));
}

// Set from the state, not toggled, so calling it twice does no harm.
void ChoiceRow::OnSelectChange() { node().Find("mark")->SetActive(isSelected()); }

void PrizeCard::UpdateItem(int count) {
  // The count may be negative or beyond the prizes, so it is wrapped: -1 becomes 5, the last icon,
  // captioned ×6.
  const int prize = Wrap(count, kPrizes);
  Paint(*this, "icon", fmt::format("ui/icon_{}", kPrizeIcons[prize]));
  Write(*this, "caption", fmt::format("×{}", prize + 1));
}

void PrizeCard::OnCenter(bool centered) {
  // The base class keeps its own handling of the centre card; the frame is only added to it.
  ScrollItem::OnCenter(centered);
  node().Find("frame")->SetActive(centered);
}

}  // namespace game::sample
