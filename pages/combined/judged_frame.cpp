/*
 * Builds the page frame and the feedback overlay of a judged page: the page's actions move into
 * the frame as callbacks, and the overlay calls back into that frame to lift the answer lock.
 */
#include "pages/combined/judged_frame.h"

namespace combined {

std::unique_ptr<shell::PageFrame> judgedFrame(rt::Behaviour& page, shell::PageKind kind, shell::FrameWiring wiring,
                                              std::function<void()> restart, std::function<void()> judge) {
    shell::FrameOptions fo{std::move(wiring)};
    fo.kind = kind;
    fo.onRestart = std::move(restart);
    fo.onJudge = std::move(judge);
    auto frame = std::make_unique<shell::PageFrame>(page, std::move(fo));
    frame->setup();
    return frame;
}

std::unique_ptr<shell::FeedbackOverlay> unlockingFeedback(rt::Behaviour& page, shell::PageFrame& frame) {
    shell::FeedbackOptions fb;
    // Captured by reference, so the frame must outlive the overlay.
    fb.unlock = [&frame] { frame.unlockAnswer(); };
    auto feedback = std::make_unique<shell::FeedbackOverlay>(page, std::move(fb));
    feedback->setup();
    return feedback;
}

}  // namespace combined
