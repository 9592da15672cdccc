/*
 * Chooses the board by lesson number alone, so a page name other than ketang2 is traced but still
 * runs. The frame is set up before the board, and the frame's restart leads to the board's reF.
 */
#include "pages/presentation/props/props_page.h"

#include "pages/presentation/tables/presentation_frames.h"
#include "shell/page_id.h"

namespace presentation {

void PropsPage::setup() {
    const std::string& path = screen().path();
    auto id = shell::pageIdOf(path);
    row_ = id ? findBoard(id->lesson) : nullptr;
    if (!row_) {
        trace(path + ": no props board row for this screen; the page stays inert");
        return;
    }
    if (id->page != "ketang2") trace(path + ": a props board on a page other than ketang2; it runs lesson " +
                                     std::to_string(id->lesson) + "'s board");
    shell::FrameOptions fo{wiringOf(*row_)};
    fo.kind = shell::PageKind::Classroom2;
    fo.restartHandler = "reF";
    // board_ is filled in below; the lambda reads it only when a restart comes.
    fo.onRestart = [this] { board_->reF(); };
    frame_ = std::make_unique<shell::PageFrame>(*this, std::move(fo));
    board_ = std::make_unique<PropsBoard>(*this, *row_);
    frame_->setup();
    board_->setup();
}

}  // namespace presentation
