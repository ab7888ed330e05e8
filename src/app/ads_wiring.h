#pragma once

#include <memory>

namespace sandbox {
class AdNetwork;
}

namespace game {

// Puts the stand-in ad network behind the ads, as the network a device would have. Answers it, so that a
// test can script its errors and delays.
std::shared_ptr<sandbox::AdNetwork> WireAds();

}  // namespace game
