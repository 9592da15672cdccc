#pragma once
// The colour pens: held tools whose pick-up notes the colour they give, pictures that a click sends
// to that colour's frame while a tool is in hand, the colour reset of a restart and the colour check.
//
// A page (or a tile page beside its tile engine) owns one and configures it; the defaults are the
// four pens pen0..pen3 on frames 2..5, the tray kuang, and pictures hua0..hua<huaNum-1>:
//   tools::ColourPensConfig c;
//   c.huaNum = 9;                     // the pictures
//   c.seArr = {2, 3, 2, ...};         // the frame each picture must show (empty: never judged)
//   pens = std::make_unique<tools::ColourPens>(page, c);
//   pens->setup();                    // one step of the page's set-up
//   ... pens->jisuan() in the answer judge, pens->reset() in the restart.
// Other tools (crayons, stamps, one pen) set `tools` (Part of the held tool's configuration),
// `penFrameOffset` and `frameOf`.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pages/tools/pens/held_tool.h"

namespace tools {

class ColourPens;

struct ColourPensConfig {
    HeldToolConfig tools{.form = HeldForm::SeveralTools, .prefix = "pen", .first = 0, .count = 4};
    // Tool k goes to frame k + offset at set-up and stops there; nullopt: its frame is left alone.
    std::optional<int> penFrameOffset = 2;
    std::string itemPrefix = "hua";
    int itemFirst = 0;
    int huaNum = 0;
    std::vector<int> seArr;
    std::string itemHandler = "huaFun";
    bool needsHeld = true;     // false: a click colours with the tool picked up last, in hand or not
    bool armOnPickUp = false;  // the pictures take clicks only from the first pick-up on
    // The frame a click gives; unset: colorID, the frame the tool showed when it was picked up.
    std::function<int(const ColourPens&)> frameOf;
    // After a picture took its frame (index, frame): a record kept beside the frames.
    std::function<void(int index, int frame)> onColour;
};

class ColourPens {
public:
    ColourPens(rt::Behaviour& page, ColourPensConfig cfg);
    void setup();

    void huaFun(int index);  // a click on picture itemPrefix<index>
    bool jisuan();           // every picture up to the length of seArr shows its answer frame
    void reset();            // every picture to frame 1; every tool home, none in hand

    HeldTool& held() { return *held_; }
    const HeldTool& held() const { return *held_; }
    std::shared_ptr<rt::Clip> item(int index) const;
    int itemCount() const { return int(items_.size()); }
    int firstDifference() const { return firstDiff_; }  // the picture the last check stopped at (-1: none)

    int colorID = 0;
    bool flag = false;

private:
    void arm();
    rt::Behaviour& page_;
    ColourPensConfig cfg_;
    std::unique_ptr<HeldTool> held_;
    std::vector<std::shared_ptr<rt::Clip>> items_;
    bool armed_ = false;
    int firstDiff_ = -1;
};

// The frame of a node that is a clip (1 for anything else: an untouched picture).
int frameOf(const rt::NodePtr& n);

}  // namespace tools
