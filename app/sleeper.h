// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

class QEventLoop;

namespace kurvix {

// Holds the calling command for a while. The window owns one, so tests can
// watch its pauses without waiting through them.
class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleepFor(std::chrono::milliseconds duration) = 0;
    // As sleepFor, but Escape ends the sleep at once; returns whether it did.
    virtual bool sleepUnlessEscaped(std::chrono::milliseconds duration)
    {
        sleepFor(duration);
        return false;
    }
    // Ends the sleep under way, if any, before its time.
    virtual void wake() {}
};

// Waits in an event loop of its own that handles the window system's events
// (painting, closing, moving) and drops the user's input, so that the window
// keeps its picture on screen and can be closed, but a click or key press
// during the sleep does nothing.
class EventLoopSleeper final : public Sleeper {
public:
    void sleepFor(std::chrono::milliseconds duration) override;
    bool sleepUnlessEscaped(std::chrono::milliseconds duration) override;
    void wake() override;

private:
    bool sleep(std::chrono::milliseconds duration, bool escapeWakes);

    QEventLoop* loop_ = nullptr;  // of the sleep under way
};

}  // namespace kurvix
