#pragma once
// The page tables of the pen pages: drawing with a pick-up pen or a canvas pen, tapping marks, and
// colouring with pens, crayons and stamps. Plain data, one row per page, read by the page behaviours
// and by the content generator, so a page's picture asks exactly what its judge checks.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// ---- drawing with the pick-up pen --------------------------------------------------------
enum class PenForm {
    TwoPens,        // pen0 and pen1 picked up from the tray kuang, each with its own colour
    HeldFromSetup,  // one pen penmc in hand from the moment the page opens
};
enum class DrawTask { ClockHands, CircleGroups, DrawCircles, SplitGroup, CircleMore };

struct PenRow {
    int lesson = 0;
    std::string page;
    PenForm form = PenForm::TwoPens;
    double width = 5;
    std::vector<std::uint32_t> colours;  // Color0, Color1 (two pens) or penColor (one pen), 0xRRGGBB
    std::vector<int> wired;              // page buttons g<N> wired to the page chain
    std::string instruction;
    DrawTask task = DrawTask::ClockHands;
    std::vector<int> given;  // what the picture shows: hours on the clocks, group sizes
};

// ---- drawing with the simple canvas pen --------------------------------------------------
struct CanvasRow {
    int lesson = 0;
    std::string page;
    std::vector<int> wired;
    std::string instruction;
    DrawTask task = DrawTask::DrawCircles;
    std::vector<int> given;
};

// ---- tap-to-mark ---------------------------------------------------------------------------
enum class TapRule { ToggleWhileHeld, ShowWhileHeld, Toggle, Show };
enum class MarkTask {
    ValueIs,     // each mark lies on a card with a sum; flag 1: the card comes out `target`
    LightStars,  // free: tap stars to light them; nothing is judged
};

struct MarkRow {
    int lesson = 0;
    std::string page;
    int first = 0;   // the index of the first mark a<first>
    int count = 0;   // how many marks
    TapRule rule = TapRule::Toggle;
    bool pen = false;        // a pen `pen` with its tray `kuang`; the tap rule tests it
    std::vector<int> flags;  // duiArr: expected alpha of each mark in index order; empty: not judged
    bool restartPutsPenDown = false;
    std::vector<int> wired;
    std::vector<int> unwired;
    std::string instruction;
    MarkTask task = MarkTask::ValueIs;
    int target = 0;
    std::vector<std::string> cards;  // ValueIs: the sum on each mark's card, in index order
    // aNum, the loop bound over the marks: the last index + 1.
    int aNum() const { return first + count; }
    bool judged() const { return !flags.empty(); }
};

// ---- colour pens -------------------------------------------------------------------------
enum class ColourForm {
    Plain,    // pens pen0..pen3, pictures hua<k>, colour answer seArr
    Card,     // the plain form, and a card a1 dragged onto one of the targets b1, b2
    Record,   // tools a1, a2 colour b1..b5 by tool number; the record BoxArr is judged
    Apples,   // one pen colours apple0, apple1; cards a0..a5 snap to hidden targets; no judge
};

struct ColourRow {
    int lesson = 0;
    std::string page;
    ColourForm form = ColourForm::Plain;
    int huaNum = 0;          // pictures to colour
    std::vector<int> seArr;  // the colour answer: the frame each picture must show (duiArr on the record page)
    int cardTarget = 0;      // Card form: the target the card must lie on (b<cardTarget>)
    std::vector<int> wired;
    std::string instruction;
    std::vector<int> given;            // how many things each picture shows, in picture order
    std::vector<std::string> cards;    // or the sum each picture shows
    std::vector<int> cardValues;       // Apples form: the numbers on the apples the cards go to
};

// ---- crayon and stamp colouring ----------------------------------------------------------
struct CrayonRow {
    int lesson = 18;
    std::string page = "lian1";
    std::string instruction;
    // The seven cards b0..b6: pairs (b0, b1), (b2, b3), (b4, b5) come out the same; b6 stands alone.
    std::vector<std::string> cards;
};

struct StampRow {
    int lesson = 11;
    std::string page = "lian1";
    std::string instruction;
    // For the items b1..b8 in order: the frame the content labels "dui" (1: left as it is,
    // 2: stamped with a1, 3: stamped with a2).
    std::vector<int> duiFrames;
    std::vector<int> counts;  // how many things each item shows
};

const std::vector<PenRow>& penPages();
const std::vector<CanvasRow>& canvasPages();
const std::vector<MarkRow>& markPages();
const std::vector<ColourRow>& colourPages();
const CrayonRow& crayonPage();
const StampRow& stampPage();

const PenRow* findPenPage(int lesson, const std::string& page);
const CanvasRow* findCanvasPage(int lesson, const std::string& page);
const MarkRow* findMarkPage(int lesson, const std::string& page);
const ColourRow* findColourPage(int lesson, const std::string& page);

// The value of a sum the pictures print: numbers joined by "+" and "-" ("10-3-4"); -1 when the
// text is no such sum.
int valueOf(const std::string& sum);

}  // namespace tools
