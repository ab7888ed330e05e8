/*
 * Logs a line under both capture modes: the callback hears it each time, but standard error gets
 * it only when the capture overhears instead of diverting.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(LogCaptureTest, OverhearingLeavesTheLinesOnStandardError) {
  for (const auto& [mode, printed] :
       {std::pair{LogCapture::Mode::Overhear, "hello\n"}, {LogCapture::Mode::Divert, ""}}) {
    std::string heard;
    const LogCapture capture([&](LogLevel, std::string_view text) { heard = text; }, mode);
    testing::internal::CaptureStderr();
    LogInfo("hello");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), printed);
    EXPECT_EQ(heard, "hello");
  }
}

}  // namespace
}  // namespace engine
