#pragma once
// Pieces of the scene and classroom pages: label buttons, number sentences, and the small
// animations that show a lesson's idea (things counted one by one, two groups joining, some going
// away, hands of a clock turning). Every animation clip rests on frame 1, runs from frame 2 and stops
// on its last frame.
#include <string>
#include <utility>
#include <vector>

#include "content/gen/json_screen.h"

namespace gen::kit::scenes {

// A name not yet in the screen's library: base1, base2, ...
std::string fresh(Screen& s, const std::string& base);

// Centres of `count` things in rows of at most `perRow` at emoji size `size`, the block centred on
// the origin (the grid of kit::pictureGroup).
std::vector<std::pair<double, double>> grid(int count, double size, int perRow);

// A rounded button with a label (and a picture before it, if given), w x h, centred: up, over and
// down states.
std::string pillButton(Screen& s, const std::string& label, const std::string& fill, double w = 260, double h = 104,
                       const std::string& picture = "");
// A number sentence such as "3+2=5", bold and large, with true minus signs.
std::string sentence(Screen& s, const std::string& str, double size = 80, const std::string& colour = "");
// A caption in the page's softer ink.
std::string caption(Screen& s, const std::string& str, double size = 40, double width = 0);
// A pastel board w x h.
std::string board(Screen& s, double w, double h, const std::string& fill);
// An arrow from `from` to `to` with its head at `to`, bowed by `bend` (the curve's middle lies that
// far below the straight line; negative: above), as a shape symbol named `name`.
std::string arrow(Screen& s, const std::string& name, std::pair<double, double> from, std::pair<double, double> to, double bend,
                  const std::string& colour);

struct Motion {
    bool stopOnOne = false;  // a stop action on frame 1 too, so that a clip sent to frame 1 rests
    std::string sentence;    // shown once the things have moved ("" : none)
    double sentenceY = 0;    // where, below the things
    double padW = 0, padH = 0;  // a clip clicked as a whole: a hardly visible pad of w x h behind it
};

// `n` things appear one by one, the count growing beside them; frame 1 shows their faint outlines.
std::string countUpClip(Screen& s, const std::string& thing, int n, double size, int perRow, const Motion& m = {});
// Group `a` and group `b` stand apart on frame 1 and move together into one group.
std::string joinClip(Screen& s, const std::string& a, int na, const std::string& b, int nb, double size, int perRow,
                     const Motion& m = {});
// A row of ten places (a ten-frame) above the origin: `have` things rest in its first places and
// `add` more wait below it on the right. From frame 2 the rightmost of them rise into the empty places
// and the others move to the start of the row below: ten and the rest.
std::string makeTenClip(Screen& s, const std::string& thing, int have, int add, double size, const Motion& m = {});
// `total` things; the last `gone` move away by (dx, dy) and fade, and where they stood they stay
// crossed out (crossOutFrom), so that the clip ends on the whole with what went crossed out in it.
std::string leaveClip(Screen& s, const std::string& thing, int total, int gone, double size, int perRow, double dx, double dy,
                      const Motion& m = {});
// What stays where a thing that goes stood: from frame `from` its faded copy at (x, y), with a
// cross growing over it until frame `to`; both stay to the timeline's end.
void crossOutFrom(Screen& s, Timeline& t, const std::string& pic, double size, double x, double y, int from, int to);
// Still pictures, one a frame, each frame stopped.
std::string picturesClip(Screen& s, const std::vector<std::string>& pictures);
// A still picture of a few parts at offsets.
std::string still(Screen& s, const std::vector<std::pair<std::string, std::pair<double, double>>>& parts);

// A clock of radius r showing h:m; and one whose hands turn from 12:00 to h:m from frame 2.
std::string clock(Screen& s, double r, int h, int m);
std::string clockClip(Screen& s, double r, int h, int m, const Motion& mo = {});

}  // namespace gen::kit::scenes
