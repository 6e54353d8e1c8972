#pragma once

#include <cstdint>

namespace engine {

// Source of real time for the loop. The application reads it once per display frame; tests inject a
// ManualClock and so run with exact frame durations.
class IClock {
public:
    virtual ~IClock() = default;
    // Monotonic time in nanoseconds; only differences are used.
    virtual std::int64_t nowNanoseconds() = 0;
};

// The platform's high-resolution counter.
class SdlClock : public IClock {
public:
    SdlClock();
    std::int64_t nowNanoseconds() override;

private:
    std::uint64_t frequency_;
};

// Time moves only when told to.
class ManualClock : public IClock {
public:
    std::int64_t nowNanoseconds() override { return now_; }
    void advanceSeconds(double seconds);
    void advanceNanoseconds(std::int64_t nanoseconds) { now_ += nanoseconds; }

private:
    std::int64_t now_ = 0;
};

}  // namespace engine
