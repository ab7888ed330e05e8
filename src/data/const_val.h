#pragma once

#include <string_view>

namespace game {

// Constants that the features share.
struct ConstVal {
  static constexpr int CountInifinite = 100000;
  static constexpr int NotifyMinHour = 8;
  static constexpr int NotifyMaxHour = 23;
  static constexpr int TileLine = 9;
  static constexpr int TileRow = 9;
  static constexpr int TileWidth = 105;
  static constexpr int TileHeight = 105;
  static constexpr int RoundCnt = 10;
  static constexpr int FinishShareBreakTime = 30;
  static constexpr int EnergyRecoverT = 1200;  // Seconds for one energy.
  static constexpr int RoleAnimTop = 33;
  static constexpr int WifeAnimTop = 52;
  static constexpr int HouseImgTop = 33;
  static constexpr int ChallengeRewardDur = 60;
  static constexpr int ChallengeRewardCnt = 1;
  static constexpr int timeout = 5000;
  static constexpr int CreateLevelIdiomNum = 5;
  static constexpr int ChallengeTipCount = 2;
  static constexpr int EnergyCountRewardWhenNoTip = 3;
  // The product's WeChat app id, the same as the default channel's.
  static constexpr std::string_view WechatAppID = "pretend-wechat-app";
  static constexpr std::string_view appId = "vantorix2-app";
  static constexpr std::string_view channel = "";
  static constexpr bool hasWxLogin = true;
  static constexpr std::string_view kIdleAnimName = "idle";
};

namespace GameDefines {

// The mode of the level controller.
enum class GameMode { Normal = 0, Challenge = 1, Create = 2 };

// Names of string events on the hub.
struct EventNames {
  static constexpr std::string_view WX_LOGIN = "wx_login";
  static constexpr std::string_view REFRESH_USERDATA = "refresh_userdata";
  static constexpr std::string_view CHIP_CNT_CHANGE = "CHIP_CNT_CHANGE";
  static constexpr std::string_view JUDGE_GAME_STARTED = "JUDGE_GAME_STARTED";
};

// The player's level editor.
struct CreateOption {
  static constexpr int MAX_STEP = 5;
};

struct ServerDefines {
  // The `method` of an energy claim earned by watching a video.
  static constexpr std::string_view AdvertisementFreeEnergy = "2";
};

struct PlatformName {
  static constexpr std::string_view iOS = "iOS";
  static constexpr std::string_view Android = "Android";
  static constexpr std::string_view Test = "undefined";
};

}  // namespace GameDefines

// Nothing is bought through the app stores' own purchases yet.
struct IAPConst {};

}  // namespace game
