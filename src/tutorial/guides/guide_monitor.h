#pragma once

#include "framework/common.h"

namespace game {

class FinishLayer;
class GameEvents;
class Home;
class InGame;
class TileActor;

// Decides which one-time guides this player can still meet and opens each at its screen's event. What is
// still to come is just the handlers that are on the hub; a handler that opens its guide takes itself off
// first, so each opens at most once a run.
class GuideMonitor : public Object {
 public:
  static constexpr char kGoldKey[] = "guide_gold";
  // Set for a player made from a ready save, who starts past the point of being shown around.
  static constexpr char kSkipKey[] = "guides_skipped";

  static GuideMonitor& Instance() { return Singleton<GuideMonitor>(); }

  // Once, at the end of the start, before the loaded data is declared good.
  void Init();

  // The handlers, in the order Init adds them.
  void Play(InGame& screen);
  void FinishToHome(FinishLayer& screen);
  void PlayError(TileActor& tile);
  void RoleUp(Home& screen);
  void RoleUpList(Home& screen);
  void PlayIdle(InGame& screen);
  void IdiomDetail(FinishLayer& screen);
  void Gold(InGame& screen);

 private:
  GameEvents* ge_ = nullptr;
};

}  // namespace game
