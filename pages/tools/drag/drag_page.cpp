/*
 * Gives the drag pages their shared start: the path lookup, the frame options and the building of
 * frame and overlay.
 */
#include "pages/tools/drag/drag_page.h"

namespace tools::drag {

std::optional<DragPage::Where> DragPage::where() const {
    auto id = shell::pageIdOf(screen().path());
    auto kind = id ? shell::pageKindOf(id->page) : std::nullopt;
    if (!id || !kind) return std::nullopt;
    return Where{id->lesson, id->page, *kind};
}

void DragPage::inert(const char* family) const {
    trace(screen().path() + ": no " + family + " row for this screen; the page stays inert");
}

shell::FrameOptions DragPage::frameFor(const Where& w, shell::FrameWiring wiring) {
    shell::FrameOptions fo{std::move(wiring)};
    fo.kind = w.kind;
    // restartF and panduan are virtual, so these callbacks reach the derived page's overrides.
    fo.onRestart = [this] { restartF(); };
    fo.onJudge = [this] { panduan(); };
    return fo;
}

void DragPage::makeFrame(shell::FrameOptions fo, shell::FeedbackOptions fb) {
    frame_ = std::make_unique<shell::PageFrame>(*this, std::move(fo));
    // A page's own unlock is kept; the default looks up frame_ when it runs, not here.
    if (!fb.unlock) fb.unlock = [this] { frame_->unlockAnswer(); };
    feedback_ = std::make_unique<shell::FeedbackOverlay>(*this, std::move(fb));
}

}  // namespace tools::drag
