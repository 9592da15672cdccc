#pragma once
// The dice roll: a click on a die plays it from frame 2 (its roll animation) and starts a one-shot
// timer of 3000 ms whose handle replaces `t` (a timer still pending from an earlier click is not
// cancelled; its handle is simply no longer held). When a timer fires, the die stops on the frame
// labelled "f<v>" for a face v drawn from the stage's random source, each face with chance 1/6, and
// the timer whose handle `t` holds at that moment is cancelled. In the locked form no die takes
// clicks while a roll runs; the roll's end gives every die its click back.
//
// A page owns one:
//   tools::taps::DiceConfig c;
//   c.dice = {"c1", "c2"}; c.locked = true; c.clickHandler = "cFun";
//   dice = std::make_unique<tools::taps::DiceRoll>(page, c);
//   dice->setup();   // one step of the page's set-up: wires each die's click
#include <string>
#include <vector>

#include "runtime/stage.h"

namespace tools::taps {

struct DiceConfig {
    std::vector<std::string> dice;      // the placed dice, by instance name
    bool locked = false;                // no die takes clicks while one rolls
    std::string clickHandler = "yao";   // the click handler's name (listener identity)
    double rollMs = 3000;
};

class DiceRoll {
public:
    DiceRoll(rt::Behaviour& page, DiceConfig cfg);
    void setup();

    void roll(const std::string& die);  // yao / cFun on the named die
    void dianshu();                     // the roll's timer fired

    // The face for a uniform u in [0, 1): 1 + floor(6u), kept within 1..6.
    static int face(double u);

    rt::ClipPtr die(const std::string& name) const;
    bool takesClicks(const std::string& die) const;  // its click handler is wired now
    rt::TimerId t = 0;   // the handle of the timer started last
    std::string value;   // the last roll, "1" to "6"; "" before any
    int dian = 0;        // the instance-name index of the die that rolled last (0 for a name without one)

private:
    void wire(bool on);
    rt::Behaviour& page_;
    DiceConfig cfg_;
    std::string rolling_;  // the die the next timer stops
};

}  // namespace tools::taps
