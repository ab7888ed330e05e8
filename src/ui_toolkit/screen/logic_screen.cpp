/*
 * Turns the screen's pixels into layout units. The four metric getters go through Recomputed,
 * which compares the raw size and notch with those of the last fit and fits again only on a
 * change. The results live in one shared Metrics, whose ver tells readers such as AdjustCanvas to
 * lay out again; ver() itself does not look at the screen.
 */
#include "ui_toolkit/screen/logic_screen.h"

#include "engine/render/screen.h"
#include "framework/common.h"

namespace game {
namespace {

constexpr float kDesignAspect = 1.775f;

struct Metrics {
  int logicWidth = LogicScreen::kDesignWidth;
  int logicHeight = LogicScreen::kDesignHeight;
  int logicNotch = 0;
  int fixHeight = 0;
  // The pixels that the values above were made from.
  int oldW = 0;
  int oldH = 0;
  int oldN = 0;
  int ver = 1;
  bool android = false;
};

Metrics& Stored() { return Singleton<Metrics>(); }

int DivideUp(int dividend, int divisor) {
  return static_cast<int>(std::ceil(static_cast<float>(dividend) / static_cast<float>(divisor)));
}

void Fit(Metrics& metrics, int width, int height, int safeHeight) {
  // The safe height decides. 1080 by 2400 without a notch is 2.22, so the width stays 640, the
  // height becomes 1423 and 241 pixels are spare on each side.
  if (static_cast<float>(safeHeight) / static_cast<float>(width) >= kDesignAspect) {
    metrics.logicWidth = LogicScreen::kDesignWidth;
    metrics.logicHeight = DivideUp(height * LogicScreen::kDesignWidth, width);
    const float scale = static_cast<float>(width) / LogicScreen::kDesignWidth;
    metrics.fixHeight = (safeHeight - static_cast<int>(std::ceil(scale * LogicScreen::kDesignHeight))) / 2;
  } else {
    // 1600 by 1200 without a notch keeps the height of 1136 and widens to 1515.
    metrics.logicHeight = height * LogicScreen::kDesignHeight / safeHeight;
    metrics.logicWidth = DivideUp(width * metrics.logicHeight, height);
    metrics.fixHeight = 0;
  }
  // Must follow the change of fixHeight, which rawNotch reads on Android.
  metrics.logicNotch = LogicScreen::rawNotch() * metrics.logicHeight / height;
}

const Metrics& Recomputed() {
  Metrics& metrics = Stored();
  const int width = LogicScreen::rawWidth();
  const int height = LogicScreen::rawHeight();
  const int notch = LogicScreen::rawNotch();
  if (width == metrics.oldW && height == metrics.oldH && notch == metrics.oldN) return metrics;
  ++metrics.ver;
  metrics.oldW = width;
  metrics.oldH = height;
  metrics.oldN = notch;
  // A screen with no room keeps the last metrics, less the spare height that may be what fills it.
  if (width > 0 && height > notch) {
    Fit(metrics, width, height, height - notch);
  } else {
    metrics.fixHeight = 0;
  }
  return metrics;
}

}  // namespace

int LogicScreen::width() { return Recomputed().logicWidth; }
int LogicScreen::height() { return Recomputed().logicHeight; }
int LogicScreen::notch() { return Recomputed().logicNotch; }
int LogicScreen::FixHeight() { return Recomputed().fixHeight; }

int LogicScreen::rawWidth() { return Screen::Instance().width; }
int LogicScreen::rawHeight() { return Screen::Instance().height; }

int LogicScreen::rawNotch() {
  const Screen& screen = Screen::Instance();
  return std::max(screen.topInset, Stored().android ? Stored().fixHeight : screen.bottomInset);
}

int LogicScreen::ver() { return Stored().ver; }
// A screen of any other size differs from 0 by 0, so the next read fits again and raises ver.
void LogicScreen::Refresh() { Stored().oldW = Stored().oldH = 0; }
void LogicScreen::SetAndroid(bool android) { Stored().android = android; }

}  // namespace game
