/*
 * Converts structs to JSON text and back through one DescribeJson method per type, which lists the
 * members for both directions. Reading lays a document over an existing object, so the tests check
 * what is replaced, merged or left alone, and what remains after an error. Further tests cover
 * limits of depth and range, and the file helpers, which log and return false where the functions
 * below them throw.
 */
#include "framework/json/json_extensions.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <map>
#include <set>

#include "framework/json/json_data.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace JsonExtensions;

enum class Kind { Energy = 1, Hint = 2 };

struct Item {
  Kind kind = Kind::Energy;
  int count = 1;

  void DescribeJson(JsonFields& json) {
    // The JSON name differs from the member's here, so it is spelled out; JSON_FIELDS takes the
    // name from the member.
    json.Field("gtype", kind);
    JSON_FIELDS(json, count);
  }
};

struct Player {
  std::optional<std::string> name;
  int level = 1;
  int energy = 10;
  int64_t loginAt = 0;
  bool isAuth = false;
  float rate = 0.3f;
  std::vector<int> wives{4};
  std::map<std::string, std::vector<int>> newDress{{"Adorn", {1}}, {"Hat", {2}}};
  std::map<int, Item> prizes;
  Item gift;
  std::optional<Item> bonus;
  // Left out of DescribeJson, so it is neither written nor read, even when the document has a
  // member of that name.
  int finishScore = 0;
  int logins = 0;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, name);
    // Only these two accept a number given as text, such as "12"; for loginAt the same text is an
    // error.
    JSON_FIELDS(json, level, energy).AcceptNumericText();
    // The callback runs only when the document contains loginAt, which lets logins count such
    // reads.
    JSON_FIELDS(json, loginAt).OnRead([this] { ++logins; });
    JSON_FIELDS(json, isAuth, rate, wives, newDress, prizes, gift, bonus);
  }
};

TEST(JsonExtensionsTest, WritesTheListedMembersInOrderAndReadsThemBack) {
  EXPECT_EQ(ToText(Player{}),
            R"({"name":null,"level":1,"energy":10,"loginAt":0,"isAuth":false,"rate":0.3,"wives":[4],)"
            R"("newDress":{"Adorn":[1],"Hat":[2]},"prizes":{},"gift":{"gtype":1,"count":1},"bonus":null})");

  // Picks values that are easily lost: the largest int64_t, a negative map key that has to become
  // text, and an empty list that must win over the default of one wife.
  const Player player{.name = "小秀才",
                      .loginAt = INT64_MAX,
                      .wives = {},
                      .prizes = {{-7, {Kind::Hint, 3}}},
                      .bonus = Item{}};
  EXPECT_EQ(ToJson(FromText<Player>(ToText(player))), ToJson(player));
  EXPECT_EQ(ToText(FromText<std::set<std::string>>(R"(["b","a","b"])")), R"(["a","b"])");
}

TEST(JsonExtensionsTest, PopulatingLaysOnlyWhatIsPresentOverTheTarget) {
  Player player{
      .prizes = {{1, {Kind::Hint, 5}}, {2, {}}}, .gift = {Kind::Hint, 5}, .bonus = Item{Kind::Hint, 5}};
  // Lists are replaced, maps are merged by key and structs are filled in place. So newDress keeps
  // Adorn while Hat gets a new list. A map entry that is present starts from a fresh Item, which
  // is why prize 1 loses its Hint, while gift and bonus keep theirs.
  Populate(
      Json::parse(R"({"level":"12","wives":[7,8],"newDress":{"Hat":[9],"Fan":[]},"prizes":{"1":{"count":2}},
                           "gift":{"count":2.0},"bonus":{"count":2},"finishScore":50,"unknown":[{}],"loginAt":9})"),
      player);
  EXPECT_EQ(player.level, 12);
  EXPECT_EQ(player.energy, 10);
  EXPECT_EQ(player.finishScore, 0);
  EXPECT_EQ(player.logins, 1);
  EXPECT_EQ(ToText(player.wives), "[7,8]");
  EXPECT_EQ(ToText(player.newDress), R"({"Adorn":[1],"Fan":[],"Hat":[9]})");
  EXPECT_EQ(ToText(player.prizes), R"({"1":{"gtype":1,"count":2},"2":{"gtype":1,"count":1}})");
  EXPECT_EQ(ToText(player.gift), R"({"gtype":2,"count":2})");
  EXPECT_EQ(ToText(player.bonus), R"({"gtype":2,"count":2})");

  // Null empties containers and optionals, but a plain struct has no empty state and stays as it
  // was.
  Populate(Json::parse(R"({"wives":null,"newDress":null,"gift":null,"bonus":null})"), player);
  EXPECT_TRUE(player.wives.empty() && player.newDress.empty() && !player.bonus);
  EXPECT_EQ(player.gift.count, 2);
  EXPECT_EQ(player.logins, 1);
}

TEST(JsonExtensionsTest, ASharedRecordIsFilledForAllItsHolders) {
  const auto table = FromText<std::shared_ptr<Item>>(R"({"gtype":2})");
  std::shared_ptr<Item> tuned = table;
  // Fills the record the pointer refers to and does not allocate another, so table sees the new
  // count too.
  Populate(Json{{"count", 9}}, tuned);
  EXPECT_EQ(ToText(table), R"({"gtype":2,"count":9})");
}

TEST(JsonExtensionsTest, ABadMemberIsNamedAndStopsTheRest) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("level":"12a")", "level: the text is no whole number"},
      {R"("level":"2147483648")", "level: the number is out of range"},
      {R"("level":1.5)", "level: expected a whole number"},
      {R"("level":null)", "level: expected a number, found null"},
      {R"("loginAt":"12")", "loginAt: expected a number, found string"},
      {R"("loginAt":9223372036854775808)", "loginAt: the number is out of range"},
      {R"("loginAt":-1e30)", "loginAt: the number is out of range"},
      {R"("rate":1e60)", "rate: the number is out of range"},
      {R"("isAuth":1)", "isAuth: expected true or false, found number"},
      {R"("name":[])", "name: expected a text, found array"},
      {R"("wives":{})", "wives: expected an array, found object"},
      {R"("wives":[1,true])", "wives.1: expected a number, found boolean"},
      {R"("prizes":{"one":{}})", "prizes.one: the text is no whole number"},
      {R"("prizes":{"1":{"count":[]}})", "prizes.1.count: expected a number, found array"},
      {R"("bonus":3)", "bonus: expected an object, found number"},
  };
  for (const auto& [member, message] : cases) {
    Player player;
    // Members are read in the order of the document, not in that of DescribeJson: gift comes
    // before the bad member and sticks, while energy comes after it and is never reached.
    const Json json = Json::parse(R"({"gift":{"count":2},)" + member + R"(,"energy":3})");
    EXPECT_THAT([&] { Populate(json, player); }, testing::ThrowsMessage<JsonError>(message));
    // The bad member itself keeps its old value. An array that fails at its second element, for
    // instance, leaves wives at its default.
    EXPECT_EQ(ToText(player), ToText(Player{.gift = {.count = 2}})) << member;
  }
}

TEST(JsonExtensionsTest, NestingIsBoundedBeforeItCanExhaustTheStack) {
  const auto nested = [](size_t depth) {
    // The outer object is one level and the brackets add depth - 1. The quoted text holds an
    // escaped quote, closing brackets and a backslash, which would upset a depth count that did
    // not follow strings and their escapes.
    return R"({"quote":"\"]]\\","deep":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') +
           R"(,"level":3})";
  };
  EXPECT_EQ(FromText<Player>(nested(64)).level, 3);
  // A parser that recursed once per level could run out of stack here, so the limit has to act
  // before the descent.
  EXPECT_THROW(Parse(nested(200'000)), JsonError);
  EXPECT_THROW(Parse(nested(65)), JsonError);
  EXPECT_EQ(FromText<std::string>(R"("\")" + std::string(99, '[') + '"').size(), 100u)
      << "a text nests nothing";
}

TEST(JsonExtensionsTest, WhateverIsWrittenCanBeReadBack) {
  // Four bytes hold the first character, which takes three, and one byte of the second. That stray
  // byte is written as U+FFFD, so the text stays valid UTF-8.
  const std::string cutShort = std::string("秀才").substr(0, 4);
  EXPECT_EQ(FromText<Player>(ToText(Player{.name = cutShort})).name, "秀\uFFFD");
  EXPECT_EQ(FromText<float>(ToText(-FLT_MAX)), -FLT_MAX);
  // JSON has no form for NaN or infinity, and UINT64_MAX lies beyond int64_t. Each is refused when
  // written, not discovered when read.
  EXPECT_THROW(ToText(Player{.rate = NAN}), JsonError);
  EXPECT_THROW(ToText(HUGE_VAL), JsonError);
  EXPECT_THROW(ToText(UINT64_MAX), JsonError);
}

using JsonData = test::EngineTest;

TEST_F(JsonData, FilesRoundTripAndFailuresAreLoggedNotThrown) {
  const std::filesystem::path file = engine().dataFolder() / "new/item.json";
  Item item;
  EXPECT_FALSE(JsonDataReader::ReadFromFile(item, file));
  EXPECT_FALSE(JsonDataReader::ReadFromFile(item, ""));
  EXPECT_FALSE(Logged("")) << "an absent file is no error";

  // The folder "new" does not exist yet; writing creates it.
  ASSERT_TRUE(JsonDataWriter::WriteToFile(Item{.count = 7}, file));
  ASSERT_TRUE(JsonDataReader::ReadFromFile(item, file));
  // Here count is valid and comes first, yet item keeps its 7: unlike Populate, the reader leaves
  // its target untouched when any member fails.
  EXPECT_FALSE(JsonDataReader::ReadFromString(item, R"({"count":1,"gtype":"x"})"));
  EXPECT_FALSE(JsonDataReader::ReadFromString(item, "{"));
  EXPECT_EQ(item.count, 7);
  EXPECT_TRUE(Logged("gtype: expected a number"));

  std::string text = "old";
  EXPECT_FALSE(JsonDataWriter::WriteToString(NAN, text));
  // A failed write clears the output, so the old text cannot pass for a result.
  EXPECT_EQ(text, "");
  EXPECT_FALSE(JsonDataWriter::WriteToFile(item, file / "below_a_file.json"));
}

}  // namespace
}  // namespace game
