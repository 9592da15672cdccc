#pragma once
// The props board page (every lesson's second classroom page): finds its lesson's board row from
// its own content path and joins the page frame to the props board set up from that row.
#include <memory>

#include "pages/presentation/props/props_board.h"
#include "shell/page_frame.h"

namespace presentation {

class PropsPage : public rt::Behaviour {
public:
    void setup() override;

    const BoardRow* row() const { return row_; }
    PropsBoard* board() { return board_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }

private:
    const BoardRow* row_ = nullptr;
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<PropsBoard> board_;
};

}  // namespace presentation
