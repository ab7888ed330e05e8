#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// Moving an update's staged bundles in, which a kill may break off: the moves and the device's new list are
// written down first, and the next start finishes them before the loader reads a bundle, so that the loader
// never meets a mix of two versions.
class MoveIn {
 public:
  static constexpr char markerFile[] = "moving.txt";

  // Each pair is a staged file and its place in the updated folder. Answers the error, empty on success; a
  // failure after the record was written is finished by the next start.
  static std::string Run(const std::vector<std::pair<std::string, std::string>>& moves,
                         const std::string& list);
  // Finishes a move that was broken off; nothing when none was. Answers the error, empty on success.
  static std::string FinishBrokenOff();
};

}  // namespace game
