#pragma once

#include <optional>
#include <string>

#include "framework/common.h"

namespace game {

// The one way to play an ad. Every feature plays a rewarded video for a reason and goes on only on true;
// around it this keeps the daily cap, the spinner, the quiet music, the toasts, the server's count and the
// analytics. Off the device a rewarded video succeeds after a moment and an interstitial at once.
class VideoManager {
 public:
  static constexpr char kCapKey[] = "reward_video_times";
  static constexpr char kCapToast[] = "今天已经看了很多视频了，休息一下吧";

  // The advertising account's key, a build setting; the app sets it before Init.
  static void SetAppKey(std::string appKey);

  // When loading ends. Starts the network and preloads, for channels that show ads in the game.
  static void Init();
  static Task<> initAdPlatform();

  // True when the reward is earned: the video was watched to its end. With `recordTime` the daily cap
  // applies and the video counts in it.
  static Task<bool> playRewardVideo(std::string type, bool recordTime = true);
  // True when it was shown. Members see none.
  static Task<bool> PlayFullVideo();

  static bool HasRewardTimes();
  static void RecordRewardAdPlayTimes();
  static Task<> RecordCount(std::string type);
  // The phone side's report of its own ad.
  static void OnVideoComplete(std::string message);

  static bool isInited();
  static const std::optional<std::string>& playVideoResult();
  static const std::string& seed();
};

}  // namespace game
