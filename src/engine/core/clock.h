#pragma once

#include <atomic>
#include <chrono>

namespace engine {

// The game's only source of time and of the calendar. Readable from any thread.
class Clock {
 public:
  using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

  virtual ~Clock() = default;

  // Seconds from an arbitrary start. Never goes back.
  virtual double Steady() const = 0;
  // The device's wall clock, which its owner can set to anything.
  virtual Moment Now() const = 0;
  // What the local time zone adds to UTC at that moment.
  virtual std::chrono::seconds UtcOffset(Moment moment) const = 0;
};

class SystemClock final : public Clock {
 public:
  double Steady() const override;
  Moment Now() const override;
  std::chrono::seconds UtcOffset(Moment moment) const override;
};

// Makes the C library read the local time zone once rather than look at its file at every conversion, as
// the archive reader does for each entry. Call it first in main, before any thread starts.
void PinTimeZone();

// Moves only when told to. It starts at ten in the morning of 2 March 2026, in China's time zone.
class VirtualClock final : public Clock {
 public:
  double Steady() const override { return steady_; }
  Moment Now() const override;
  std::chrono::seconds UtcOffset(Moment) const override { return std::chrono::hours(8); }

  void Advance(double seconds) { steady_ += seconds; }
  // Sets the wall clock alone, as the device's owner would.
  void SetNow(Moment moment) { start_ = start_.load() + (moment - Now()); }

 private:
  std::atomic<double> steady_ = 0;
  std::atomic<Moment> start_ =
      Moment(std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(2));
};

}  // namespace engine
