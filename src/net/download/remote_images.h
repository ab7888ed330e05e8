#pragma once

namespace game {

// Lets every remote image of the interface fetch its picture through the downloader.
void ConnectRemoteImages();

}  // namespace game
