#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/conf_words.h"
#include "data/judge_init_data.h"
#include "framework/common.h"
#include "framework/json/json_fields.h"

namespace game {

// The data of the server's start reply.
struct JudgeStartData {
  int remainCount = 0;
  std::optional<std::vector<ConfJudge>> conf;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, remainCount, conf); }
};

// The payload of JudgeData::kGameStartedEvent: how a start went.
struct JudgeEvent {
  enum Error { kNone = 0, kNoConnection = 1, kRefused = 2, kBadQuestions = 3 };

  bool success = false;
  int error = kNone;
  // The game's questions when it is ready.
  std::vector<ConfJudge> ques;
  // A text to show with kRefused.
  std::string msg;
};

// The judge quiz: the day's chances, the running game and the games won offline. Saved as JSON under
// kStateKey; every start is announced with kGameStartedEvent.
class JudgeData : public Object {
 public:
  static constexpr char kStateKey[] = "judge_state";
  static constexpr char kLeftAdTimesKey[] = "judgeLeftAdTimes";
  static constexpr char kGameStartedEvent[] = "JUDGE_GAME_STARTED";
  static constexpr int kQuestionCount = 21;
  static constexpr int kGameSeconds = 120;
  static constexpr int kDailyChances = 3;

  static JudgeData& Ins();

  // Games the player may still start today.
  int RemainChances = 0;
  // Server seconds at the start of the running game; 0 when none runs. The play screen moves it so that the
  // server time minus it is the time used.
  int64_t StartTime = 0;
  // Server seconds of the last start or finish; 0 for never.
  int64_t LastTime = 0;
  // The running game's questions, in play order.
  std::optional<std::vector<ConfJudge>> CurrentQuestions;
  // Ids of the questions answered wrong in the running game.
  std::optional<std::vector<int>> AnswerErrorIdxs;
  // Games won since the server last sent its record, on from the record's count of paid wins when it has one.
  int LocalPassedCount = 0;
  // The running game waits at a wrong answer for a continue or a give-up.
  bool IsAnswerWrong = false;
  int CorrectCnt = 0;

  // From the server's record; nothing in the game reads them.
  int DayStartTime = 6;
  int DayEndTime = 24;
  int BaseRewardCount = 1;

  // Restores the saved state, then gives the day's chances when a new day has begun.
  void loadJudgeState();
  void saveJudgeState() const;
  // Takes the server's record from a login; without one the quiz has no chances.
  void parseData(const std::optional<JudgeInitData>& data);
  // The daily reset.
  void updateChances();
  bool isInGameOpenTime() const { return true; }

  // The extra games the player may still buy today with a video.
  int GetLeftAdTime() const;
  void SubLeftAdTime();

  // A question failed again right after a continue is listed once.
  void recordErrorIdx(int idx);
  void clearErrorIdx();

  // True when the game may be played; the questions arrive with kGameStartedEvent.
  Task<bool> startGame();
  // Finishes the running game; the story chip the server granted for a win, or -1.
  Task<int> finishGame(bool success, int duration);

  // The saved form.
  void DescribeJson(JsonFields& json);

 private:
  void CountWin(bool maybeUnpaid);
};

}  // namespace game
