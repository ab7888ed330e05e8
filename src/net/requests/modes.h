/*
 * Describes the requests for challenges, ranks, custom levels, the judge and chips. Each struct
 * pairs a route with its members, and DescribeFields fixes their names and order; Base adds "ver"
 * when the request is sent. The rank requests are GETs, with their fields in the query, and the
 * others are form POSTs, which also carry "t" and "isWxGame". Several structs hold the same
 * members and differ by route alone, so the choice of type decides the operation.
 */
#pragma once

#include <cstdint>

#include "net/request_base.h"
#include "net/requests/server_msg.h"

// The challenge, the ranks, the player's own levels, the judge and the chips.
namespace game::Requets {

using Data::ServerMsg;

// Passing its own name to Request is required: the base constructor is private and open just to
// that class, so a copied struct that still names another one cannot be constructed.
struct StartChallenge final : Request<StartChallenge> {
  static constexpr RequestAttribute route{ServerMsg::START_CHALLENGE, HttpMethod::POST};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct FinishChallenge final : Request<FinishChallenge> {
  static constexpr RequestAttribute route{ServerMsg::FINISH_CHALLENGE, HttpMethod::POST};
  Text uid;
  int tid = 0;
  // Always sent, so an unset value arrives as "ft=0" rather than as a missing key.
  int64_t ft = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, tid, ft); }
};

// Carries the same three fields as FinishChallenge, so nothing but the route tells the two apart
// on the wire.
struct RewardChallenge final : Request<RewardChallenge> {
  static constexpr RequestAttribute route{ServerMsg::REWARD_CHALLENGE, HttpMethod::POST};
  Text uid;
  int tid = 0;
  int64_t ft = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, tid, ft); }
};

struct GetChallRank final : Request<GetChallRank> {
  static constexpr RequestAttribute route{ServerMsg::GET_CHALL_RANK, HttpMethod::GET};
  Text uid;
  // A text here, though FinishChallenge has tid as an int: left unset it drops out of the query,
  // where the int would go out as 0.
  Text tid;
  // Starts as "0" rather than null, so "set=0" is sent unless the caller assigns another text or
  // resets it.
  Text set = "0";

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, tid, set); }
};

struct GetFlowerRank final : Request<GetFlowerRank> {
  static constexpr RequestAttribute route{ServerMsg::GET_FLOWER_RANK, HttpMethod::GET};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

// Without a qid the form holds uid and the common pairs alone.
struct GetMyCustomGame final : Request<GetMyCustomGame> {
  static constexpr RequestAttribute route{ServerMsg::GET_MY_CUSTOM_GAME, HttpMethod::POST};
  Text uid;
  Text qid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, qid); }
};

// Built like GetChallRank, but keyed by qid in place of tid.
struct GetQuesRank final : Request<GetQuesRank> {
  static constexpr RequestAttribute route{ServerMsg::GET_QUES_RANK, HttpMethod::GET};
  Text uid;
  Text qid;
  Text set = "0";

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, qid, set); }
};

struct UploadCustomGame final : Request<UploadCustomGame> {
  static constexpr RequestAttribute route{ServerMsg::UPLOAD_CUSTOM_GAME, HttpMethod::POST};
  // The key is "userId" here, not "uid" as in the neighbouring requests; the member name is the
  // wire name, so the two cannot be swapped.
  Text userId;
  Text ques;
  // Goes out as "False" or "True".
  bool isSign = false;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, userId, ques, isSign); }
};

struct JudgeStart final : Request<JudgeStart> {
  static constexpr RequestAttribute route{ServerMsg::JUDGE_START, HttpMethod::POST};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct JudgeEnd final : Request<JudgeEnd> {
  static constexpr RequestAttribute route{ServerMsg::JUDGE_END, HttpMethod::POST};
  Text uid;
  // A text and not a flag, so the caller chooses the spelling; a bool would be written as "True"
  // or "False" and could not be left out.
  Text success;
  Text wrongIds;

  void DescribeFields(RequestFields& fields) const override {
    REQUEST_FIELDS(fields, uid, success, wrongIds);
  }
};

struct GetChipInfo final : Request<GetChipInfo> {
  static constexpr RequestAttribute route{ServerMsg::GET_CHIP_INFO, HttpMethod::POST};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

// Its route constant is GET_CHALL_CHIP, which does not match the struct's name; search for both
// when tracing this request.
struct GetChallInfo final : Request<GetChallInfo> {
  static constexpr RequestAttribute route{ServerMsg::GET_CHALL_CHIP, HttpMethod::POST};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct GetStoryReWard final : Request<GetStoryReWard> {
  static constexpr RequestAttribute route{ServerMsg::GET_STORY_REWARD, HttpMethod::POST};
  Text uid;
  // An int with no null state: forgetting it asks for sid 0.
  int sid = 0;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, sid); }
};

// Has the same single field as the week, combo and poem ranks below; a change to the common shape
// has to be made in each of them.
struct GetWorldRank final : Request<GetWorldRank> {
  static constexpr RequestAttribute route{ServerMsg::GET_WORLD_RANK, HttpMethod::GET};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct GetWeekRank final : Request<GetWeekRank> {
  static constexpr RequestAttribute route{ServerMsg::GET_WEEK_RANK, HttpMethod::GET};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct GetComboRank final : Request<GetComboRank> {
  static constexpr RequestAttribute route{ServerMsg::GET_COMBO_RANK, HttpMethod::GET};
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

struct GetPoemRank final : Request<GetPoemRank> {
  static constexpr RequestAttribute route{ServerMsg::GET_POEM_RANK, HttpMethod::GET};
  // As a query value the uid is escaped with a space as "+", so "a b" goes out as "uid=a+b".
  Text uid;

  void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid); }
};

}  // namespace game::Requets
