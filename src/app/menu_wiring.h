#pragma once

#include <filesystem>
#include <string>

namespace game {

// Hands the home screen its mode menu, settings, announcement board and rating prompt. With `browser` the
// privacy policy opens in the desktop's browser; without, as under test, it is only logged. The policy is
// the page below the web host: the build's own, or else the game server's root; with neither (offline), a
// copy that the game writes into the data folder.
void WireMenu(bool browser, std::string serverRoot, std::filesystem::path dataFolder);

// The address that the settings' privacy policy opens. Writes the copy when there is no web host.
std::string PrivacyPolicyAddress(const std::string& serverRoot, const std::filesystem::path& dataFolder);

}  // namespace game
