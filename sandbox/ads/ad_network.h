#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace sandbox {

enum class AdKind { Rewarded, Interstitial, Native };

// What the network tells the game, named as a real network's callbacks are.
enum class AdNotice {
  Loaded,
  LoadFailed,
  PlayStart,     // rewarded
  PlayEnd,       // rewarded: watched to its end
  PlayFailed,    // rewarded
  Closed,        // rewarded (with `rewarded`) and interstitial
  Reward,        // rewarded
  Shown,         // interstitial
  FailedToShow,  // interstitial
  VideoStart,    // interstitial
  VideoEnd,      // interstitial
  Impressed,     // native
};

struct AdReport {
  AdKind kind;
  AdNotice notice;
  std::string placement;
  std::string code;
  std::string message;
  bool rewarded = false;
};

// The ad network as a stand-in: loads take a moment, and an ad is a three-second card that says what it is
// and can be closed early. Tests script errors and delays per kind.
class AdNetwork : public std::enable_shared_from_this<AdNetwork> {
 public:
  static constexpr double kAdSeconds = 3;

  struct Script {
    double loadSeconds = 0.3;
    bool loadNeverAnswers = false;
    std::optional<std::string> loadError;  // the code of a failed load
    std::optional<std::string> playError;  // the code of a failed play
  };
  using Listener = std::function<void(const AdReport&)>;

  void SetListener(AdKind kind, Listener listener) { listeners_[kind] = std::move(listener); }
  void Load(AdKind kind, const std::string& placement);
  bool IsReady(AdKind kind, const std::string& placement) const;
  // Opens the card, or for a native ad reports its impression.
  void Show(AdKind kind, const std::string& placement);

  Script& script(AdKind kind) { return scripts_[kind]; }
  // The card's end: watched through, or closed early.
  void Finish(AdKind kind, const std::string& placement, bool watched);

 private:
  void Report(const AdReport& report) const;
  void Answer(AdKind kind, const std::string& placement);

  std::map<AdKind, Listener> listeners_;
  std::map<AdKind, Script> scripts_;
  std::map<AdKind, std::map<std::string, bool>> ready_;
};

}  // namespace sandbox
