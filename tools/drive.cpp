// drive [--content DIR] [--seed N] [--screen PATH] SCRIPT
// Runs the courseware headless on simulated time and works it from a script of commands.
#include <fstream>
#include <iostream>
#include <string>

#include "app/behaviours.h"
#include "tools/driver/driver.h"

#ifndef COURSEWARE_CONTENT_DIR
#define COURSEWARE_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
    std::string content = COURSEWARE_CONTENT_DIR, screen, script;
    unsigned long long seed = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--content" && i + 1 < argc) content = argv[++i];
        else if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--screen" && i + 1 < argc) screen = argv[++i];
        else if (script.empty() && (a == "-" || a[0] != '-')) script = a;
        else {
            std::cerr << "usage: drive [--content DIR] [--seed N] [--screen PATH] SCRIPT\n";
            return 2;
        }
    }
    if (script.empty()) {
        std::cerr << "usage: drive [--content DIR] [--seed N] [--screen PATH] SCRIPT\n";
        return 2;
    }
    app::registerAllBehaviours();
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
