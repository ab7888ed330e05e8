#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/common.h"

namespace game {

// What the home screen needs of features built elsewhere; the app fills it in. A link left empty is skipped:
// its entry does nothing visible and holds nothing up, and a question it would answer counts as "no".
struct HomeLinks {
  static HomeLinks& Instance() { return Singleton<HomeLinks>(); }

  // Windows behind the entries; each task ends once its window is up.
  std::function<Task<>()> showHeroPanel;
  std::function<Task<>()> showHousePanel;
  std::function<Task<>()> showFortuneGodPanel;
  std::function<Task<>()> showWifeBook;
  // The book open at a companion's page.
  std::function<Task<>(int wifeId)> showWifeBookAt;
  std::function<Task<>()> showSettings;
  std::function<Task<>()> showSpring;
  std::function<Task<>()> showMenu;
  std::function<Task<>()> showStoryCollection;
  std::function<Task<>()> showRankings;
  std::function<Task<>()> showFestivalDraw;
  std::function<Task<>()> showShop;
  std::function<Task<>()> showOnlinePack;
  std::function<Task<>()> showLottery;
  // The embedded dress-up panel, opened as from its entry.
  std::function<void()> showDress;
  // The sedan draw. Once it is up the home screen hides; when it closes it must clear Home::netting and show
  // the home screen again.
  std::function<Task<>()> showMarry;
  // Reopens the mode menu if it was open when the player left home.
  std::function<void()> menuReShow;
  // The announcement board; true when it is showing or its picture is still on its way.
  std::function<Task<bool>()> showNotifyBoard;

  // The one-time invitation to reminders.
  std::function<bool()> needEnergyNotice;
  std::function<Task<>()> showEnergyNotice;
  std::function<void()> hideEnergyNotice;
  // The store's rating prompt, where the platform has one.
  std::function<bool()> needRating;
  std::function<void()> presentRating;

  // Cash bags: the popup being open, showing the first queued bag, and the cash account.
  std::function<bool()> isRedBagShowing;
  std::function<Task<>()> checkOpenRedbag;
  std::function<bool()> hasRedInfo;
  std::function<Task<>()> updateRedUserInfo;

  // Tutorials: registering a control by its node's name for pointing, running a tutorial by its id, and the
  // pointer (target name, modal: 0 or more locks the stage).
  std::function<void(Node& control, bool shown)> onUIState;
  std::function<Task<>(std::string id)> startTutorial;
  std::function<void(std::string target, float modal)> pointTarget;
  std::function<bool()> pointerRunning;
  // A tutorial is running or its step file is on its way: the home's own pointings wait, its popups too.
  std::function<bool()> tutorialing;

  // What the badges need of the modes.
  std::function<bool()> judgeOpenWithChances;  // Open now, with chances left.
  std::function<bool()> challengeWaiting;      // Open now and not yet started today.
  std::function<bool()> lotteryHasFreeTime;
};

}  // namespace game
