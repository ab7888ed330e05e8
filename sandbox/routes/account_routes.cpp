#include <nlohmann/json.hpp>

#include <algorithm>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/econf.h"
#include "sandbox/rules/judge.h"
#include "sandbox/rules/progress_push.h"
#include "sandbox/rules/random.h"
#include "sandbox/rules/release_offer.h"
#include "sandbox/rules/tables.h"
#include "sandbox/rules/unread_pay.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

int Counter(const Fields& fields, std::string_view name, int most = std::numeric_limits<int>::max()) {
  const int value = fields.Int(name);
  if (value < 0 || value > most) throw Malformed(fmt::format("the field {} is out of range", name));
  return value;
}

std::vector<int> WifeList(const Context& context) {
  std::vector<int> wives;
  for (const int wife : context.fields.IntList("wives")) {
    if (!context.tables.Wife(wife) || std::ranges::count(wives, wife))
      throw Malformed("the wives name one who is not in the table, or one twice");
    wives.push_back(wife);
  }
  return wives;
}

ProgressPush ReadPush(const Context& context) {
  const Fields& f = context.fields;
  ProgressPush push{
      .level = std::max(1, Counter(f, "level", kTopLevel + 1)),
      .round = Counter(f, "round", 1),
      .roleLvl = std::max(1, Counter(f, "roleLevel", context.tables.MaxHero())),
      .houseLvl = std::max(1, Counter(f, "houseLevel", context.tables.MaxHouse())),
      .wives = WifeList(context),
      .energy = Counter(f, "energy"),
      .lastUEnergyT = f.Long("lastUEnergyT"),
      .nextWife = f.Int("nextWifeId"),
      .marryCnt = Counter(f, "marryCnt"),
      .tipCnt = Counter(f, "serverTipCnt"),
      .diamond = Counter(f, "diamond"),
      .festivalCoin = Counter(f, "festivalCoin"),
      .fortuneGodLevel = Counter(f, "fortuneGodLevel"),
      .judge = {Counter(f, "remainCount"), f.Long("typoLastAt"), Counter(f, "localPassedCount")}};
  Counter(f, "usedServerTipCnt");
  if (push.nextWife > 0 && !context.tables.Wife(push.nextWife))
    throw Malformed("a next wife who is not in the table");
  return push;
}

// With the release that the server offers, if it holds a code patch: the game updates to it after the login.
json ServedConf(const Context& context) {
  json conf = Econf(context.event, context.origin, context.tables.shop(), context.onlinePackCooldown,
                    context.diamondLevelStart, context.autoLevelStart);
  if (context.releaseRoot.empty()) return conf;
  if (auto offer = ReleaseOffer(context.releaseFolder, context.releaseRoot))
    conf["assets"] = std::move(*offer);
  return conf;
}

json WechatUser(const Context& context) {
  json user = json::parse(context.fields.Text("userInfo"), nullptr, /*allow_exceptions=*/false);
  if (user.is_object()) return user;
  throw Malformed("a WeChat user that is not a JSON object");
}

std::string TextMember(const json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

json Handshake(const Context& context) {
  json reply = Ok();
  reply["time"] = context.now;
  return reply;
}

json AppLogin(const Context& context) {
  Player player;
  const bool isNew = context.Account(context.fields.Text("userId"), player);
  if (isNew) {
    if (const auto name = context.fields.OptionalText("userName"); name && !name->empty())
      player.name = *name;
    player.headImg = context.fields.OptionalText("userImg").value_or("");
    context.Save(player);
  }
  json reply = Ok();
  reply["isNew"] = isNew;
  return reply;
}

json BasicLogin(const Context& context) {
  Player player;
  context.Account(context.fields.Text("userId"), player);
  if (context.fields.Has("isRealName")) player.isRealName = context.fields.Bool("isRealName");
  player.loginAt = context.now;
  json judge = JudgeLoginRecord(player, context.now);
  UserRecordRead(player);
  context.Save(player);
  json record = UserRecord(player);
  record["activityData"] = {{"typo", std::move(judge)}};
  record["eConf"] = ServedConf(context);
  return Ok(std::move(record));
}

json SyncUser(const Context& context) {
  const ProgressPush push = ReadPush(context);
  Player player;
  context.Account(context.fields.Text("userId"), player);
  MergePush(player, push, context.tables, context.now);
  context.Save(player);
  return Ok();
}

json KeyInfo(const Context& context) {
  Player player = context.PlayerByUid();
  UserRecordRead(player);
  context.Save(player);
  return Ok(UserRecord(player));
}

json OnlineSync(const Context& context) {
  context.fields.Long("uid");
  return Ok({{"eConf", ServedConf(context)}});
}

json ChooseAccount(const Context& context) {
  const json user = WechatUser(context);
  context.PlayerByAccount("uniqueId1");
  Player kept = context.PlayerByAccount("uniqueId2");
  kept.isAuth = true;
  if (const std::string name = TextMember(user, "userName"); !name.empty()) kept.name = name;
  if (const std::string image = TextMember(user, "userImg"); !image.empty()) kept.headImg = image;
  context.Save(kept);
  return Ok();
}

}  // namespace sandbox
