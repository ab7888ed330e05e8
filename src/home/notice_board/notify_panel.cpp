/*
 * Decides whether the notice board may appear, fetches its picture, and runs the window that shows
 * it. Show checks the conditions and either opens the board with the kept picture or starts a
 * download, whose end leads to the same ShowBoard. The shared state holds the picture, the
 * download under way and the fact that the board was shown, so it outlasts a single window. The
 * open window counts down the time left, and a tap closes it before the jump runs.
 */
#include "home/notice_board/notify_panel.h"

#include <fmt/format.h>

#include <charconv>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/time/time_util.h"
#include "framework/windows/ui_manager.h"
#include "framework/windows/ui_root.h"
#include "net/download/file_downloader.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

const ConfNotify& Board() { return ConfigMgr::Instance().GetOnlineConf().board; }
Preferences& Prefs() { return Engine::Instance().preferences(); }

// Windows that hide to live on, such as the leaderboards, are not in the way.
bool HomeOnTop() {
  const Node* top = UIRoot::TopWindow();
  return top && top->name == "Home";
}

// Logs the reason and returns false, so each check in Show can refuse in one statement.
bool Refuse(const char* why) {
  LogInfo("{}", why);
  return false;
}

bool ShownToday(int bid) {
  const std::string stamp = Prefs().GetString(NotifyPanel::GetNotifyId(bid), "0");
  int64_t when = 0;
  const auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), when);
  // The whole stamp must be a number. A damaged one counts as not shown today, so it cannot keep
  // the board away.
  return error == std::errc() && end == stamp.data() + stamp.size() && TimeUtil::IsToday(when);
}

}  // namespace

REGISTER_COMPONENT(NotifyPanel);

std::string NotifyPanel::GetNotifyId(int bid) { return fmt::format("lastNotifyTime_{}", bid); }

bool NotifyPanel::Show() {
  Statics& state = statics();
  const ConfNotify& board = Board();
  if (state.isShowed) return Refuse("notifypanel:已经展示了");
  // The player must be past the board's level: with level 5 set, the board can show from level 6.
  if (board.level >= PlayerData::Instance().level) return Refuse("notifypanel:等级");
  if (board.bid < 0 || board.img.empty()) return Refuse("notifypanel:配置问题");
  if (!HomeOnTop()) return Refuse("notifypanel:home不在最顶层");
  // Asked here too, before the answer: a board that will not open must not hold back the popups after it.
  if (board.showType == kOncePerDay && ShownToday(board.bid)) return Refuse("notifypanel:今天已经展示了");
  if (state.texture) {
    ShowBoard();
    return true;
  }
  // A call during a download starts no second one, yet answers true because a board may still be
  // on its way.
  if (std::exchange(state.downloading, true)) return true;
  FileDownloader::Download(
      board.img, FileDownloadType::Texture,
      {nullptr,
       [](const FileDownloadContext& job) { OnDownloaded(job.url, job.error ? nullptr : job.texture); }},
      "notify");
  return true;
}

void NotifyPanel::OnDownloaded(const std::string& url, const SpritePtr& picture) {
  statics().downloading = false;
  // The config may have changed during the download, so a picture whose address is no longer the
  // board's is dropped. As the download mark is already cleared, a later Show can try again.
  if (url != Board().img || !picture) {
    LogInfo("notifypanel:下载出错");
    return;
  }
  statics().texture = picture;
  ShowBoard();
}

Task<> NotifyPanel::ShowBoard() {
  // Asked again because time may have passed since Show: another window may have come up while the
  // picture was loading.
  if (!HomeOnTop()) {
    LogInfo("notifypanel:home不在最顶层2");
    co_return;
  }
  const ConfNotify& board = Board();
  if (board.showType == kOncePerDay && ShownToday(board.bid)) {
    LogInfo("notifypanel:今天已经展示了");
    co_return;
  }
  // Set before the window opens, so a further Show is refused from here on.
  statics().isShowed = true;
  // The window gets its own copy of the number, action and picture, so a later config change does
  // not alter where an open board leads.
  NotifyPanelData data{board.bid, board.action, statics().texture};
  // The key carries the board's number, so a new board is not held back by the stamp of an earlier
  // one.
  Prefs().SetString(GetNotifyId(board.bid), std::to_string(TimeUtil::ServerTime()));
  co_await UIManager::ShowUI(kLayout, std::move(data));
}

Task<> NotifyPanel::OnShowAsync(std::any args) {
  param = WindowArgument<NotifyPanelData>(args).value_or(NotifyPanelData{});
  btnClose->onClick.Add(this, &NotifyPanel::OnBtnCloseClick);
  content->onClick.Add(this, &NotifyPanel::OnContentClick);
  // With no jump for the action, the picture does not take taps.
  content->SetInteractable(static_cast<bool>(NotifyJumpFor(param.action)));
  imgContent->sprite = param.texture;
  FitPicture();
  UpdateLeftTime();
  co_await animation->PlayOnShowAnimation();
}

// A picture of any shape fills as much of the frame as it can without being stretched.
void NotifyPanel::FitPicture() {
  if (!param.texture) return;
  const Vec2 frame = content->node().size(), picture = param.texture->size();
  if (picture.x <= 0 || picture.y <= 0) return;
  // The smaller ratio keeps both sides inside the frame: a 300 by 200 picture in a 600 by 800
  // frame has ratios 2 and 4, and becomes 600 by 400.
  imgContent->node().SetSize(picture * std::min(frame.x / picture.x, frame.y / picture.y));
}

void NotifyPanel::OnUpdate() {
  // The label is redone when the server time has moved on, not on every update.
  if (const int64_t now = TimeUtil::ServerTime(); now > lastUpdate) {
    lastUpdate = now;
    UpdateLeftTime();
  }
}

void NotifyPanel::UpdateLeftTime() {
  const int64_t left = Board().timeLeft();
  // Zero still shows as time left; the board closes once the value is below it.
  if (left < 0) return Hide();
  labelTimeLeft->SetText(TimeUtil::FormatTime(left, "倒计时：dd天HH小时mm分"));
}

Task<> NotifyPanel::OnContentClick() {
  // Fetched before the window closes, since param belongs to the window that HideSync destroys.
  const NotifyJump jump = NotifyJumpFor(param.action);
  co_await HideSync();
  // The window is gone by now, and this task with it; the jump runs on its own.
  if (jump) jump();
}

Task<> NotifyPanel::HideSync() {
  if (std::exchange(hiding_, true)) co_return;
  // Both listeners go before the animation starts, so taps on the closing board do nothing.
  btnClose->onClick.RemoveAll(this);
  content->onClick.RemoveAll(this);
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void NotifyPanel::Describe(Fields& fields) {
  fields.Part("imgContent", imgContent);
  fields.Part("labelTimeLeft", labelTimeLeft);
  fields.Part("btnClose", btnClose);
  fields.Part("content", content);
  fields.Sibling("animation", animation);
}

}  // namespace game
