#include <nlohmann/json.hpp>

#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/record_change.h"
#include "framework/dialogs/info_box.h"
#include "net/requests/modes.h"
#include "platform_bridge/analytics/track_util.h"
#include "puzzle/editor/create_controller.h"

namespace game {
namespace {

constexpr float kToastSeconds = 2;

// The id as text, however the server wrote it; empty when there is none.
std::string QuestionId(const Json& reply) {
  const auto data = reply.find("data");
  if (data == reply.end() || !data->is_object()) return {};
  const auto qid = data->find("qid");
  if (qid == data->end()) return {};
  if (qid->is_string()) return qid->get<std::string>();
  return qid->is_number_integer() ? std::to_string(qid->get<int64_t>()) : std::string();
}

}  // namespace

Task<std::string> SendUploadCustomGame(std::string ques, bool isSign) {
  Requets::UploadCustomGame upload;
  upload.userId = InitMark::Instance().userId;
  upload.ques = std::move(ques);
  upload.isSign = isSign;
  const std::shared_ptr<HttpContext> sent = upload.Send();
  const std::shared_ptr<HttpContext> reply = sent ? co_await sent->WaitForResponseAsync() : nullptr;
  if (!reply || reply->code == ResponseCode::TIMEOUT) {
    InfoBox::Show("网络错误，请重试", kToastSeconds);
    co_return {};
  }
  if (reply->code != ResponseCode::OK) {
    InfoBox::Show("网络失败，请重试", kToastSeconds);
    co_return {};
  }
  std::string qid = QuestionId(*reply->response);
  if (qid.empty()) co_return {};
  PlayerData::Instance().questionId = qid;
  // The count was the earlier level's, and the challenge panel only ever raises it: a new level starts at 0.
  PlayerData::Instance().quesAnsCnt = 0;
  MarkLocalDataChanged();
  InfoBox::Show("上传关卡成功", kToastSeconds);
  TrackUtil::Track("user_question", {{"step", "upload"}});
  co_return qid;
}

}  // namespace game
