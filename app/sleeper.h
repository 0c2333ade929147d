#pragma once

#include <chrono>
#include <thread>

namespace kurvix {

// Blocks the calling thread. The window owns one, so tests can watch its
// pauses without waiting through them.
class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleepFor(std::chrono::milliseconds duration) = 0;
};

// Sleeps for real, handling nothing meanwhile.
class ThreadSleeper final : public Sleeper {
public:
    void sleepFor(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace kurvix
