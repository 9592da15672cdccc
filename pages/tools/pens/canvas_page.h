#pragma once
// The simple canvas pen pages: one pen picked up from its tray draws red lines on one surface `sp`
// masked by the clip `ss`. Press, move and release are heard on the whole screen; the restart wipes
// the surface and puts the pen down. Nothing is judged.
#include <memory>

#include "pages/tools/pens/held_tool.h"
#include "pages/tools/tables/pens_table.h"
#include "shell/page_frame.h"

namespace tools {

class CanvasPenPage : public rt::Behaviour {
public:
    static constexpr double lineWidth = 8;

    void setup() override;
    void downF(rt::Point at);
    void moveF(rt::Point at);
    void upF();
    void restartF();

    HeldTool* pen() { return pen_.get(); }
    shell::PageFrame* frame() { return frame_.get(); }
    std::shared_ptr<rt::Surface> sp;
    bool isDown = false;
    double oldX = 0, oldY = 0;

private:
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<HeldTool> pen_;
};

}  // namespace tools
