#pragma once

#include <malloc.h>
#include <time.h>

#include <fstream>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define MEASURE_UNDER_ASAN 1
#endif
#endif

namespace measure {

// The process's resident memory, in KiB, as the kernel counts it.
inline long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  return -1;
}

// What the process's allocations hold, in KiB: neither the allocator's free pages nor its quarantine, so
// that a figure of it stays the same from run to run where the resident memory does not.
inline long HeapKiB() {
#ifdef MEASURE_UNDER_ASAN
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#endif
}

inline double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Of the calling thread alone, so that the game's server and loader threads are not counted in a frame.
inline double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
inline double ProcessCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }
inline double WallSeconds() { return CpuSeconds(CLOCK_MONOTONIC); }

}  // namespace measure
