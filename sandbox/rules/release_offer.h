#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace sandbox {

// What the server-tuned configuration announces of a release folder: the newest version that has a code
// patch with its digest beside it, where the release is served, and that digest. Nothing when the folder
// holds no such patch.
std::optional<nlohmann::json> ReleaseOffer(const std::filesystem::path& releaseFolder,
                                           const std::string& root);

}  // namespace sandbox
