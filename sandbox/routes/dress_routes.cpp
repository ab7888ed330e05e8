/*
 * Changes what a player wears and sells dress items for diamonds. Outfit checks the form of the
 * client's JSON, Owns decides what may be worn and what is left to buy, and both handlers work on
 * a local player that is saved only once every check has passed.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/tables.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

// Adorn 0 wears nothing.
constexpr char kAdorn[] = "Adorn";

// An item is owned by purchase or by level: a row of level 20 belongs to everyone from level 20
// on. Level 0 has to be excluded, since every player would reach it.
bool Owns(const Player& player, const DressRow& row) {
  const auto bought = player.purchase.find(row.kind);
  if (bought != player.purchase.end() && std::ranges::count(bought->second, row.id)) return true;
  return row.level != 0 && player.level >= row.level;
}

std::map<std::string, int> Outfit(const Context& context, const std::string& content) {
  json outfit;
  try {
    outfit = json::parse(content);
  } catch (const json::exception&) {
    throw Malformed("an outfit that is not JSON");
  }
  if (!outfit.is_object()) throw Malformed("an outfit that is not an object");
  std::map<std::string, int> worn;
  for (const auto& [kind, id] : outfit.items()) {
    // The integer test must come first, because get throws on a string. Whether the id exists is
    // left to the caller.
    if (!context.tables.IsDressKind(kind) || !id.is_number_integer() ||
        !std::in_range<int>(id.get<int64_t>()))
      throw Malformed("an outfit with a kind or an id that the dress table lacks");
    worn[kind] = id.get<int>();
  }
  return worn;
}

}  // namespace

// An empty content only reads what is worn. Only what the player owns can be put on.
json DecorateMakeup(const Context& context) {
  Player player = context.PlayerByUid();
  const std::string content = context.fields.OptionalText("content").value_or("");
  if (!content.empty()) {
    // Kinds that the content does not name keep their item. One refused item drops the whole
    // outfit, as the throw comes before Save.
    for (const auto& [kind, id] : Outfit(context, content)) {
      const DressRow* row = context.tables.Dress(kind, id);
      if (!(kind == kAdorn && id == 0) && (!row || !Owns(player, *row)))
        throw Refusal(errcode::kNotOwned, "还没有这件装扮");
      player.makeup[kind] = id;
    }
    context.Save(player);
  }
  return Ok({{"makeup", json(player.makeup).dump()}, {"purchase", player.purchase}});
}

json DecorateBuy(const Context& context) {
  Player player = context.PlayerByUid();
  const std::string kind = context.fields.Text("dtype");
  const DressRow* row = context.tables.Dress(kind, context.fields.Int("did"));
  if (!row) throw Malformed("an item that the dress table lacks");
  // This also keeps a cost below zero from adding diamonds in the subtraction further down.
  if (row->cost <= 0) throw Refusal(errcode::kNotForSale, "这件装扮不出售");
  if (Owns(player, *row)) throw Refusal(errcode::kOwned, "已经拥有这件装扮");
  if (player.diamond < row->cost) throw Refusal(errcode::kNoIngots, "元宝不足");
  player.diamond -= row->cost;
  player.purchase[kind].push_back(row->id);
  context.Save(player);
  return Ok();
}

}  // namespace sandbox
