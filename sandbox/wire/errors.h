#pragma once

#include <stdexcept>
#include <string>

namespace sandbox {

// The server's own codes. The client logs those from 40000 to 59999 as errors, which all of these are.
namespace errcode {
inline constexpr int kOk = 0;
inline constexpr int kMalformed = 40001;
inline constexpr int kDenied = 40003;
inline constexpr int kUnknownPlayer = 40004;
inline constexpr int kUnknownRoute = 40404;
inline constexpr int kNotYet = 41001;
inline constexpr int kNothingDue = 42001;
inline constexpr int kNoEnergy = 42002;
inline constexpr int kNoIngots = 42003;
inline constexpr int kNoTips = 42004;
inline constexpr int kBookFull = 42005;
inline constexpr int kNotOwned = 42006;
inline constexpr int kOwned = 42007;
inline constexpr int kNotForSale = 42008;
inline constexpr int kScripted = 49001;
inline constexpr int kOutage = 50301;
}  // namespace errcode

// A request that breaks the wire rules. It changes nothing and is answered with HTTP 400.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A sound request that the rules turn down. It changes nothing and is answered with HTTP 200.
struct Refusal : std::runtime_error {
  Refusal(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int code;
};

}  // namespace sandbox
