#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/assets/update/download.h"
#include "framework/common.h"

namespace game {

// Brings the content bundles up to the content server's list for one version: fetches each bundle whose
// version differs, and the platform bundle with them, writes the device's new list and restarts the loader.
// The start-up scene carries one.
class AssetsUpdator final : public Component {
 public:
  enum class State { Wait, Checking, Downloading, Completed, Error };

  static constexpr char versionsTxt[] = "versions.txt";

  // Empty until one has started.
  static Ref<AssetsUpdator> Instance();

  // Fills `map` from the lines "name:version"; a line without ':' is skipped. Answers false, with the map
  // empty, when a name comes twice.
  [[nodiscard]] static bool LoadText2Map(const std::string& text, std::map<std::string, std::string>& map);

  // 1 when the update has completed, with or without files, and 0 when it failed. Every check starts
  // afresh from the lists on disk and on the server.
  Task<int> CheckUpdate();

  void StartUpdate();
  void Clear();

  State state = State::Wait;
  Signal<> OnComplete;
  // From 0 to 1 over the whole update.
  Signal<float> OnProgress;
  Signal<const std::string&> OnError;
  // A status line for the log.
  std::string message = kIdle;

  const std::map<std::string, std::string>& versions() const { return _versions; }

 private:
  static constexpr char kIdle[] = "click Check to start.";

  void OnStart() override;
  void OnUpdate() override;

  void LoadVersions(const std::string& text);
  Task<> FetchServerList(int check);
  void OnServerList(const std::string& text);
  void Download();
  void Complete();
  void onProgress(const std::string& url, float progress);
  void onError(const std::string& text);

  std::map<std::string, std::string> _versions;
  std::map<std::string, std::string> _serverVersions;
  std::vector<game::Download> _downloads;
  size_t _downloadIndex = 0;
  // Tells a late answer from an earlier check apart.
  int check_ = 0;
};

}  // namespace game
