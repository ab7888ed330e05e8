#pragma once

namespace game {

// Puts the stand-in ad network behind the ads, as the network a device would have.
void WireAds();

}  // namespace game
