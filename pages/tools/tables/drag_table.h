#pragma once
// The drag page tables: one row per page where the child drags cards, pictures or counters onto
// targets. Plain data, read by the page behaviours and by the content generator, so that a page's
// picture and its judge cannot drift apart.
#include <string>
#include <vector>

namespace tools {

// ---- self-judging card pages: a card is right on every hotspot that shows its text ----------
enum class CardTask {
    Count,    // hotspot k lies on a group of `counts[k]` things; its text is that count
    Compare,  // hotspots come in pairs over two groups; the larger group's spot reads "多", the other "少"
};

struct CardRow {
    int lesson = 0;
    std::string page;                 // "tiandi1", "lian1"
    std::vector<std::string> cards;   // the text of a1..aK
    std::vector<std::string> spots;   // the text of b1..bH (more hotspots than cards)
    std::vector<int> counts;          // the size of the group under each hotspot
    std::vector<std::string> things;  // the emoji of each hotspot's group
    std::vector<int> wired;           // page buttons wired to the page chain
    bool localRestartInPlace = false; // a practice page that restarts without a reload
    CardTask task = CardTask::Count;
    std::string instruction;
};
const std::vector<CardRow>& cardPages();
const CardRow* findCardPage(int lesson, const std::string& page);

// ---- drop-sort: items 1..split go into bin b1, the others into b2 ---------------------------
struct SortDropRow {
    int lesson = 0;
    std::string page;
    std::vector<std::string> items;  // the text of a1..a7
    int split = 3;                   // items a1..a<split> belong in b1
    std::vector<std::string> bins;   // the caption of b1 and b2
    std::string instruction;
};
const SortDropRow& sortDropPage();

// ---- drop-fill: an item is right on a picture of the same symbol value ----------------------
struct FillDropRow {
    int lesson = 0;
    std::string page;
    std::vector<std::string> itemSymbols;     // the library symbol of a1..a6
    std::vector<std::string> pictureSymbols;  // the library symbol of b1..b6
    std::string thing;                        // what the pictures show
    std::string instruction;
};
const FillDropRow& fillDropPage();

// ---- free-drag counting: a set number of items on each region ------------------------------
struct CountDragRow {
    int lesson = 0;
    std::string page;
    int items = 0;             // a1..a<items>
    std::vector<int> targets;  // region b<k+1> must hold exactly targets[k] items
    std::vector<int> wired;
    std::vector<int> unwired;  // page buttons placed without a handler
    std::string thing;         // what the items show
    std::string instruction;
};
const std::vector<CountDragRow>& countDragPages();
const CountDragRow* findCountDragPage(int lesson, const std::string& page);

// ---- drop slots: items snap onto targets; the judge reads who lies where --------------------
enum class HitRule { Point, Overlap };  // point: the item's box holds the target's origin
enum class DropScope {
    PressedLast,     // the item pressed last is tested
    EveryItem,       // every item is tested at every release
    ReceivedRelease  // the item under the release is tested
};
enum class SlotJudge {
    RowNumbers,  // each slot's card value against the answer row; every slot must hold a card
    RowTexts,    // two slots, the first card found on each, against the answer row
    Place,       // item k belongs on target k
    Text,        // an item belongs on a target with the same text
    Value,       // an item belongs on a target whose symbol carries the same number
    Coverage,    // every judged target covered by some item
};
enum class SlotTask {
    OnesDigit,   // slot k: how many ones the number `given[k]` holds
    TenPlus,     // slot k: x in "10 + x = given[k]"
    CountShapes, // slot k: how many things of kind k the picture shows (`given` counts them)
    NumberLine,  // card k (number given[k]) belongs on the number line at its mark, slot k
    Bundles,     // item k (a ten and given[k] - 10 ones) belongs on the area showing given[k]
    Feed,        // each of the judged areas takes a thing; the other areas are elsewhere
    Shapes,      // items and areas named by shape
    Dots,        // piece k shows a digit; slot k lies on a group of that many dots
};

struct SlotRow {
    int lesson = 0;
    std::string page;
    std::string itemPrefix = "a";    // a<k> or btn<k>
    int firstItem = 0, items = 0;    // itemPrefix<firstItem> .. itemPrefix<firstItem + items - 1>
    std::string targetPrefix = "b";  // b<k> or area<k>
    int firstTarget = 0, targets = 0;
    int judgedTargets = 0;           // the targets the drop and the judge use (the first ones)
    bool hideTargets = true;         // drop slots are made transparent at set-up
    HitRule drop = HitRule::Point;
    DropScope scope = DropScope::PressedLast;
    SlotJudge judge = SlotJudge::RowNumbers;
    HitRule judgeRule = HitRule::Point;  // the test the place, text, value and coverage judges use
    std::vector<int> answer;             // duiArr: the expected number of each slot
    std::vector<std::string> itemTexts;  // each item's txt ("" when it has none)
    std::vector<std::string> targetTexts;
    std::vector<std::string> itemSymbols;  // the library symbol of each item ("" for the default)
    std::vector<std::string> targetSymbols;
    std::vector<int> wired, unwired;
    SlotTask task = SlotTask::OnesDigit;
    std::vector<int> given;  // the numbers the picture shows (see SlotTask)
    std::string instruction;
};
const std::vector<SlotRow>& slotPages();
const SlotRow* findSlotPage(int lesson, const std::string& page);

}  // namespace tools
