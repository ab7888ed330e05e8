#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/http/http_transfer.h"
#include "engine/io/file_descriptor.h"

namespace game {

// One file of a content update: a HEAD for its length, then a ranged GET for what the staged copy lacks,
// written as it arrives. The bundle in use is left alone; the updater moves the staged copy in once the
// whole update has arrived.
class Download {
 public:
  enum class State { HeadRequest, BodyRequest, FinishRequest, Completed };

  // Where bundles wait until the whole update has arrived: beside the updated folder, not in it, so that
  // the loader never opens one half written.
  static std::string StagingFolder();

  // Raised once, when the file has arrived whole.
  std::function<void()> completed;
  float progress = 0;
  bool isDone = false;
  // Empty while there is none.
  std::optional<std::string> error;
  // The full length, from the HEAD.
  int64_t maxlen = 0;
  // Bytes in the staged file.
  int64_t len = 0;
  // Bytes of the current body written so far.
  int64_t index = 0;
  std::string url;
  // The bundle's name.
  std::string path;
  // Where the bundle goes in the updated folder; the record's key.
  std::string savePath;
  // Where it is staged.
  std::string stagePath;
  // Empty for the platform bundle, which is always fetched whole.
  std::string version;
  State state = State::HeadRequest;

  void Start();
  void Update();
  void Stop() { isDone = true; }

 private:
  void OnHead();
  void OnBody();
  void WriteBuffer(std::string_view bytes);
  void Restart();
  void Fail(std::string text);

  std::optional<engine::HttpTransfer> request_;
  std::optional<engine::FileDescriptor> fs_;
  bool ranged_ = false;
  bool statusSeen_ = false;
};

}  // namespace game
