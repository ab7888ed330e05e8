/*
 * Describes the requests for levels, upgrades, gifts and festivals, and for adding, deleting,
 * fetching and reporting idioms. Each struct passes itself to Request as the template argument,
 * which lets the base reach its static route, a path with an HTTP method. The caller fills the
 * public fields, and DescribeFields then hands them to the base by reference to a RequestFields.
 * No checks are made here: a field nobody sets stays 0 or an empty text.
 */
#pragma once

#include "net/request_base.h"
#include "net/requests/server_msg.h"

// Player progress and the word book.
namespace game::Requets {

using Data::ServerMsg;

namespace Data {

// The start of a level; the reply's `secret` goes back with the level's pass.
struct RedUnlockLevel final : Request<RedUnlockLevel> {
  // ServerMsg has no constant for this path, so a change of the route has to be made in this line.
  // The request pairs with PassLevel: level 12 is opened here with lvl 12 and passed there with
  // lvl 12 and the secret from this reply.
  static constexpr RequestAttribute route{"game/player/unlock_earn", HttpMethod::SAFE_POST};
  int uid = 0, lvl = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, lvl); }
};

}  // namespace Data

// Can be completed only after RedUnlockLevel has been answered, since secret would otherwise stay
// empty.
struct PassLevel final : Request<PassLevel> {
  static constexpr RequestAttribute route{ServerMsg::PASS_LEVEL, HttpMethod::SAFE_POST};
  int uid = 0, lvl = 0;
  Text secret;
  int combo = 0, diamond = 0, festivalCoin = 0;

  void DescribeFields(RequestFields& fields) const override {
    // A member missing from this list still compiles but is not described to the base, so a new
    // field has to be added both above and here.
    REQUEST_FIELDS(fields, uid, lvl, secret, combo, diamond, festivalCoin);
  }
};

// Takes another route than RedUnlockLevel: unlock instead of unlock_earn, and POST instead of
// SAFE_POST. uid is a Text here and an int there, so code that moves from one to the other has to
// convert it.
struct UnlockLevel final : Request<UnlockLevel> {
  static constexpr RequestAttribute route{ServerMsg::UNLOCK_LEVEL, HttpMethod::POST};
  Text uid;
  int lvl = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, lvl); }
};

// Names only the player. There is no field for a target level or a price, so a caller cannot
// choose either through this request.
struct UpdateRole final : Request<UpdateRole> {
  static constexpr RequestAttribute route{ServerMsg::UPDATE_ROLE, HttpMethod::SAFE_POST};
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct UpdateHouse final : Request<UpdateHouse> {
  static constexpr RequestAttribute route{ServerMsg::UPDATE_HOUSE, HttpMethod::SAFE_POST};
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct MarryWife final : Request<MarryWife> {
  static constexpr RequestAttribute route{ServerMsg::MARRY_WIFE, HttpMethod::SAFE_POST};
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

// The field method is part of the request's data and separate from the HTTP method, which stands
// in route.
struct GetEnergy final : Request<GetEnergy> {
  static constexpr RequestAttribute route{ServerMsg::SHARE_ENERGY, HttpMethod::POST};
  Text uid, method;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, method); }
};

struct UseTip final : Request<UseTip> {
  static constexpr RequestAttribute route{ServerMsg::USE_TIP, HttpMethod::POST};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

// Sent as a POST despite the Get in its name; GetIdiom is the one request here that uses GET.
struct GetGift final : Request<GetGift> {
  static constexpr RequestAttribute route{ServerMsg::GET_GIFT, HttpMethod::POST};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct SyncNewYear final : Request<SyncNewYear> {
  static constexpr RequestAttribute route{ServerMsg::SYNC_NEWYEAR, HttpMethod::POST};
  int uid = 0, nian = 0, fireworks = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, nian, fireworks); }
};

struct FestivalInfo final : Request<FestivalInfo> {
  static constexpr RequestAttribute route{ServerMsg::FESTIVAL_INFO, HttpMethod::POST};
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct AddModCount final : Request<AddModCount> {
  static constexpr RequestAttribute route{ServerMsg::ADD_MOD_COUNT, HttpMethod::POST};
  int uid = 0, gameMod = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, gameMod); }
};

// Carries the uid alone; no name is among its fields.
struct PostRealName final : Request<PostRealName> {
  static constexpr RequestAttribute route{ServerMsg::POST_REALNAME, HttpMethod::POST};
  int uid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct RecordIdiom final : Request<RecordIdiom> {
  static constexpr RequestAttribute route{ServerMsg::RECORD_IDIOM, HttpMethod::POST};
  Text uid, str;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, str); }
};

struct DelIdiom final : Request<DelIdiom> {
  static constexpr RequestAttribute route{ServerMsg::DEL_IDIOM, HttpMethod::POST};
  Text uid, str;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, str); }
};

// Fetches the book and delivers waiting changes in the same call. With two entries to add and none
// to remove, add is "a,b" and del is empty. An entry that itself held a comma could not be told
// from two entries.
struct GetIdiom final : Request<GetIdiom> {
  static constexpr RequestAttribute route{ServerMsg::GET_IDIOM, HttpMethod::GET};
  // Pending additions and removals, each joined by ",".
  Text uid, add, del;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, add, del); }
};

struct Report final : Request<Report> {
  static constexpr RequestAttribute route{ServerMsg::REPORT, HttpMethod::POST};
  Text uid, str;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, str); }
};

struct DecorateMakeup final : Request<DecorateMakeup> {
  static constexpr RequestAttribute route{ServerMsg::DECORATE_MAKEUP, HttpMethod::POST};
  int uid = 0;
  // A JSON object of dress type to item id; empty to read only.
  Text content;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, content); }
};

// Takes one dtype and one did as separate fields, where DecorateMakeup puts its pairs into a
// single JSON text.
struct DecorateBuy final : Request<DecorateBuy> {
  static constexpr RequestAttribute route{ServerMsg::DECORATE_BUY, HttpMethod::POST};
  int uid = 0;
  Text dtype;
  int did = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, dtype, did); }
};

}  // namespace game::Requets
