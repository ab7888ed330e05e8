#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "framework/windows/window.h"
#include "home/notice_board/notify_jumps.h"

namespace engine {
class Image;
}

namespace game {

class OnShowAni;
class OnlyOneClickButton;
class TextEx;

struct NotifyPanelData {
  int bid = 0;
  int action = 0;
  SpritePtr texture;
};

// The server's announcement: a picture with a countdown to its end, which may lead to a feature when tapped.
// It shows at most once a run, and with showType 2 at most once a day per board.
class NotifyPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kLayout[] = "Notify/NotifyPanel";
  static constexpr int kOncePerDay = 2;

  struct Statics {
    bool isShowed = false;
    // The picture, once downloaded; kept for the run.
    SpritePtr texture;
    // The picture is on its way: a second refresh meanwhile must not start a second board.
    bool downloading = false;
  };
  static Statics& statics() { return Singleton<Statics>(); }

  // True when the board is opening or its picture is on its way; the home screen's later popups wait then.
  static bool Show();
  static std::string GetNotifyId(int bid);

  Task<> OnShowAsync(std::any args) override;
  void UpdateLeftTime();
  Task<> OnContentClick();
  void OnBtnCloseClick() { Hide(); }
  void Hide() { HideSync(); }
  Task<> HideSync();

  void Describe(Fields& fields) override;

 private:
  static Task<> ShowBoard();
  static void OnDownloaded(const std::string& url, const SpritePtr& picture);
  void OnUpdate() override;
  void FitPicture();

  Ref<Image> imgContent;
  Ref<TextEx> labelTimeLeft;
  Ref<OnlyOneClickButton> btnClose;
  Ref<OnlyOneClickButton> content;
  Ref<OnShowAni> animation;
  NotifyPanelData param;
  int64_t lastUpdate = 0;
  bool hiding_ = false;
};

}  // namespace game
