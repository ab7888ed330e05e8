#pragma once

#include <string>

#include "content_builder/sounds/mastering.h"

namespace content {

std::string EncodeMp3(const Recording& recording);
// For a recording whose end runs on into its start.
std::string EncodeLoopingMp3(const Recording& recording);

}  // namespace content
