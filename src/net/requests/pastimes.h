/*
 * Describes the requests for bonuses, poems, the idiom chain, lotteries and the test routes. Each
 * struct names its route and method and lists its members in DescribeFields, whose order is the
 * order of the pairs sent. The method decides where they go: a GET puts them in the query, a form
 * POST in the body with "t" and "isWxGame" added. The type of uid varies: as a Text it is left out
 * when unset, as an int it goes out as 0.
 */
#pragma once

#include <cstdint>

#include "net/request_base.h"
#include "net/requests/server_msg.h"

// Welfare, poems, the idiom chain, lotteries and the test routes.
namespace game::Requets {

using Data::ServerMsg;

namespace Const {

// Values for BonusStaff::type, spelled as they go on the wire; the case matters, since they are
// sent unchanged.
struct BonusStaffType {
  static constexpr std::string_view ENERGY = "energy";
  static constexpr std::string_view TIP_CNT = "tipCnt";
  static constexpr std::string_view Diamond = "diamond";
};

}  // namespace Const

// Reports amounts the client has already granted; `type` is a BonusStaffType, "festival_coin" or empty.
struct BonusStaff final : Request<BonusStaff> {
  static constexpr RequestAttribute route{ServerMsg::BONUS_STAFF, HttpMethod::GET};
  Text uid;
  // Null and empty differ: null leaves the pair out, an empty text sends "type=".
  Text type;
  int num = 0;
  bool isVideo = false;

  // With uid "7", type "energy" and num 5 the query starts
  // "uid=7&type=energy&num=5&isVideo=False", then come "ver" and "opTime".
  void DescribeFields(RequestFields& fields) const override {
    REQUEST_FIELDS(fields, uid, type, num, isVideo);
  }
};

// A GET although its name speaks of a reward, so uid travels in the query.
struct FullAdReward final : Request<FullAdReward> {
  static constexpr RequestAttribute route{ServerMsg::FULL_AD_REWARD, HttpMethod::GET};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct PoemStart final : Request<PoemStart> {
  static constexpr RequestAttribute route{ServerMsg::POEM_START, HttpMethod::POST};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

// Unlike PoemStart and PoemFinish this is a GET, so it carries neither "t" nor "isWxGame".
struct PoemCount final : Request<PoemCount> {
  static constexpr RequestAttribute route{ServerMsg::POEM_COUNT, HttpMethod::GET};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

// Duration and score are never set, and go out as 0.
struct PoemFinish final : Request<PoemFinish> {
  static constexpr RequestAttribute route{ServerMsg::POEM_FINISH, HttpMethod::POST};
  Text uid;
  // Not optional, so the pair stays in the form even at 0; a Text left null would drop the key.
  int64_t duration = 0;
  int64_t score = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, duration, score); }
};

// The idiom chain's GET; its start and end are POSTs on routes of their own.
struct IdiomChainSync final : Request<IdiomChainSync> {
  static constexpr RequestAttribute route{ServerMsg::IDIOMCHAIN_SYNC, HttpMethod::GET};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct IdiomChainStart final : Request<IdiomChainStart> {
  static constexpr RequestAttribute route{ServerMsg::IDIOMCHAIN_START, HttpMethod::POST};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct IdiomChainEnd final : Request<IdiomChainEnd> {
  static constexpr RequestAttribute route{ServerMsg::IDIOMCHAIN_END, HttpMethod::POST};
  Text uid;
  // Sent even when untouched, so 0 on the wire may mean slot 0 or a value nobody set.
  int slotID = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, slotID); }
};

struct LotteryCount final : Request<LotteryCount> {
  static constexpr RequestAttribute route{ServerMsg::LOTTERY_COUNT, HttpMethod::GET};
  // An int from here on, through the lottery and online pack requests: a caller holding the uid as
  // text must convert it first, and an unset one goes out as "uid=0".
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct LotteryStart final : Request<LotteryStart> {
  static constexpr RequestAttribute route{ServerMsg::LOTTERY_START, HttpMethod::POST};
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

// Has the same form as LotteryStart; the route alone selects the festival draw.
struct FestivalLottery final : Request<FestivalLottery> {
  static constexpr RequestAttribute route{ServerMsg::FESTIVAL_LOTTERY, HttpMethod::POST};
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct OnlinePackStart final : Request<OnlinePackStart> {
  static constexpr RequestAttribute route{ServerMsg::ONLINEPACK_START, HttpMethod::POST};
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

// All four fields are texts, so each one left null disappears from the query, and no default
// account is filled in here.
struct TestPurchase final : Request<TestPurchase> {
  static constexpr RequestAttribute route{ServerMsg::TEST_PURCHASE, HttpMethod::GET};
  Text uid;
  Text goods;
  Text user;
  Text pwd;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, goods, user, pwd); }
};

struct PatchCheck final : Request<PatchCheck> {
  static constexpr RequestAttribute route{ServerMsg::PATCH_CHECK, HttpMethod::GET};
  Text pf;
  Text channel;
  // Listed last, after the two texts: with just the channel "x" set, the query begins
  // "channel=x&uid=0".
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, pf, channel, uid); }
};
}  // namespace game::Requets
