/*
 * Ties each path the server knows to its method, its handler and its rule for repeated requests.
 * The table is fixed at compile time, so it needs no set-up before the first lookup and no lock
 * between threads. FindRoute and Routes both hand out views into it, which stay valid for the
 * whole run.
 */
#include "sandbox/routes/route_table.h"

#include <algorithm>
#include <array>

#include "sandbox/routes/handlers.h"

namespace sandbox {
namespace {

using enum Method;

// A row without a fourth value leaves once false, as the SafePost rows all do. Both lottery draws
// set it, since running one again would use up another turn or more lanterns. Get does not mean
// read-only: got-free-reward, full-ad-reward and test_userinfo save the player too. Keep the paths
// distinct, because the lookup stops at the first match and a second row with the same path would
// not be reached. The array takes its size and element type from the rows, so each must spell out
// Route.
constexpr std::array kRoutes = {
    Route{"handshake", Get, Handshake},
    Route{"game/entry/native", Post, AppLogin, true},
    Route{"game/basic/login", Post, BasicLogin},
    Route{"game/sync/user", Post, SyncUser, true},
    Route{"game/entry/wx-bind", Post, ChooseAccount, true},
    Route{"game/player/keyInfo", Post, KeyInfo},
    Route{"game/basic/econfig", Post, OnlineSync},
    Route{"game/test/test_userinfo", Get, TestUserInfo},
    Route{"game/player/unlock_earn", SafePost, UnlockLevel},
    Route{"game/player/pass_earn", SafePost, PassLevel},
    Route{"game/player/role_up_safe", SafePost, UpdateRole},
    Route{"game/player/house_up_safe", SafePost, UpdateHouse},
    Route{"game/player/call_hero_safe", SafePost, MarryWife},
    Route{"game/player/shareEnergy", Post, GetEnergy, true},
    Route{"game/player/useTip", Post, UseTip},
    Route{"game/gift/take", Post, GetGift, true},
    Route{"game/specials/collects", Post, SyncNewYear, true},
    Route{"game/festival/info", Post, FestivalInfo},
    Route{"game/player/add_mod_count", Post, AddModCount},
    Route{"game/player/postRealName", Post, PostRealName, true},
    Route{"game/book/add", Post, RecordIdiom, true},
    Route{"game/book/del", Post, DelIdiom, true},
    Route{"game/book/get", Get, GetIdiom, true},
    Route{"game/book/report", Post, ReportIdiom, true},
    Route{"game/decorate/makeup", Post, DecorateMakeup, true},
    Route{"game/decorate/buy", Post, DecorateBuy, true},
    Route{"game/chall/start", Post, ChallengeStart},
    Route{"game/chall/finish", Post, ChallengeFinish, true},
    Route{"game/chall/getReward", Post, ChallengeReward, true},
    Route{"game/chall/rank", Get, ChallRank},
    Route{"game/rank/flower", Get, FlowerRank},
    Route{"game/question/getQues", Post, GetQuestion},
    Route{"game/question/rank", Get, QuesRank},
    Route{"game/question/upload", Post, UploadQuestion, true},
    Route{"game/typo/start", Post, JudgeStart},
    Route{"game/typo/finish-typo-fix", Post, JudgeEnd},
    Route{"game/chall/chipInfo", Post, GetChipInfo},
    Route{"game/chall/chip", Post, ClaimChallengeChip, true},
    Route{"game/chall/storyReward", Post, StoryReward, true},
    Route{"game/rank/world", Get, WorldRank},
    Route{"game/rank/week", Get, WeekRank},
    Route{"game/rank/daily_combo", Get, ComboRank},
    Route{"game/welfare/got-free-reward", Get, BonusStaff},
    Route{"game/welfare/full-ad-reward", Get, FullAdReward},
    Route{"game/poem/start_game", Post, PoemStart},
    Route{"game/poem/count", Get, PoemCount},
    Route{"game/poem/finish_game", Post, PoemFinish},
    Route{"game/long/count", Get, ChainCount},
    Route{"game/long/start", Post, ChainStart},
    Route{"game/long/end", Post, ChainEnd},
    Route{"game/lottery/count", Get, LotteryCount},
    Route{"game/lottery/start", Post, LotteryStart, true},
    Route{"game/festival/lottery", Post, FestivalLottery, true},
    Route{"game/onlinePack/start", Post, OnlinePackStart, true},
    Route{"game/earn/info", SafePost, CashInfo},
    Route{"game/earn/open_cbag", SafePost, OpenCashBag},
    Route{"game/earn/come_true", SafePost, WithdrawCash},
    Route{"game/earn/orders", SafePost, CashOrders},
    Route{"game/earn/online", SafePost, MultiRedInfo},
    Route{"game/earn/ad_count", SafePost, AdCount},
};

}  // namespace

// Compares the whole path exactly, case included: "game/poem/count" is found, but
// "/game/poem/count" gives null, which the caller must check for. The method plays no part in the
// match, so comparing it with the request is left to the caller.
const Route* FindRoute(std::string_view path) {
  const auto found = std::ranges::find(kRoutes, path, &Route::path);
  return found == kRoutes.end() ? nullptr : &*found;
}

// Borrows the table in its written order; nothing is copied.
std::span<const Route> Routes() { return kRoutes; }

}  // namespace sandbox
