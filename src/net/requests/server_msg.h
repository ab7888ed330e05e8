/*
 * Keeps the server's paths as compile-time constants in one struct, which needs no instance
 * because its members are static. A request struct places a path in its route beside the HTTP
 * method, so the method is not recorded here. The views point at string literals, which live as
 * long as the program. Static constexpr members are implicitly inline since C++17, so many sources
 * can include the header without clashing definitions.
 */
#pragma once

#include <string_view>

namespace game::Requets::Data {

// The server's routes, relative to its root.
struct ServerMsg {
  // No path begins with a slash, so whoever joins one to the root has to make sure that a
  // separator stands between them.
  static constexpr std::string_view APP_LOGIN = "game/entry/native";
  static constexpr std::string_view GAME_LOGIN = "game/basic/login";
  static constexpr std::string_view SYNC_USER = "game/sync/user";
  static constexpr std::string_view CHOOSE_ACCOUNT = "game/entry/wx-bind";
  static constexpr std::string_view KEY_INFO = "game/player/keyInfo";
  // Constant and path use different words here, as they do for MARRY_WIFE and SYNC_NEWYEAR, so
  // look for the path's text when matching a request to its constant.
  static constexpr std::string_view SYNC_ONLINE = "game/basic/econfig";
  // The only path without the game/ prefix, so code that handles these constants cannot assume it.
  static constexpr std::string_view PING = "handshake";
  static constexpr std::string_view FIRST_RANGE = "game/first/range";
  static constexpr std::string_view RE_LOGIN = "game/player/reenter";
  static constexpr std::string_view LOG_OUT = "game/player/logout";

  // The path that opens such a level, game/player/unlock_earn, stands in RedUnlockLevel itself;
  // UNLOCK_LEVEL below is a different path.
  static constexpr std::string_view PASS_LEVEL = "game/player/pass_earn";
  static constexpr std::string_view UNLOCK_LEVEL = "game/player/unlock";
  // The three paths ending in _safe are sent with SAFE_POST, but so is PASS_LEVEL, which lacks the
  // ending. The method therefore has to be read from the request's route and not from the path.
  static constexpr std::string_view UPDATE_ROLE = "game/player/role_up_safe";
  static constexpr std::string_view UPDATE_HOUSE = "game/player/house_up_safe";
  static constexpr std::string_view MARRY_WIFE = "game/player/call_hero_safe";
  static constexpr std::string_view SHARE_ENERGY = "game/player/shareEnergy";
  static constexpr std::string_view USE_TIP = "game/player/useTip";
  static constexpr std::string_view GET_GIFT = "game/gift/take";
  static constexpr std::string_view SYNC_NEWYEAR = "game/specials/collects";
  static constexpr std::string_view FESTIVAL_INFO = "game/festival/info";
  static constexpr std::string_view ADD_MOD_COUNT = "game/player/add_mod_count";
  static constexpr std::string_view POST_REALNAME = "game/player/postRealName";
  static constexpr std::string_view RECORD_IDIOM = "game/book/add";
  static constexpr std::string_view DEL_IDIOM = "game/book/del";
  static constexpr std::string_view GET_IDIOM = "game/book/get";
  static constexpr std::string_view REPORT = "game/book/report";
  static constexpr std::string_view DECORATE_MAKEUP = "game/decorate/makeup";
  static constexpr std::string_view DECORATE_BUY = "game/decorate/buy";

  static constexpr std::string_view START_CHALLENGE = "game/chall/start";
  static constexpr std::string_view FINISH_CHALLENGE = "game/chall/finish";
  static constexpr std::string_view REWARD_CHALLENGE = "game/chall/getReward";
  static constexpr std::string_view GET_CHALL_RANK = "game/chall/rank";
  static constexpr std::string_view GET_FLOWER_RANK = "game/rank/flower";
  static constexpr std::string_view GET_MY_CUSTOM_GAME = "game/question/getQues";
  static constexpr std::string_view GET_QUES_RANK = "game/question/rank";
  static constexpr std::string_view UPLOAD_CUSTOM_GAME = "game/question/upload";
  static constexpr std::string_view JUDGE_START = "game/typo/start";
  // Spelling styles are mixed: hyphens here, an underscore in start_game, camel case in getReward.
  // The compiler cannot check the text, so a changed letter shows only when the request is made.
  static constexpr std::string_view JUDGE_END = "game/typo/finish-typo-fix";
  // This path and the next differ only in their last word, chipInfo against chip, so swapping the
  // two constants would compile unnoticed.
  static constexpr std::string_view GET_CHIP_INFO = "game/chall/chipInfo";
  static constexpr std::string_view GET_CHALL_CHIP = "game/chall/chip";
  static constexpr std::string_view GET_STORY_REWARD = "game/chall/storyReward";
  static constexpr std::string_view GET_WORLD_RANK = "game/rank/world";
  static constexpr std::string_view GET_WEEK_RANK = "game/rank/week";
  static constexpr std::string_view GET_COMBO_RANK = "game/rank/daily_combo";
  static constexpr std::string_view GET_POEM_RANK = "game/rank/poem";
  static constexpr std::string_view BONUS_STAFF = "game/welfare/got-free-reward";
  static constexpr std::string_view FULL_AD_REWARD = "game/welfare/full-ad-reward";
  static constexpr std::string_view POEM_START = "game/poem/start_game";
  static constexpr std::string_view POEM_COUNT = "game/poem/count";
  static constexpr std::string_view POEM_FINISH = "game/poem/finish_game";
  static constexpr std::string_view IDIOMCHAIN_SYNC = "game/long/count";
  static constexpr std::string_view IDIOMCHAIN_START = "game/long/start";
  static constexpr std::string_view IDIOMCHAIN_END = "game/long/end";
  static constexpr std::string_view LOTTERY_COUNT = "game/lottery/count";
  static constexpr std::string_view LOTTERY_START = "game/lottery/start";
  // Lies under game/festival with FESTIVAL_INFO, not under game/lottery with the two constants
  // above.
  static constexpr std::string_view FESTIVAL_LOTTERY = "game/festival/lottery";
  static constexpr std::string_view ONLINEPACK_START = "game/onlinePack/start";
  static constexpr std::string_view TEST_PURCHASE = "game/test/test_goods";
  static constexpr std::string_view PATCH_CHECK = "game/patch/check";

  static constexpr std::string_view AD_RECORD = "game/earn/ad_count";
};

}  // namespace game::Requets::Data
