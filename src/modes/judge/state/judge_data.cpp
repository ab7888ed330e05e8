#include "modes/judge/state/judge_data.h"

namespace game {

JudgeData& JudgeData::Ins() { return Singleton<JudgeData>(); }

void JudgeData::DescribeJson(JsonFields& json) {
  JSON_FIELDS(json, RemainChances, StartTime, LastTime, CurrentQuestions, AnswerErrorIdxs, LocalPassedCount,
              IsAnswerWrong, CorrectCnt);
}

}  // namespace game
