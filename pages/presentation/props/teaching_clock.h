#pragma once
// The teaching clock: a clock face whose two hands `a0` and `a1` turn with the pointer. Press a
// hand, move the pointer over the clock, and the hand points from its pivot towards the pointer;
// a release over the clock lets go. The clip class of the clock symbol: it works by itself, and the
// page that holds it never refers to it.
#include "runtime/screen.h"

namespace presentation {

class TeachingClock : public rt::Behaviour {
public:
    static constexpr int kHands = 2;

    void setup() override;

    // Handlers
    void downF1(int hand);               // press on hand a<hand>
    void upF1();                         // release over the clock
    void moveF1(double stageX, double stageY);  // pointer move over the clock

    int aID = 0;
    bool isDown = false;
    int i = 0;
};

}  // namespace presentation
