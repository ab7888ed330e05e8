#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace release {

// The platform whose bundles a release carries: the desktop program plays the Android build's content.
inline constexpr char kPlatform[] = "Android";

// Digits and dots, such as "2.1.5", and nothing else: the text becomes a folder name.
bool IsVersionText(const std::string& version);

// root/<version>/AssetBundles/<platform>/, where a device fetches the content of that version.
std::filesystem::path ContentFolder(const std::filesystem::path& root, const std::string& version);

// Copies the built bundles that `content`'s AssetBundles/<platform>/versions.txt lists, the list itself and
// the platform bundle into ContentFolder(root, version), and answers the files written. Throws
// std::runtime_error, having written nothing, when the version is not a version text, the list names a
// path that leaves the folder or a bundle is missing.
std::vector<std::filesystem::path> PackContent(const std::filesystem::path& content,
                                               const std::filesystem::path& root, const std::string& version);

}  // namespace release
