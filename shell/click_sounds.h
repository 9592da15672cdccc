#pragma once
// The right and wrong click sounds `Rsond` and `Wsond`: played when a single drop, tap or link is
// judged at once. A page makes one instance of each at set-up and keeps both for its life; each
// play goes on the page channel, so the title button's stop of that channel also stops it.
#include <string>

#include "shell/page_frame.h"

namespace shell {

class ClickSounds {
public:
    ClickSounds(rt::Behaviour& page, PageFrame& frame) : page_(page), frame_(frame) {}
    // Makes the page's instances (the fields the pages name `rs`/`ws` or `sr`/`sw`). A content file
    // without one of the symbols gives a diagnostic trace; that sound then stays silent.
    void setup();
    void right();  // Rsond
    void wrong();  // Wsond

    std::string rs, ws;  // the symbols made at set-up ("" when missing)

private:
    rt::Behaviour& page_;
    PageFrame& frame_;
};

}  // namespace shell
