#pragma once

#include <string>

#include "app/options.h"
#include "framework/common.h"

namespace engine {
class Label;
}

namespace game {

class TextEx;

// The first thing the player sees, and the road from the start of the program to the first screen: a brush
// that paints the bar as GameEvents::OnLoadingState reports progress, while the component starts the
// services in order, waits for the first handshake and logs in or plays on the save.
class Loading : public Component {
 public:
  // For a report that only has a message.
  static constexpr float kMessageOnly = -1;

  // Opens the screen as a window. The first scene has one already.
  static Task<> Show();

  Ref<TextEx> version;
  // What the program presents itself as; the app sets it before the first frame.
  Platform platform = Platform::None;
  // iOS shows the bar alone.
  bool showsMessages = true;

  // Whether the bar is still on its way.
  bool isTween() const { return isTween_; }
  // The bar only ever grows.
  void OnLoadingState(float progress, const std::string& msg);
  // Creeps towards nine tenths, so that the bar moves while nothing reports.
  Task<> StartLoading();

  // The companion's answer to the permission request; granted or not, the start goes on.
  void onPermisson(bool suc);
  // Once the data is loaded: starts the ping and listens for its outcomes.
  void StartGame();
  // An outcome of the ping, until the hand-over.
  Task<> OnNetChange(bool hasNet);
  // Asks the player to connect, so that the account's progress can come down; once at a time.
  Task<> RequireSync();
  void ClearSyncTip();
  // Leaves for the first screen, once.
  Task<> ShowHome();
  // -1 when there is nothing to update, else what VersionUpdate answers.
  Task<int> CheckUpdate();
  // 1 when a patch is ready and the player goes on without a restart, 0 when it failed and the player gave
  // up. After the player accepts the restart it never ends.
  Task<int> VersionUpdate(std::string urlRoot, std::string version);
  // 1 when that version's content is in, now or before; 0 when it failed and the player gave up; -1 for a
  // version older than the app's own.
  Task<int> AssetUpdate(std::string urlRoot, std::string version);

  // The open need-sync notice, if any.
  const Ref<Node>& syncTip() const { return syncTip_; }
  // The first outcome has chosen the road, and no later one starts another.
  bool roadTaken() const { return roadTaken_; }
  // The tables and the save are in, and the ping has started.
  bool dataLoaded() const { return dataLoaded_; }

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void PlacePen();
  void Prepare();
  Task<> LoadData();
  bool permissionHeard_ = false;
  Task<> OnlineRoad();
  Task<> HandOver();
  Task<bool> ShowFirstScreen();
  Task<int> RunContentUpdate();

  Ref<Label> tip;
  Ref<Node> proBar;
  Ref<Node> pen;
  bool isTween_ = false;
  float progress_ = 0;
  Ref<Node> syncTip_;
  // False once the notice has been cleared, also while it was still opening.
  bool syncTipWanted_ = false;
  bool syncTipOpening_ = false;
  bool roadTaken_ = false;
  bool dataLoaded_ = false;
  // The network came back while a road ran, when only this screen was listening; the login follows the
  // hand-over.
  bool returnedMeanwhile_ = false;
};

}  // namespace game
