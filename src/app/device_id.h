#pragma once

#include <string>

namespace game {

// This installation's own identifier, made once and kept in the data folder. The account of a run that
// presents itself as no phone.
std::string DeviceUniqueIdentifier();

}  // namespace game
