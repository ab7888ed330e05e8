/*
 * Describes the requests on the cash bag and ad record routes, each with its route, its fields and
 * their wire order. All use SAFE_POST, so the fields travel as a JSON object and an unset Text is
 * written as null instead of being left out. Member names double as JSON keys through
 * REQUEST_FIELDS, so renaming a member changes what is sent.
 */
#pragma once

#include "net/request_base.h"
#include "net/requests/server_msg.h"

// Cash bags and ad records, all scrambled.
namespace game::Requets {

using Data::ServerMsg;

struct GetRedInfo final : Request<GetRedInfo> {
  static constexpr RequestAttribute route{"game/earn/info", HttpMethod::SAFE_POST};
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

// With just uid set to 7, the body holds uid 7, bagKey null, bagType null and openType 0, followed
// by the version under "ver".
struct RedOpen final : Request<RedOpen> {
  static constexpr RequestAttribute route{"game/earn/open_cbag", HttpMethod::SAFE_POST};
  int uid = 0;
  Text bagKey;
  Text bagType;
  int openType = 0;

  void DescribeFields(RequestFields& fields) const override {
    REQUEST_FIELDS(fields, uid, bagKey, bagType, openType);
  }
};

struct RedCashing final : Request<RedCashing> {
  static constexpr RequestAttribute route{"game/earn/come_true", HttpMethod::SAFE_POST};
  int uid = 0;
  // Here gameId and userId are texts and go out as JSON strings, while uid is a number.
  Text gameId;
  Text userId;
  Text channel;
  Text cid;

  void DescribeFields(RequestFields& fields) const override {
    REQUEST_FIELDS(fields, uid, gameId, userId, channel, cid);
  }
};

struct RedOrders final : Request<RedOrders> {
  static constexpr RequestAttribute route{"game/earn/orders", HttpMethod::SAFE_POST};
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct MultiRedInfo final : Request<MultiRedInfo> {
  static constexpr RequestAttribute route{"game/earn/online", HttpMethod::SAFE_POST};
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

// Shares its route with AdCount; the two differ in the body alone, where this one has the keys
// seed and adType even when both are null.
struct AdCountReq final : Request<AdCountReq> {
  static constexpr RequestAttribute route{ServerMsg::AD_RECORD, HttpMethod::SAFE_POST};
  int uid = 0;
  Text seed;
  Text adType;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, seed, adType); }
};

struct AdCount final : Request<AdCount> {
  static constexpr RequestAttribute route{ServerMsg::AD_RECORD, HttpMethod::SAFE_POST};
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};
}  // namespace game::Requets
