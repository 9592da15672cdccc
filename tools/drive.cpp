// drive [--content DIR] [--seed N] [--screen PATH] SCRIPT
// drive [--content DIR] [--seed N] --monkey EVENTS
// drive [--content DIR] [--seed N] --soak HOURS [--sample MINUTES]
// Runs the courseware headless on simulated time and works it from a script of commands, or plays
// it at random from the seed, checking after every event what must hold on every page (--monkey),
// or plays at random for hours of simulated time, sampling the memory it holds (--soak).
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "app/behaviours.h"
#include "tools/driver/driver.h"
#include "runtime/memory.h"
#include "tools/driver/monkey.h"

#ifndef COURSEWARE_CONTENT_DIR
#define COURSEWARE_CONTENT_DIR "content"
#endif

namespace {

int usage() {
    std::cerr << "usage: drive [--content DIR] [--seed N] [--screen PATH] SCRIPT\n"
                 "       drive [--content DIR] [--seed N] --monkey EVENTS\n"
                 "       drive [--content DIR] [--seed N] --soak HOURS [--sample MINUTES]\n";
    return 2;
}

bool number(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == 0 && out > 0;
}

// Random play from the seed; 0 when nothing failed, 1 with the seed, the event and the fault.
int monkey(const std::string& content, unsigned long long seed, driver::MonkeyOptions o) {
    driver::Driver d(content, seed);
    o.seed = seed;
    o.progress = &std::cout;
    driver::Monkey m(d, o);
    driver::MonkeyResult r = m.run();
    if (!r.ok) {
        std::cout << "monkey: seed " << seed << ", event " << r.event << ": " << r.invariant << "\n";
        std::cout << "the events before it, oldest first:\n";
        for (const auto& e : r.lastEvents) std::cout << "  " << e << "\n";
        std::cout << "0 passed, 1 failed\n";
        return 1;
    }
    std::cout << "monkey: seed " << seed << ": " << r.events << " events over " << r.screens.size() << " screens, "
              << r.simulatedHours << " h of simulated time, no fault\n";
    if (o.soakHours >= 3) {
        // Memory held flat: the resident size over the last hour is on average at most 5% above
        // that over the second hour (the first hour fills the caches). What it holds at one moment
        // follows the screens in the cache then, so single samples are not compared.
        auto mean = [&](double from, double to) {
            double sum = 0;
            int n = 0;
            for (const auto& s : r.memory)
                if (s.hours >= from && s.hours <= to) sum += s.megabytes, ++n;
            return n ? sum / n : 0.0;
        };
        double second = mean(1, 2), last = mean(o.soakHours - 1, o.soakHours);
        double growth = second > 0 ? (last - second) / second : 0;
        std::cout << "memory: " << second << " MB on average in the second hour, " << last << " MB in the last ("
                  << growth * 100 << "%)\n";
        if (growth > 0.05) {
            std::cout << "0 passed, 1 failed\n";
            return 1;
        }
    }
    std::cout << "1 passed, 0 failed\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = COURSEWARE_CONTENT_DIR, screen, script;
    unsigned long long seed = 1;
    driver::MonkeyOptions monkeyOpts;
    bool random = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        double v = 0;
        if (a == "--content" && i + 1 < argc) content = argv[++i];
        else if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--screen" && i + 1 < argc) screen = argv[++i];
        else if (a == "--monkey" && i + 1 < argc && number(argv[++i], v)) monkeyOpts.events = long(v), random = true;
        else if (a == "--soak" && i + 1 < argc && number(argv[++i], v)) monkeyOpts.soakHours = v, random = true;
        else if (a == "--sample" && i + 1 < argc && number(argv[++i], v)) monkeyOpts.sampleMinutes = v;
        else if (script.empty() && (a == "-" || a[0] != '-')) script = a;
        else return usage();
    }
    rt::keepMemoryFlat();
    app::registerAllBehaviours();
    if (random) return script.empty() && screen.empty() ? monkey(content, seed, monkeyOpts) : usage();
    if (script.empty()) return usage();
    std::ifstream file;
    std::istream* in = &std::cin;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::cerr << "drive: cannot read " << script << '\n';
            return 2;
        }
        in = &file;
    }
    driver::Driver d(content, seed);
    bool started = screen.empty() ? d.startShell() : d.startScreen(screen);
    for (auto& t : d.traces()) std::cerr << t << '\n';
    if (!started) {
        std::cerr << "drive: the first screen did not load\n";
        return 2;
    }
    return d.runScript(*in, std::cout);
}
