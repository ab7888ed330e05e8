#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

struct Context;

// Login, account and configuration.
nlohmann::json Handshake(const Context& context);
nlohmann::json AppLogin(const Context& context);
nlohmann::json BasicLogin(const Context& context);
nlohmann::json SyncUser(const Context& context);
nlohmann::json KeyInfo(const Context& context);
nlohmann::json OnlineSync(const Context& context);
nlohmann::json ChooseAccount(const Context& context);

// The developer's reset of a player's day counters.
nlohmann::json TestUserInfo(const Context& context);

// Levels, energy, hints and one-off rewards.
nlohmann::json UnlockLevel(const Context& context);
nlohmann::json PassLevel(const Context& context);
nlohmann::json UseTip(const Context& context);
nlohmann::json GetEnergy(const Context& context);
nlohmann::json PostRealName(const Context& context);
nlohmann::json AddModCount(const Context& context);
nlohmann::json AdCount(const Context& context);

// Rewards that the client granted and reports.
nlohmann::json BonusStaff(const Context& context);
nlohmann::json FullAdReward(const Context& context);

// Ranks and weddings.
nlohmann::json UpdateRole(const Context& context);
nlohmann::json UpdateHouse(const Context& context);
nlohmann::json MarryWife(const Context& context);

// The home screen's leaderboards.
nlohmann::json WorldRank(const Context& context);
nlohmann::json WeekRank(const Context& context);
nlohmann::json ComboRank(const Context& context);

// The word book.
nlohmann::json RecordIdiom(const Context& context);
nlohmann::json DelIdiom(const Context& context);
nlohmann::json GetIdiom(const Context& context);
nlohmann::json ReportIdiom(const Context& context);

// Dress-up.
nlohmann::json DecorateMakeup(const Context& context);
nlohmann::json DecorateBuy(const Context& context);

// Gifts and events.
nlohmann::json GetGift(const Context& context);
nlohmann::json SyncNewYear(const Context& context);
nlohmann::json FestivalInfo(const Context& context);

// The daily lottery and the festival's draw.
nlohmann::json LotteryCount(const Context& context);
nlohmann::json LotteryStart(const Context& context);
nlohmann::json FestivalLottery(const Context& context);

// Story chips.
nlohmann::json GetChipInfo(const Context& context);
nlohmann::json ClaimChallengeChip(const Context& context);
nlohmann::json StoryReward(const Context& context);

// The daily challenge.
nlohmann::json ChallengeStart(const Context& context);
nlohmann::json ChallengeFinish(const Context& context);
nlohmann::json ChallengeReward(const Context& context);

// The challenge's rankings.
nlohmann::json FlowerRank(const Context& context);
nlohmann::json ChallRank(const Context& context);
nlohmann::json QuesRank(const Context& context);

// The players' own levels.
nlohmann::json UploadQuestion(const Context& context);
nlohmann::json GetQuestion(const Context& context);

// The judge quiz.
nlohmann::json JudgeStart(const Context& context);
nlohmann::json JudgeEnd(const Context& context);

// The idiom chain.
nlohmann::json ChainCount(const Context& context);
nlohmann::json ChainStart(const Context& context);
nlohmann::json ChainEnd(const Context& context);

// The poem duel.
nlohmann::json PoemCount(const Context& context);
nlohmann::json PoemStart(const Context& context);
nlohmann::json PoemFinish(const Context& context);
// Cash bags and withdrawals.
nlohmann::json CashInfo(const Context& context);
nlohmann::json OpenCashBag(const Context& context);
nlohmann::json WithdrawCash(const Context& context);
nlohmann::json CashOrders(const Context& context);

// Time online: the diamond pack and the cash bags.
nlohmann::json OnlinePackStart(const Context& context);
nlohmann::json MultiRedInfo(const Context& context);

}  // namespace sandbox
