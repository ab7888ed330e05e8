/*
 * Connects the judge quiz's state to loading, parsing, login and the home screen. The hooks work
 * on the one JudgeData instance, so what an import or a parse changes is what login and the home
 * screen read next.
 */
#include "app/judge_wiring.h"

#include "data/data_links.h"
#include "home/home_links.h"
#include "modes/judge/state/judge_data.h"
#include "net/login/app_login_manager.h"

namespace game {
namespace {

// An older client's counters, taken as they were and saved at once.
void ImportJudge(const LegacyJudgeState& old) {
  // A counter that the old save lacks keeps its present value; the save comes after the copying,
  // so it holds the merged state.
  JudgeData& judge = JudgeData::Ins();
  if (old.chance) judge.RemainChances = *old.chance;
  if (old.last) judge.LastTime = *old.last;
  if (old.localPassedCount) judge.LocalPassedCount = *old.localPassedCount;
  if (old.error) judge.AnswerErrorIdxs = *old.error;
  judge.saveJudgeState();
}

}  // namespace

void WireJudge() {
  DataLinks& data = DataLinks::Instance();
  data.loadJudgeState = [] { JudgeData::Ins().loadJudgeState(); };
  data.parseJudgeData = [](const std::optional<JudgeInitData>& record) {
    JudgeData::Ins().parseData(record);
  };
  data.importJudgeState = ImportJudge;
  LoginLinks::Instance().judgeState = [] {
    // The counters are copied when login asks for them, so later play does not alter a state
    // already handed out.
    const JudgeData& judge = JudgeData::Ins();
    return LoginLinks::JudgeState{.remainCount = judge.RemainChances,
                                  .typoLastAt = judge.LastTime,
                                  .localPassedCount = judge.LocalPassedCount};
  };
  HomeLinks::Instance().judgeOpenWithChances = [] {
    const JudgeData& judge = JudgeData::Ins();
    // Both must hold: with no chances left the answer is false even during opening time.
    return judge.isInGameOpenTime() && judge.RemainChances > 0;
  };
}

}  // namespace game
