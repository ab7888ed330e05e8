#pragma once

namespace game {

// Why a rewarded video is watched. Sent to the server as adType and to analytics as kind, exactly so.
struct VideoType {
  static constexpr char OnlineGold[] = "onlineReward";
  static constexpr char ChallengeTip[] = "challenge_tip";
  static constexpr char Tip[] = "tip";
  static constexpr char Energy[] = "energy";
  static constexpr char Poem[] = "Poem";
  static constexpr char JudgeContinue[] = "judge";
  static constexpr char JudgeDoubleReward[] = "judgeReward";
  static constexpr char TipBeforeChallenge[] = "tipBeforeChallenge";
  static constexpr char DoubleTipReward[] = "DoubleTipReward";
  static constexpr char DoubleEnergyReward[] = "DoubleEnergyReward";
  static constexpr char OnReceiveLayerDoubleClick[] = "OnReceiveLayerDoubleClick";
};

}  // namespace game
