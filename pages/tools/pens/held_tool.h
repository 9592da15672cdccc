#pragma once
// The held tool: a placed clip (a pen, a crayon, a stamp) that a click picks up; from then on it
// follows the pointer on every frame tick until a click on its tray puts it, and every other tool of
// the page, back home. While a tool is in hand it takes no pointer input, so the clicks that colour,
// mark, switch tools or put it down reach what lies beneath it.
//
// One component in three forms. A page (or a tile page beside its tile engine) owns one and
// configures it:
//   tools::HeldToolConfig c;
//   c.form = tools::HeldForm::SeveralTools;   // or OneTool ("pen", home p), HeldFromSetup ("penmc")
//   c.prefix = "pen"; c.first = 0; c.count = 4; // pen0..pen3 (several-tool form)
//   c.tray = "kuang";                          // "" for a page without a tray
//   c.raiseAtPickUp = false;                   // the variation raised once at set-up: call raise()
//   held = std::make_unique<tools::HeldTool>(page, c);
//   held->setup();                             // one step of the page's set-up
// and reads `isPen` (and `penID`) where its drawing, marking or colouring asks whether a tool is in
// hand. A local restart that puts the tool down calls fangxia().
#include <functional>
#include <string>
#include <vector>

#include "runtime/screen.h"

namespace tools {

enum class HeldForm {
    OneTool,        // a single tool with its home point p; picked up where it lies
    SeveralTools,   // a row prefix+index with homes xarr/yarr; a pick-up sends every tool home first
    HeldFromSetup,  // one tool on the pointer from set-up on: no pick-up, no tray, no put-down
};

struct HeldToolConfig {
    HeldForm form = HeldForm::SeveralTools;
    std::string name = "pen";    // the single tool (OneTool, HeldFromSetup)
    std::string prefix = "pen";  // the row (SeveralTools): prefix + index, first .. first+count-1
    int first = 0;
    int count = 0;
    std::string tray = "kuang";  // "": no tray
    bool raiseAtPickUp = true;   // false: the page raises the tools once at set-up (raise())
    // Handler names (listener identities): the pick-up, the follow and the put-down.
    std::string pickHandler = "penChoose";
    std::string followHandler = "gensui";
    std::string putHandler = "fangxia";
    // Runs after every pick-up with the picked tool's index (0 in the single-tool forms).
    std::function<void(int index)> onPickUp;
};

class HeldTool {
public:
    HeldTool(rt::Behaviour& page, HeldToolConfig cfg);

    // Records the homes and wires each tool's click and the tray's click; `isPen` false. The
    // held-from-set-up form raises its tool, switches its input off and starts the follow here.
    void setup();

    void penChoose(int index);  // pick up tool `index` (the single tool: any index)
    void gensui();              // one follow step: the held tool's origin onto the pointer
    void fangxia();             // put every tool down: homes, isPen false, follow off
    void raise();               // raise every tool to the top of its parent now

    rt::NodePtr tool(int index) const;  // by index (the single tool: index ignored); null if none
    rt::NodePtr held() const;           // the tool in hand, or null
    int indexOf(const std::string& instanceName) const;  // -1 when it names no tool
    bool following() const;
    const HeldToolConfig& config() const { return cfg_; }
    int toolCount() const { return int(tools_.size()); }

    bool isPen = false;
    int penID = -1;               // the index picked up last (several-tool form); kept after a put-down
    std::vector<double> xarr, yarr;  // homes by index - first (several-tool form)
    rt::Point p;                  // the home of the single tool

private:
    void sendHome(int slot);
    int slotOf(int index) const;
    rt::Behaviour& page_;
    HeldToolConfig cfg_;
    std::vector<rt::NodePtr> tools_;  // by slot (index - first); one entry in the single-tool forms
    int heldSlot_ = -1;
};

}  // namespace tools
