#pragma once
// The page tables of the tap pages: tap paths, free linking, dot joining, two-way choice, instant
// taps, order taps, answer reveal and frame-only pages, and the dice. Plain data, one row per page,
// read by the page behaviours and by the content generator, so a page's picture asks exactly what
// its judge checks.
#include <string>
#include <vector>

namespace tools {

// ---- tap paths -------------------------------------------------------------------------------
enum class PathForm {
    InOrder,    // points a1..aN, tapped in the order of duiArr; the path begins at the first tap
    FromStart,  // a start point a0 and points a1..aN; the answer's points in any order, the last one last
};
struct TapPathRow {
    int lesson = 0;
    std::string page;
    PathForm form = PathForm::InOrder;
    int points = 0;           // a1 .. a<points>
    std::vector<int> duiArr;  // the answer (FromStart: ascending, its last entry the end point)
    std::vector<int> wired;
    std::vector<int> unwired;
    bool titleTrace = false;  // the title button writes "aa" when it starts the narration
    std::string instruction;
    // What the picture shows at each point a1..aN: InOrder, the number of things at the point;
    // FromStart, 1 where the point holds a thing to fetch (every other point holds none).
    std::vector<int> shows;
    int endPoint() const { return duiArr.empty() ? 0 : duiArr.back(); }
};

// ---- free linking -----------------------------------------------------------------------------
struct FreeLinkRow {
    int lesson = 10;
    std::string page = "tiandi2";
    int aNum = 10;             // items a0 .. a<aNum - 1>
    std::vector<int> wired;
    bool titleTrace = false;  // the title button writes "aa" when it starts the narration
    std::string instruction;
    std::vector<int> counts;   // the dots each item shows, in index order
    int total = 0;             // what two linked items make together
};

// ---- dot joining ------------------------------------------------------------------------------
struct DotJoinRow {
    int lesson = 21;
    std::string page = "tiandi2";
    int aNum = 39;             // dots a0 .. a<aNum - 1>; the answer is 0, 1, .., aNum - 1
    std::vector<int> wired;
    bool titleTrace = false;  // the title button writes "aa" when it starts the narration
    std::string instruction;
};

// ---- two-way choice ---------------------------------------------------------------------------
struct ChoiceRow {
    int lesson = 0;
    std::string page;
    int right = 1;             // the item (a1 or a2) that must show frame 2
    std::vector<int> wired;
    std::string instruction;
    std::vector<std::string> pictures[2];  // the things each item shows (emoji), a1 then a2
};

// ---- instant taps -----------------------------------------------------------------------------
struct InstantRow {
    int lesson = 0;
    std::string page;
    int items = 0;             // a1 .. a<items>
    std::vector<int> rights;   // the right items
    std::vector<int> wired;
    std::vector<int> unwired;
    std::string instruction;
    std::vector<std::string> pictures;  // what lies under each item (emoji, repeated by counts)
    std::vector<int> counts;
};

// ---- order taps -------------------------------------------------------------------------------
struct OrderRow {
    int lesson = 4;
    std::string page = "tiandi4";
    std::vector<int> wired;
    std::vector<int> unwired;
    std::string instruction;
    std::string thing;               // a0..a3: the thing in four sizes, smallest first
    std::vector<double> sizes;       // its four sizes, in tap order
    std::vector<std::string> decoys; // a4, a5
};

// ---- answer reveal and frame-only pages -------------------------------------------------------
enum class RevealForm { Reveal, FrameOnly };
struct RevealRow {
    int lesson = 0;
    std::string page;
    RevealForm form = RevealForm::FrameOnly;
    std::vector<int> wired;
    std::vector<int> unwired;
    std::string instruction;
    std::vector<std::string> pictures;  // groups shown in the picture (emoji)
    std::vector<int> counts;            // how many of each
    std::string answer;                 // Reveal: what `mc` shows
};

// ---- dice -------------------------------------------------------------------------------------
enum class DiceForm {
    OneDie,    // die shaizi and tokens a1..a4 dragged freely
    Swatches,  // dice c1, c2 (no die takes clicks while one rolls), brush, swatches and cells
};
struct DiceRow {
    int lesson = 0;
    std::string page;
    DiceForm form = DiceForm::OneDie;
    std::vector<int> wired;
    std::vector<int> unwired;
    std::string instruction;
    int tokens = 0;     // OneDie: a1 .. a<tokens>
    int swatches = 0;   // Swatches: a1 .. a<swatches>, colour k on frame k of brush and cells
    int cells = 0;      // Swatches: b1 .. b<cells>
    int cellColumns = 0;
};

const std::vector<TapPathRow>& tapPathPages();
const FreeLinkRow& freeLinkPage();
const DotJoinRow& dotJoinPage();
const std::vector<ChoiceRow>& choicePages();
const std::vector<InstantRow>& instantPages();
const OrderRow& orderPage();
const std::vector<RevealRow>& revealPages();
const std::vector<DiceRow>& dicePages();

const TapPathRow* findTapPathPage(int lesson, const std::string& page);
const ChoiceRow* findChoicePage(int lesson, const std::string& page);
const InstantRow* findInstantPage(int lesson, const std::string& page);
const RevealRow* findRevealPage(int lesson, const std::string& page);
const DiceRow* findDicePage(int lesson, const std::string& page);

// The roll's colours: frame k of the brush and the cells shows swatchColours()[k - 1] (0xRRGGBB);
// colour 1 is the cells' blank look.
const std::vector<unsigned>& swatchColours();

}  // namespace tools
