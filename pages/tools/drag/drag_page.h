#pragma once
// What every drag page starts from: its lesson page from its content path, and the page frame and
// feedback overlay it configures.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pages/tools/tables/tool_frames.h"
#include "shell/feedback.h"
#include "shell/page_frame.h"
#include "shell/page_id.h"

namespace tools::drag {

class DragPage : public rt::Behaviour {
public:
    shell::PageFrame* frame() { return frame_.get(); }
    shell::FeedbackOverlay* feedback() { return feedback_.get(); }
    virtual void panduan() {}   // the answer judge, where `da` is wired
    virtual void restartF() {}  // the local restart, where the page has one

protected:
    struct Where {
        int lesson = 0;
        std::string page;
        shell::PageKind kind = shell::PageKind::Exercise;
    };
    // The lesson page this screen is; nullopt when its path names none.
    std::optional<Where> where() const;
    // A page without a table row: a diagnostic trace, and the page stays inert.
    void inert(const char* family) const;
    // The frame options of a page: its kind and what its row wires (wiringOf(row)), with the
    // restart and the judge calling the page's own.
    shell::FrameOptions frameFor(const Where& w, shell::FrameWiring wiring);
    // The answer judge from `da`: the answer lock, then right or wrong feedback by the verdict.
    template <class Page>
    void judgeBy(Page* page, bool (Page::*jisuan)()) {
        frame_->lockAnswer();
        if ((page->*jisuan)()) feedback_->duiFun();
        else feedback_->cuoFun();
    }
    // Makes the frame and the overlay (the overlay releases the frame's answer lock unless the
    // options say otherwise). Their set-up steps are the page's to call, in its order.
    void makeFrame(shell::FrameOptions fo, shell::FeedbackOptions fb = {});

    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<shell::FeedbackOverlay> feedback_;
};

}  // namespace tools::drag
