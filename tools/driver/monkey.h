#pragma once
// Random play: presses, releases, moves, drags, clicks and pauses at random, biased towards the
// controls and draggable items of the screen shown, over every screen the shell reaches. After
// every pointer event and every frame it checks what must hold on every page:
//   - no handler, timer, sound end or load completion of an unloaded screen runs;
//   - once the shell has shown a screen, it shows exactly one whenever no load is pending;
//   - every feedback movie loads, and leaves the page at its last frame;
//   - a page judged from its answer button shows one feedback movie at a time, and the button
//     takes the pointer again once no movie is left;
//   - the page's own bounds (shell::SelfCheck: clone lists within their stocks).
// Everything follows from the seed, so a failure can be played again.
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/driver/driver.h"

namespace driver {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long events = 1000;     // pointer events, drags, clicks and pauses
    double soakHours = 0;   // > 0: play on until this much simulated time has passed
    double sampleMinutes = 10;  // the soak's memory samples, in simulated minutes
    std::ostream* progress = nullptr;  // memory samples and the closing lines go here
};

struct MemorySample {
    double hours;
    double megabytes;  // resident set size
};

struct MonkeyResult {
    bool ok = true;
    long event = 0;           // the event after which an invariant failed
    std::string invariant;    // what failed
    std::vector<std::string> lastEvents;  // the events before the failure, oldest first
    long events = 0;
    std::set<std::string> screens;  // every screen shown
    double simulatedHours = 0;
    std::vector<MemorySample> memory;
};

// The resident set size of this process in megabytes (0 where it cannot be read).
double residentMegabytes();

class Monkey {
public:
    Monkey(Driver& d, MonkeyOptions o);
    ~Monkey();
    MonkeyResult run();

private:
    struct Overlay {
        std::weak_ptr<rt::Loader> loader;
        std::uint64_t seenAt = 0;    // tick first seen
        std::uint64_t loadedAt = 0;  // tick its movie was first seen (0: still loading)
    };
    // One event of play; returns its description.
    std::string step();
    std::string clickSomething();
    std::string dragSomething();
    std::string pointAnywhere();
    std::string pause();
    std::string navigate();
    void tick();
    void check(bool afterTick);
    void fail(const std::string& what);
    std::vector<rt::NodePtr> controls() const;
    std::vector<rt::NodePtr> places() const;
    rt::Point randomPoint();
    rt::Point centre(const rt::NodePtr& n);
    double uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    int below(int n) { return n <= 0 ? 0 : int(rng_() % std::uint64_t(n)); }

    Driver& d_;
    MonkeyOptions o_;
    std::mt19937_64 rng_;
    MonkeyResult r_;
    std::deque<std::string> recent_;
    std::string watchFault_;
    bool shellShown_ = false;
    std::map<const rt::Loader*, Overlay> overlays_;
    std::weak_ptr<rt::Screen> overlayPage_;
};

}  // namespace driver
