#pragma once
// The crayon button's own clip (library symbol btn_Color0_2): when an instance is first shown it
// rests on its frame 1, and its child `bg` shows the pressed look (frame 2) from a press on the
// crayon until a release over it (frame 1), wherever that press was made. What a click on the
// crayon does belongs to the page that holds it.
#include "runtime/screen.h"

namespace combined {

class CrayonLook : public rt::Behaviour {
public:
    static constexpr const char* symbol = "btn_Color0_2";
    void setup() override;
    void pressLook();  // bg to frame 2
    void plainLook();  // bg to frame 1
};

}  // namespace combined
