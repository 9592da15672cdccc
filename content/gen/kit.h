#pragma once
// The kit every screen is built from: the palette, the stage grid, text and picture helpers, icon
// buttons, the page frame shared by every lesson page, the number tiles and answer slots, and
// narration. Page families use these so that one change of style reaches every page.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/gen/generator.h"
#include "content/gen/json_screen.h"
#include "shell/frame_wiring.h"

namespace gen::kit {

// ---- palette -----------------------------------------------------------------------------
namespace colour {
inline const std::string navy = "#1d3a6b";    // numbers and text
inline const std::string ink = "#2b4c7e";     // softer text
inline const std::string cream = "#fff6df";   // tile faces, panels
inline const std::string sky = "#bfe6ff";     // background top
inline const std::string skyCream = "#fff8e6";  // background bottom
inline const std::string white = "#ffffff";
inline const std::string green = "#5cbf6a";   // the check button, right
inline const std::string orange = "#ffae42";
inline const std::string coral = "#ff7f6e";
inline const std::string pink = "#ff9ec4";
inline const std::string violet = "#a58cf0";
inline const std::string blue = "#5aa9f0";
inline const std::string teal = "#4cc3b5";
inline const std::string yellow = "#ffd34d";
// Pastel panel colours, one accent per page family.
inline const std::vector<std::string> pastels = {"#ffe3b3", "#d7f0d2", "#d6e9ff", "#ffd9e4", "#e6dcff", "#cfeee9"};
inline const std::vector<std::string> accents = {orange, green, blue, pink, violet, teal};
}  // namespace colour

// Mixes two "#rrggbb" colours: t = 0 gives a, 1 gives b.
std::string mix(const std::string& a, const std::string& b, double t);
std::string lighter(const std::string& c, double t = 0.35);
std::string darker(const std::string& c, double t = 0.2);
// "#rrggbb" with an alpha 0..1 appended.
std::string withAlpha(const std::string& c, double alpha);

// ---- the stage grid ----------------------------------------------------------------------
constexpr double kMargin = 48;
constexpr double kTargetMin = 96;  // the smallest pointer target

// Where the page frame's controls sit (centres and radii); page art keeps clear of them.
namespace frame {
constexpr double backX = 104, backY = 104, backR = 56;
constexpr double titleBtnX = 240, titleBtnY = 104, titleBtnR = 56;
constexpr double titleTextX = 320;   // the page title starts here, left aligned, centred on backY
constexpr double titleTextW = 1200;  // keeps clear of the shell's badge and window buttons top right
constexpr double restartX = 104, restartY = 976, restartR = 56;
constexpr double daX = 1782, daY = 942, daR = 90;
constexpr double pageY = 984, pageR = 48, pageStep = 128;
// The free area for a page's own content.
constexpr double contentTop = 180, contentBottom = 880, contentLeft = kMargin, contentRight = 1920 - kMargin;
}  // namespace frame

// ---- text and pictures -------------------------------------------------------------------
// A label as a child reads it: every "-" a true minus sign "−", as wide and clear as the plus, and
// a clock time "3 00" as "3:00". Page code keeps reading and writing the labels themselves.
std::string asRead(const std::string& label);
// The `shown` map of a text field that takes these labels: each label that reads otherwise than it
// is written, with how it reads.
std::map<std::string, std::string> shownOf(const std::vector<std::string>& labels);

// Each returns the symbol's name; the text box is centred on the symbol's registration point
// (left edge on it for align "left").
std::string text(Screen& s, const std::string& name, const std::string& str, double size, const std::string& colour,
                 bool bold = false, double width = 0, const std::string& align = "center");
std::string title(Screen& s, const std::string& name, const std::string& str, double width = frame::titleTextW,
                  const std::string& align = "left");  // 56 px bold
std::string instruction(Screen& s, const std::string& name, const std::string& str, double width = 1600,
                        const std::string& align = "center");  // 40 px
// A colour emoji picture, `size` px (at most 100), centred on its registration point. The symbol
// is named after the emoji and size, so asking twice gives the same symbol.
std::string emoji(Screen& s, const std::string& e, double size = 96);

// A counting group: `count` copies of an emoji in rows of at most `perRow`, packed close so that
// separate groups read apart; centred on its registration point. The last `crossed` of them are
// crossed out (those that went away, shown among the things they left). Symbol named after its
// content.
std::string pictureGroup(Screen& s, const std::string& e, int count, double size = 80, int perRow = 5, int crossed = 0);
// The width and height pictureGroup() takes for the same arguments.
std::pair<double, double> pictureGroupSize(int count, double size = 80, int perRow = 5);
// A crossed-out thing: its picture faded to kCrossedAlpha under a red cross (crossMark, sized for
// the emoji size). addThing() puts one thing, crossed out or not, at (x, y) on a timeline; with
// `mouse` false it lets the pointer through to what holds it.
constexpr double kCrossedAlpha = 0.55;
std::string crossMark(Screen& s, double size);
void addThing(Screen& s, Timeline& t, const std::string& pic, double size, double x, double y, bool crossed, bool mouse = true);
// A number sentence as it is written out for reading: "16-3=" as "16 − 3 =", every sign spaced,
// the minus a true minus sign.
std::string spacedSentence(const std::string& sentence);
// A sign of a number sentence ("+", "-", "=", ">", "<"), bold 72 px like the tile numbers.
std::string sign(Screen& s, const std::string& sign);
// A pastel board (rounded panel with a soft shadow) of w x h centred on its registration point.
std::string board(Screen& s, const std::string& name, double w, double h, const std::string& fill = colour::cream,
                  const std::string& border = "#ffffff");

// ---- shapes ------------------------------------------------------------------------------
// A full-stage sky-to-cream gradient with soft hills and a few clouds, as a shape symbol. The
// backgrounds are scenery to the layout checks.
std::string skyBackground(Screen& s, const std::string& name = "bg_sky");
// The same sky without its clouds, for screens whose cards would leave pieces of cloud between them.
std::string cloudlessSkyBackground(Screen& s, const std::string& name = "bg_sky_cloudless");
// A plain vertical gradient over the stage.
std::string gradientBackground(Screen& s, const std::string& name, const std::string& top, const std::string& bottom);
// A rounded panel centred on the origin with a soft shadow below: a panel to the layout checks,
// whose items lie inside it.
Shape panel(double w, double h, const std::string& fill, double radius = 36, const std::string& border = "");
// A puffy cloud centred on (cx, cy).
Shape cloud(double cx, double cy, double w, const std::string& fill = "#ffffff");
// A five-point star centred on (cx, cy).
Shape star(double cx, double cy, double r, const std::string& fill = colour::yellow, const std::string& edge = "#f0a818");

// A box seen from the front, a little from above and from the right: its front face w x h, its
// top and right faces d deep, lit from the top left; w + d wide and h + d high, centred on the
// origin. A cuboid is drawn plainly longer than it is high, a cube with w = h.
Shape box(double w, double h, double d, const std::string& fill, double edge = 3);

// Icons drawn into a circle of radius r about the origin, in colour `ink`.
using Icon = std::function<Shape(double r, const std::string& ink)>;
Shape iconHouse(double r, const std::string& ink);
Shape iconRestart(double r, const std::string& ink);
Shape iconCheck(double r, const std::string& ink);
Shape iconSpeaker(double r, const std::string& ink);
Shape iconSpeakerWaves(double r, const std::string& ink);
Shape iconCross(double r, const std::string& ink);
Shape iconWindow(double r, const std::string& ink);
Shape iconFullScreen(double r, const std::string& ink);
Shape iconBack(double r, const std::string& ink);

// A round button centred on its registration point: up, over (lighter, a little larger) and
// down (darker, pressed) states. Returns the button symbol's name.
std::string roundButton(Screen& s, const std::string& name, double r, const std::string& fill, const Icon& icon,
                        const std::string& ink = colour::white);
// A round button with a number or a short label on it.
std::string labelButton(Screen& s, const std::string& name, double r, const std::string& fill, const std::string& label,
                        double size, const std::string& ink = colour::white);
// The same two, for a control placed where it does nothing: a flat grey disc with a faded icon or
// label, and one state only, so it shows no hover and no pressed look.
std::string inactiveRoundButton(Screen& s, const std::string& name, double r, const Icon& icon);
std::string inactiveLabelButton(Screen& s, const std::string& name, double r, const std::string& label, double size);

// ---- the page frame ----------------------------------------------------------------------
struct FrameOptions {
    int page = 0;  // the current page, marked among the page buttons (0: no mark)
    std::string accent = colour::orange;
    std::string title;        // the page title beside the speaker; empty: none
    std::string titleSpeech;  // spoken by title_sond; empty: the title
    bool titleSound = true;   // title_sond is made (section entry pages); false: the title shows only
    // What the page's behaviour wires (the row's wiringOf): which of restart, da and the page
    // buttons are placed, and which of them look pressable.
    shell::FrameWiring wiring;
};
// The bottom layer of a lesson page: the sky-to-cream background (instance "bg").
void pageBackground(Screen& s);
// The controls on top: _back, title_btn, the title text and title_sond, and as the wiring places
// them restart, da and the page buttons g<N> centred along the bottom. A control placed without a
// handler takes the inactive look. The current page is marked; its mark is a page button only
// where the page places one for it, and otherwise a picture.
// Call after the page's own layers so that the controls stay on top.
void pageFrame(Screen& s, Generator& g, const FrameOptions& o);
// The click sound symbol ("click") every screen with buttons may play.
std::string clickSound(Screen& s, Generator& g);
// The right and wrong click sounds `Rsond` (a bright chime) and `Wsond` (a soft low tone) of pages
// that judge a single drop, tap or link at once.
void judgeSounds(Screen& s, Generator& g);

// ---- tiles and slots ---------------------------------------------------------------------
// Adds the tile symbols: `shu` (cream number tile) and `shu1` (the "-" tile, pink). Both are
// 2-frame clips centred on the registration point with a text field `txt` (bold 72 px, blank
// when "99"): frame 1 is the tile face, frame 2 the empty-slot face (dashed outline on white).
void tileSymbols(Screen& s);
constexpr double kTile = 120;
// A tile at (x, y) (frame 1) / an answer slot (a `shu` placed on frame 2).
Layer& placeTile(Timeline& t, const std::string& name, double x, double y, const std::string& symbol = "shu");
Layer& placeSlot(Timeline& t, const std::string& name, double x, double y);

// ---- narration ---------------------------------------------------------------------------
// A spoken prompt as sound symbol `symbol` (sond, s_g4, title_sond, s_r1, s_qj1, ...).
std::string narration(Screen& s, Generator& g, const std::string& symbol, const std::string& text);

}  // namespace gen::kit
