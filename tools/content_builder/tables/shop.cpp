/*
 * Compiles memberships and gifts into the "shop" config. Both tables first pass through CheckGoods
 * with one shared set, so a goods id can be sold only once across the whole shop. Each row then
 * becomes an offer with the common fields, to which a membership adds its name, basis and count,
 * and a gift its rewards.
 */
#include <nlohmann/json.hpp>

#include <array>
#include <set>

#include "content_builder/tables/compilers.h"

namespace content {
namespace {

// In the order of the membership window's rows.
constexpr std::array<std::string_view, 2> kMemberships = {"life", "month"};
// The only items that the shop has icons for, with their ItemType.
constexpr std::array kGiftItems = {std::pair{"energy", 1}, std::pair{"tips", 2}};

// Adds to the caller's set, so ids from an earlier table count as taken too.
void CheckGoods(const Tsv& offers, std::set<std::string>& seen) {
  for (const Row& row : offers) {
    const std::string& goods = row.Text("goods");
    // The phone reports a purchase as fields joined by commas.
    if (goods.find(',') != goods.npos) row.where.Fail("a goods id cannot hold a comma");
    if (!seen.insert(goods).second) row.where.Fail("{} is already on sale", goods);
  }
}

Json Offer(const Row& row) {
  const double price = row.Number("price"), fullPrice = row.Number("full_price");
  // Equal prices are allowed and mean that there is no discount.
  if (price <= 0 || price > fullPrice) row.where.Fail("price must be above 0 and at most full_price");
  return {{"goodsID", row.Text("goods")},
          {"type", row.Text("type")},
          {"tag", row.TextOrEmpty("tag")},
          {"originPrice", fullPrice},
          {"discountPrice", price}};
}

Json Memberships(const Tsv& memberships) {
  memberships.RequireRows(kMemberships.size(), kMemberships.size());
  Json offers;
  for (const Row& row : memberships) {
    // The number of offers made so far is the index of the basis expected next: 0 for life, then 1
    // for month. With exactly two rows required, each occurs once.
    if (row.Choice("basis", kMemberships) != offers.size()) row.where.Fail("life comes first, then month");
    // The reference points into the array and is used only until the next offer is added.
    Json& offer = offers.emplace_back(Offer(row));
    offer.update({{"info", row.Text("name")}, {"basis", row.Text("basis")}, {"count", row.Int("count", 1)}});
  }
  return offers;
}

// Items with a count of 0 are left out: energy 5 and tips 0 give one reward, with gtype 1 and
// count 5.
Json Rewards(const Row& gift) {
  Json rewards;
  for (const auto& [column, type] : kGiftItems) {
    if (const int count = gift.Int(column)) rewards.push_back({{"gtype", type}, {"count", count}});
  }
  if (rewards.empty()) gift.where.Fail("this gift holds nothing");
  return rewards;
}

Json ItemPacks(const Tsv& gifts) {
  // Both lists exist from the start, so one without gifts is written as [] and not left out.
  Json packs = {{"combo", Json::array()}, {"single", Json::array()}};
  for (const Row& row : gifts) {
    Json offer = Offer(row);
    offer["rewards"] = Rewards(row);
    // Rewards has refused empty gifts, so whatever is not single holds both items.
    packs[offer["rewards"].size() == 1 ? "single" : "combo"].push_back(offer);
  }
  return packs;
}

}  // namespace

void CompileShop(const std::filesystem::path& folder, Tables& tables) {
  const Tsv memberships(folder / "memberships.tsv",
                        {"goods", "type", "name", "tag", "full_price", "price", "basis", "count"});
  const Tsv gifts(folder / "gifts.tsv", {"goods", "type", "energy", "tips", "tag", "full_price", "price"});
  std::set<std::string> goods;
  CheckGoods(memberships, goods);
  CheckGoods(gifts, goods);
  tables.AddConfig("shop", {{"membership", Memberships(memberships)}, {"item_pack", ItemPacks(gifts)}});
}

}  // namespace content
