#pragma once
// The scene pages' own controls: a clip that plays on when clicked, a timeline that plays once and
// rests, a picture switcher, covers that a click takes away, a two-step animation under two
// buttons, and the frame alone.
#include "pages/presentation/classroom/page_form.h"

namespace presentation {

class SceneControls : public PageForm {
public:
    using PageForm::PageForm;
    void setup() override;
    void restartF() override;
    void bangF();         // PlayOnClick
    void aFun(int k);     // Switcher
    void btnF(int k);     // Covers
    int n = 0;            // the control clicked last
};

// The two-step animation: `mc` (an instance of mc_13) rests on frame 1, plays its first step to
// frame 28 and, after a click on btnT1, its second step to frame 50. `flag` is true while a started
// step has not reached its rest frame, and after the second step.
class TwoStep : public PageForm {
public:
    using PageForm::PageForm;
    void setup() override;
    void restartF() override;
    bool setField(const std::string& name, int value) override;
    void btnF();
    bool flag = false;
};

// The library clip mc_13: its own frame actions stop it on frames 1, 28 and 50, and on frame 28
// also set the `flag` field of the page that holds it to false.
class StepClip : public rt::Behaviour {
public:
    void setup() override;
};

}  // namespace presentation
