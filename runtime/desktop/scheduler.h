#pragma once
// Frame timing against a clock. Frame n is due at n * period after the start; the grid never moves,
// so rounding and late wake-ups never add up to drift. When the loop falls behind it catches up a
// few frames at once and drops the rest, landing back on the grid.
#include <cmath>
#include <cstdint>

namespace rt {

class FrameScheduler {
public:
    // fps <= 0 (or not a number) falls back to 24 frames per second.
    explicit FrameScheduler(double fps, int maxCatchUp = 3) : maxCatchUp_(maxCatchUp < 1 ? 1 : maxCatchUp) {
        setFps(fps, 0);
    }

    // Restart the grid at `nowMs` with a new rate: the next frame is one period after it.
    void setFps(double fps, double nowMs) {
        fps_ = (fps > 0 && std::isfinite(fps)) ? fps : 24;
        startMs_ = nowMs;
        next_ = 1;
    }
    double fps() const { return fps_; }
    double periodMs() const { return 1000.0 / fps_; }

    // How many ticks to run at clock time `nowMs` (ms since the start). At most maxCatchUp; frames
    // beyond that are skipped. Consumes them: asking again at the same time returns 0.
    int framesDue(double nowMs) {
        if (!(nowMs >= dueMs(next_))) return 0;
        // the last frame whose due time has passed
        std::int64_t last = std::int64_t(std::floor((nowMs - startMs_) * fps_ / 1000.0));
        if (dueMs(last) > nowMs) --last;          // guard the floating-point edge
        while (dueMs(last + 1) <= nowMs) ++last;  // both ways
        std::int64_t due = last - next_ + 1;
        if (due <= 0) return 0;
        int run = due > maxCatchUp_ ? maxCatchUp_ : int(due);
        next_ = last + 1;
        return run;
    }

    // The clock time at which the next frame falls due.
    double nextDueMs() const { return dueMs(next_); }
    // Frames consumed so far, ticked or skipped.
    std::int64_t framesPassed() const { return next_ - 1; }

private:
    double dueMs(std::int64_t n) const { return startMs_ + double(n) * 1000.0 / fps_; }
    double fps_ = 24;
    double startMs_ = 0;
    std::int64_t next_ = 1;
    int maxCatchUp_;
};

}  // namespace rt
