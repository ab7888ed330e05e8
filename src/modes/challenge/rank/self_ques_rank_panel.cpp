/*
 * Zooms a window in, fetches the ranking list for the player's uid and question id, and builds one
 * row per entry. OnShowAsync and RefreshAll both start GetData without waiting and set the labels
 * from what is already held. When the list arrives, GetData stores it in itemInfos, calls Populate
 * and sets the labels again. A failed fetch shows a toast and leaves itemInfos unset.
 */
#include "modes/challenge/rank/self_ques_rank_panel.h"

#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "framework/util/common_utils.h"
#include "framework/util/game_util.h"
#include "home/leaderboard/rank_rules.h"
#include "modes/challenge/rank/challenge_rank_items.h"
#include "net/failure_text.h"
#include "net/requests/modes.h"
#include "ui_toolkit/effects/zoom_in.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kZoomFrom = 0.6f;
constexpr int kToastMs = 2000;

}  // namespace

REGISTER_COMPONENT(SelfQuesRankPanel);

Task<> SelfQuesRankPanel::OnShowAsync(std::any /*args*/) {
  co_await ZoomIn(*frame, kZoomFrom);
  GetData();
  RefreshLabels();
}

Task<> SelfQuesRankPanel::GetData() {
  // A held list ends the call here, while a failure leaves itemInfos unset, so a later RefreshAll
  // can ask again.
  if (!InitMark::Instance().hasNetwork || itemInfos) co_return;
  Requets::GetQuesRank request;
  const PlayerData& player = PlayerData::Instance();
  request.uid = player.GetUidStr();
  request.qid = player.questionId.value_or("");
  const auto sent = request.Send();
  const auto reply = sent ? co_await sent->WaitForResponseAsync() : nullptr;
  // A list that did not come says why, or its empty page would pass for nobody having played.
  if (!reply || reply->code == ResponseCode::TIMEOUT) {
    LogWarning("get self ques rank request network error");
    CommonUtils::ShowToast(kCannotConnectText, kToastMs);
    co_return;
  }
  if (reply->code != ResponseCode::OK) {
    LogWarning("get self ques rank request failed");
    CommonUtils::ShowToast(FailureText(*reply), kToastMs);
    co_return;
  }
  LogInfo("get self ques rank request succeed");
  try {
    // Assigned only after the whole list has been read, so a JsonError leaves no half-read list
    // behind.
    itemInfos = rank_rules::ReadRankList<DailyRankRows>(*reply->response);
  } catch (const JsonError& error) {
    LogWarning("the own level's rank came unreadable: {}", error.what());
    CommonUtils::ShowToast(kCannotConnectText, kToastMs);
    co_return;
  }
  Populate();
  RefreshLabels();
}

void SelfQuesRankPanel::Populate() {
  if (!rowTemplate) {
    LogError("the row template of the own level's rank is not bound");
    return;
  }
  if (!content) {
    LogError("Didn't bind the content right.");
    return;
  }
  if (!itemInfos) return;
  for (const auto& info : *itemInfos) {
    // Entries can be null; those get no row.
    if (info) GameUtil::InstantiateAndActive(*rowTemplate, *content).SetData(*info);
  }
}

void SelfQuesRankPanel::RefreshLabels() {
  const bool any = itemInfos && !itemInfos->empty();
  // The label shows for a list not yet fetched as well as for an empty one, because both make any
  // false.
  GameUtil::SetActiveEx(*emptyLabel, !any);
  // With three entries the text reads "您创建的关卡共有3人参与挑战"; without a list the subtitle keeps its
  // former text.
  if (any) subTitleLabel->SetText("您创建的关卡共有" + std::to_string(itemInfos->size()) + "人参与挑战");
}

void SelfQuesRankPanel::RefreshAll() {
  GetData();
  RefreshLabels();
}

void SelfQuesRankPanel::OnClose() { node().Destroy(); }

void SelfQuesRankPanel::Describe(Fields& fields) {
  fields.OptionalPart("rowTemplate", rowTemplate);
  fields.OptionalPart("content", content);
  fields.Part("scrollView", scrollView);
  fields.Part("subTitleLabel", subTitleLabel);
  fields.Part("emptyLabel", emptyLabel);
  fields.Part("frame", frame);
  fields.Action("OnClose", this, &SelfQuesRankPanel::OnClose);
}

}  // namespace game
