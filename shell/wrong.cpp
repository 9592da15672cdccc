// The clip class `wrong` placed on the wrong-answer movies.
#include "shell/menus.h"

namespace shell {

void Wrong::setup() {
    const auto& clip = self();
    if (!clip) return;
    int last = kLastFrame;
    if (clip->frameCount() < kLastFrame) {
        trace(screen().path() + ": the wrong clip has " + std::to_string(clip->frameCount()) +
              " frames, not " + std::to_string(kLastFrame) + "; it ends on its last frame");
        last = clip->frameCount();
    }
    // The script is stored with the clip, so a strong pointer in it would keep the clip alive for
    // good. The locked copy holds the clip through its own removal from the parent.
    std::weak_ptr<rt::Clip> weak = clip;
    clip->addFrameScript(last, [weak] {
        auto c = weak.lock();
        if (!c) return;
        c->stop();
        if (auto p = c->parent()) p->removeChild(c);
    });
}

}  // namespace shell
