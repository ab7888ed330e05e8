/*
 * Writes one 64-bit draw as hexadecimal, padded with zeros to full width, which moves the shared
 * sequence on by one step.
 */
#include "sandbox/rules/random.h"

#include <fmt/format.h>

namespace sandbox {

std::string Random::Token() { return fmt::format("{:016x}", engine_()); }

}  // namespace sandbox
