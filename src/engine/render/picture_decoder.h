#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// Turns pictures into pixels on threads of its own, so that a screen full of new art does not hold up the
// frames while it is decoded. Each job is known by a key; nothing is kept once its result has been taken.
class PictureDecoder {
 public:
  struct Result {
    // Nothing for a picture that is damaged.
    std::optional<Bitmap> pixels;
    // The most pixels a unit that the copy serves without looking soft.
    float density = 0;
    // With its edge repeated all round, ready for an atlas.
    bool bordered = false;
  };
  // Runs on a worker: it must touch nothing shared.
  using Job = std::function<Result()>;

  PictureDecoder() = default;
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // The key's result if its job has run; otherwise starts the job, unless it is under way, and answers
  // nothing.
  std::optional<Result> Poll(uint64_t key, const std::function<Job()>& makeJob);
  // The key's result, waiting for its job or running it here if no worker has come to it; nothing when no
  // job of the key was started.
  std::optional<Result> Wait(uint64_t key);
  // Lets go of results that nobody asked for since the last call, as of pictures no longer on the screen.
  void DropUnasked();
  // Jobs started and not yet taken.
  size_t pending() const;

 private:
  struct Entry {
    Job job;
    std::optional<Result> result;
    bool asked = true;
  };

  void Start(uint64_t key, Job job);
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::unordered_map<uint64_t, Entry> entries_;
  std::deque<uint64_t> queue_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace engine
