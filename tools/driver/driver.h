#pragma once
// Runs the courseware headless on simulated time and works it like a child would: pointer events
// at controls found by instance name, time passing, and expectations on what the screen shows.
// The `drive` tool and the page tests both use it.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "runtime/stage.h"

namespace driver {

class Driver {
public:
    explicit Driver(const std::string& contentRoot, std::uint64_t seed = 1);
    ~Driver();

    // Start the shell from `start` (the real program's way), or one screen alone.
    bool startShell();
    bool startScreen(const std::string& path);
    rt::Stage& stage() { return *stage_; }

    // Time passes: frames tick at the content's frame rate.
    void wait(double ms);
    void tickOnce();
    // The shell's current screen (the one slot holding a screen; the screen alone with startScreen).
    std::shared_ptr<rt::Screen> currentScreen() const;
    bool loadPending() const;
    // PATH: instance names joined by '/' from the current screen's root; "@shell/" starts from the shell.
    rt::NodePtr node(const std::string& path) const;
    std::string textOf(const std::string& path) const;  // the field's text, or its child `txt`'s
    // The overlay: "dui", "cuo" or "none".
    std::string overlay() const;

    // Pointer at the centre of a control's bounds, or at a stage point. false: no such control.
    bool press(const std::string& path);
    bool release(const std::string& path);
    bool click(const std::string& path);
    bool drag(const std::string& path, const std::string& to);
    void pressAt(double x, double y);
    void releaseAt(double x, double y);
    void clickAt(double x, double y);
    void move(double x, double y);

    // Trace lines seen so far (and since the last takeTraces()).
    const std::vector<std::string>& traces() const { return traces_; }
    std::vector<std::string> takeTraces();
    bool sawTrace(const std::string& text);  // since the last check; consumes what it saw
    bool playing(const std::string& symbol) const;
    bool silent() const;

    // Script interface: one command. Appends "FAIL ..." lines to `out` for failed expectations.
    // Returns false on an unknown command.
    struct Result {
        bool known = true;
        bool expectation = false;
        bool passed = true;
        std::string message;
    };
    Result command(const std::string& line, std::ostream& out);
    // Runs a whole script; prints failures and the closing "N passed, N failed" line.
    // Exit status: 0 all passed, 1 a failure, 2 an unknown command.
    int runScript(std::istream& in, std::ostream& out);
    std::string dump() const;
    // Render the stage now into a PNG (size "WxH", empty: the stage size).
    bool shot(const std::string& file, const std::string& size, std::ostream& out);

private:
    bool centreOf(const std::string& path, rt::Point& p) const;
    std::unique_ptr<rt::Stage> stage_;
    std::vector<std::string> traces_;
    size_t traceMark_ = 0;
    double frameAcc_ = 0;
};

}  // namespace driver
