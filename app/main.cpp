// courseware [--content DIR] [--quit-after MS] [--startup-time]
// Opens the window, starts the screen "start" from the content folder and runs until quit.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/behaviours.h"
#include "runtime/desktop/desktop.h"
#include "runtime/memory.h"
#include "runtime/stage.h"

#ifndef COURSEWARE_CONTENT_DIR
// Has to be a string literal, since usage() joins it to its neighbours at compile time.
#define COURSEWARE_CONTENT_DIR "content"
#endif

namespace {

// Returns 2 so that a bad argument can be reported and refused in one return statement; with a
// null `why` just the usage text is printed, and --help then returns 0 itself.
int usage(const char* why) {
    if (why) std::cerr << "courseware: " << why << '\n';
    std::cerr << "usage: courseware [--content DIR] [--quit-after MS] [--startup-time]\n"
                 "  --content DIR    the content folder (default " COURSEWARE_CONTENT_DIR ")\n"
                 "  --quit-after MS  end by itself after MS milliseconds (for smoke runs)\n"
                 "  --startup-time   say how long it took until the first frame was shown\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    auto started = std::chrono::steady_clock::now();
    std::string content = COURSEWARE_CONTENT_DIR;
    bool startupTime = false;
    // Negative means no --quit-after was given; the parser refuses negative values.
    double quitAfter = -1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--content" || a == "--quit-after") {
            // The next argument is taken as the value whatever it looks like: --content
            // --startup-time names a folder "--startup-time".
            if (i + 1 >= argc) return usage((a + " needs a value").c_str());
            std::string v = argv[++i];
            if (a == "--content") {
                content = v;
            } else {
                char* end = nullptr;
                quitAfter = std::strtod(v.c_str(), &end);
                // An unmoved `end` means no number was read, and a leftover character means
                // trailing text: 250 passes, 250ms stops at the m and is refused.
                if (end == v.c_str() || *end != 0 || quitAfter < 0) return usage("--quit-after needs milliseconds");
            }
        } else if (a == "--startup-time") {
            startupTime = true;
        } else if (a == "-h" || a == "--help") {
            usage(nullptr);
            return 0;
        } else {
            return usage(("unknown argument " + a).c_str());
        }
    }

    rt::keepMemoryFlat();
    // Comes before startScreen, so the behaviours are registered by the time the first screen
    // loads.
    app::registerAllBehaviours();
    rt::Stage stage(content);
    stage.setTraceSink([](const std::string& line) { std::cerr << line << '\n'; });

    rt::DesktopOptions opts;
    opts.fullScreen = true;
    // Declared after the stage it is built on, so it is destroyed before it.
    rt::Desktop desktop(stage, opts);
    if (!desktop.ok()) {
        std::cerr << "courseware: " << desktop.error() << '\n';
        return 1;
    }
    if (!stage.startScreen("start")) {
        std::cerr << "courseware: the screen \"start\" did not load from " << content << '\n';
        return 1;
    }
    desktop.drawIfChanged();  // the first frame, before any tick
    if (startupTime) {
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::cerr << "courseware: first frame shown " << ms << " ms after start\n";
    }
    desktop.run(quitAfter);
    return 0;
}
