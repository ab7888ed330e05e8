/*
 * Describes the login, account and configuration requests as plain structs: a caller
 * default-constructs one, assigns its members and calls Send from Base. The route is found through
 * the Request template, and DescribeFields lists the members under their own names, so a renamed
 * or reordered member changes the wire data. In these form and query requests an unset Text yields
 * no pair, while numbers and flags are sent even at their defaults.
 */
#pragma once

#include <cstdint>

#include "net/request_base.h"
#include "net/requests/server_msg.h"

// Login, account and configuration.
namespace game::Requets {

using Data::ServerMsg;

// Filled from the companion's login record by name.
struct AppLogin final : Request<AppLogin> {
  static constexpr RequestAttribute route{ServerMsg::APP_LOGIN, HttpMethod::POST};
  // All texts, including timestamp and authed, so the values go out in the spelling they were
  // given and a missing one is left out.
  Text userId, idfa, platform, channel, imei, gameId, userName, userImg, userSex, province, city, shareCode,
      authed, loginPlatform, timestamp, sign, deviceID;
  // A plain int, so "abType=0" is sent when nobody sets it.
  int abType = 0;
  Text distinctID;

  void DescribeFields(RequestFields& fields) const override {
    REQUEST_FIELDS(fields, userId, idfa, platform, channel, imei, gameId, userName, userImg, userSex,
                   province, city, shareCode, authed, loginPlatform, timestamp, sign, deviceID, abType,
                   distinctID);
  }
};

struct BasicLogin final : Request<BasicLogin> {
  static constexpr RequestAttribute route{ServerMsg::GAME_LOGIN, HttpMethod::POST};
  Text userId;
  // Goes out as "first=False" by default; the flag is written as a word, not as 0 or 1.
  bool first = false;
  Text gld;
  int64_t st = 0;
  Text pf, scene, platform, channel, idfa;
  int abType = 0;
  Text distinctID;
  bool isRealName = false;

  void DescribeFields(RequestFields& fields) const override {
    REQUEST_FIELDS(fields, userId, first, gld, st, pf, scene, platform, channel, idfa, abType, distinctID,
                   isRealName);
  }
};

// A snapshot of the player's progress. The counters have no null state: one that the caller
// forgets is reported as 0, not skipped.
struct SyncUser final : Request<SyncUser> {
  static constexpr RequestAttribute route{ServerMsg::SYNC_USER, HttpMethod::POST};
  Text userId;
  int level = 0, round = 0, roleLevel = 0, houseLevel = 0;
  // Owned wife ids joined by ","; null when there is no list.
  Text wives;
  int energy = 0;
  // Kept at 64 bits, as is typoLastAt, while the counters around them are int; Field accepts both
  // and stores them as int64_t.
  int64_t lastUEnergyT = 0;
  int nextWifeId = 0, marryCnt = 0, serverTipCnt = 0, usedServerTipCnt = 0, remainCount = 0;
  int64_t typoLastAt = 0;
  int localPassedCount = 0, diamond = 0, festivalCoin = 0, fortuneGodLevel = 0;

  void DescribeFields(RequestFields& fields) const override {
    REQUEST_FIELDS(fields, userId, level, round, roleLevel, houseLevel, wives, energy, lastUEnergyT,
                   nextWifeId, marryCnt, serverTipCnt, usedServerTipCnt, remainCount, typoLastAt,
                   localPassedCount, diamond, festivalCoin, fortuneGodLevel);
  }
};

// Three optional texts: with uniqueId1 alone set, neither of the other two keys appears in the
// form.
struct ChooseAccount final : Request<ChooseAccount> {
  static constexpr RequestAttribute route{ServerMsg::CHOOSE_ACCOUNT, HttpMethod::POST};
  Text uniqueId1, uniqueId2, userInfo;

  void DescribeFields(RequestFields& fields) const override {
    REQUEST_FIELDS(fields, uniqueId1, uniqueId2, userInfo);
  }
};

struct KeyInfo final : Request<KeyInfo> {
  static constexpr RequestAttribute route{ServerMsg::KEY_INFO, HttpMethod::POST};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

// Declares a `ver` of its own; both carry the client version, and one "ver" pair goes out.
struct OnlineSync final : Request<OnlineSync> {
  static constexpr RequestAttribute route{ServerMsg::SYNC_ONLINE, HttpMethod::POST};
  Text uid;
  // Base is constructed first, so its version is there to copy. Changing this copy later has no
  // effect on the wire, because Base::Fields sets "ver" again from its own member.
  std::string ver = Base::ver;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, ver); }
};

// The handshake.
struct Ping final : Request<Ping> {
  // Sent by NetworkManager. The query is not empty despite the missing fields: "ver" comes from
  // Base::Fields and "opTime" from BuildForm.
  static constexpr RequestAttribute route{ServerMsg::PING, HttpMethod::GET};

  void DescribeFields(RequestFields&) const override {}
};

// The bounds are sent as they stand, 0 included; nothing here checks that start is not above end.
struct FirstRange final : Request<FirstRange> {
  static constexpr RequestAttribute route{ServerMsg::FIRST_RANGE, HttpMethod::POST};
  int playerId = 0, start = 0, end = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, playerId, start, end); }
};

// Resets the test account; `user` and `pwd` come from the settings.
struct TestUserInfo final : Request<TestUserInfo> {
  static constexpr RequestAttribute route{"game/test/test_userinfo", HttpMethod::GET};
  Text uid, user, pwd;
  // Each flag goes out as "True" unless the caller clears it, and then as "False"; the pair itself
  // is present either way.
  bool reset_long = true, reset_judge = true, reset_poem = true, reset_lottery = true, reset_challenge = true,
       reset_special = true;

  void DescribeFields(RequestFields& fields) const override {
    REQUEST_FIELDS(fields, uid, user, pwd, reset_long, reset_judge, reset_poem, reset_lottery,
                   reset_challenge, reset_special);
  }
};

}  // namespace game::Requets
