// The props boards of the 24 lessons (menu/lession<N>/ketang2): a felt board to build on, and on
// the right a panel of props that suit the lesson (things to count, counters, sticks, solids,
// number, sign and time cards), drawn from the lesson's row of board parameters so that the panel
// holds exactly the props the page gathers, and lesson 24's teaching clock.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/families/lessons.h"
#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "pages/presentation/tables/presentation_frames.h"
#include "pages/presentation/tables/props_table.h"

namespace {

using namespace gen;
namespace k = gen::kit;
namespace c = gen::kit::colour;
using presentation::BoardRow;

// ---- the page's places -------------------------------------------------------------------

// The panel's visible window, and the felt board on the left; the panel's frame (`menu`) lies
// round the window with its hint below it.
struct Places {
    double winX = 1360, winY = 180, winW = 496, winH = 624;
    double feltX = 72, feltY = 172, feltW = 1236, feltH = 700;
    double frameX() const { return winX - 16; }
    double frameW() const { return winW + 32; }
    static constexpr double frameY = 164, frameH = 700;
};

// The clock lesson's time cards read "十一点半" at 32 px and more, four to a row so that each time
// in digits sits beside itself in words: its panel is wider, its felt only as wide as the clock needs.
Places placesOf(const BoardRow& row) {
    Places p;
    if (row.clock) {
        p.winX = 1016, p.winW = 840;
        p.feltW = 904;
    }
    return p;
}
constexpr double kMenuBtnX = 1782, kMenuBtnY = 958, kMenuBtnR = 78;
constexpr double kRotateX = 1590, kRotateY = 958, kRotateR = 62;
constexpr double kClockX = 600, kClockY = 522, kClockR = 300;

// ---- what a prop is ----------------------------------------------------------------------

enum class Kind { Emoji, Card, Label, Counter, Stick, Bundle, Solid, Dots, TenFrame };

// One plain record serves for all kinds, and the kind decides which fields count: n matters for
// dot cards, size for emojis. The short makers below fill it by position, so the order of the
// fields must not change.
struct Prop {
    Kind kind = Kind::Emoji;
    std::string what;  // the emoji, the card's text, the counter's colour, the solid's name
    int n = 0;         // dots on a dot card
    double size = 1;   // an emoji's size against the others (a small thing beside a big one)
};

Prop emo(const std::string& e, double size = 1) { return {Kind::Emoji, e, 0, size}; }
Prop card(const std::string& t) { return {Kind::Card, t}; }
// A label has no text of its own; its card gets a text field that is filled later from the row's
// labels.
Prop label() { return {Kind::Label, ""}; }
Prop counter(const std::string& colour) { return {Kind::Counter, colour}; }
Prop stick() { return {Kind::Stick, c::yellow}; }
Prop bundle() { return {Kind::Bundle, c::yellow}; }
Prop solid(const std::string& name) { return {Kind::Solid, name}; }
Prop dots(int n) { return {Kind::Dots, "", n}; }
Prop tenFrame() { return {Kind::TenFrame, ""}; }

// The leading hash matters: counterArt cuts off the first character to build a symbol name.
const std::string kRed = "#f0564a", kYellow = "#ffc93c", kBlue = "#4a90e2", kGreen = "#59c36a";

void addAll(std::vector<Prop>& out, std::initializer_list<const char*> emojis) {
    for (const char* e : emojis) out.push_back(emo(e));
}
// Both ends are included, so 0 to 5 adds six cards.
void addCards(std::vector<Prop>& out, int from, int to) {
    for (int n = from; n <= to; ++n) out.push_back(card(std::to_string(n)));
}
void addLabels(std::vector<Prop>& out, int count) {
    for (int i = 0; i < count; ++i) out.push_back(label());
}

// Each lesson's props, prop 0 first. Labelled props come first, as the row's labels require.
std::vector<Prop> propsOf(const BoardRow& row) {
    std::vector<Prop> p;
    addLabels(p, int(row.labels.size()));
    switch (row.lesson) {
        case 1:
            addAll(p, {"🌳", "🏠", "🌷", "🌻", "🍄", "🐥", "🐰", "🐶", "🐱", "🐸", "🐼", "🐵", "🦋"});
            break;
        case 2:
            addAll(p, {"🐰", "🥕", "🐿️", "🌰", "🐵", "🍌", "🐼", "🎋", "🐱", "🐟", "🐶", "🦴", "🐭", "🧀", "🐝",
                       "🌼", "🐻", "🍯", "🐔", "🍎", "🍐", "🍊", "🍓", "🍇", "🥛", "🍪", "🎈", "⭐", "🌸",
                       "🍵", "🍴", "🍚"});
            break;
        case 3:
            addAll(p, {"🍎", "🍐", "🍊", "🍋", "🍌", "🍉", "🍇", "🍓", "🍒", "🍑", "🐥", "🐰", "🐟", "🐦", "🐞",
                       "🌸", "⭐", "🎈", "🚗"});
            break;
        case 4:
            // a big thing, then a small one
            for (const char* e : {"🐘", "🐭", "🦒", "🐇", "🐳", "🐟", "🌳", "🌱", "🚌", "🚲"})
                p.push_back(emo(e, p.size() % 2 ? 0.6 : 1));
            break;
        case 5:
            addAll(p, {"🧒", "🚗", "🐥", "🐰", "🐻", "🐼", "🐸", "🐵", "🐷"});
            break;
        case 6:
            addAll(p, {"🍎", "🍐", "🍊", "🍓", "🐟", "🐦", "🐥", "🌸", "⭐", "🎈"});
            p.push_back(counter(kRed));
            break;
        case 7:
            addAll(p, {"🎈", "🍎", "🍐", "🐟", "🐦", "🐥", "🍓", "🌸", "⭐", "🚗", "🐞"});
            p.push_back(counter(kYellow));
            break;
        case 8:
            addCards(p, 0, 5);
            for (const char* s : {"+", "-", "="}) p.push_back(card(s));
            addAll(p, {"🍽️", "🥚", "🍎", "🐟", "🐦"});
            p.push_back(counter(kRed));
            p.push_back(counter(kBlue));
            break;
        case 9:
            for (const char* s : {"cuboid", "cube", "cylinder", "sphere"}) p.push_back(solid(s));
            // Things of everyday that plainly show their solid: a long carton and a juice box beside
            // the die and the ice cube (the box and gift emoji are drawn nearly as cubes).
            p.push_back(solid("carton"));
            addAll(p, {"🧃", "🥫", "⚽", "🎲", "🧊", "🏀", "🥁", "📚", "🍊", "🎾"});
            break;
        case 10:
            addAll(p, {"🐞", "🦋", "🐝", "🐌", "🐛", "🐜", "🍎", "🍐", "🍊", "🌸", "🌼", "⭐"});
            break;
        case 11:
            p.push_back(card("8"));
            p.push_back(card("9"));
            addAll(p, {"🐙", "🐠", "🐟", "🐬", "🦀", "🐚", "🐳", "🦑", "🐢", "🐸"});
            break;
        case 12:
            for (int n = 1; n <= 10; ++n) p.push_back(dots(n));
            addCards(p, 1, 10);
            break;
        case 13:
            addAll(p, {"🍎", "🍐", "🍊", "🍓", "🍌", "🍒", "🍇"});
            p.push_back(counter(kRed));
            addAll(p, {"🐟", "🐦", "🐥", "🐞", "🧺"});
            break;
        case 14:
            addAll(p, {"🍎", "🍐", "🍊", "🍓", "🍌", "🍇", "🐟", "🐠", "🐦", "🐥", "🐰", "🐞", "🦋", "🌸", "🎈", "⭐"});
            addCards(p, 0, 9);
            p.push_back(card("+"));
            p.push_back(card("="));
            break;
        case 15:
            addAll(p, {"🍎", "🍐", "🍊", "🍌", "🍇", "🐶", "🐱", "🐰", "🐼", "🐵", "🚗", "🚌", "🚲", "✈️", "🚂",
                       "⚽", "🏀", "🎾", "⚾", "🏐", "🍓", "🍒", "🍑", "🐟", "🐠", "🐦", "🐥", "🌸", "🌼", "🌷",
                       "⭐", "🎈", "🍄", "🐞", "🦋"});
            for (const auto& col : {kRed, kYellow, kBlue, kGreen}) p.push_back(counter(col));
            break;
        case 16:
            addCards(p, 0, 10);
            for (const char* s : {"+", "-", "="}) p.push_back(card(s));
            for (const auto& col : {kRed, kYellow, kBlue, kGreen}) p.push_back(counter(col));
            break;
        case 17:
            addCards(p, 1, 10);
            addAll(p, {"🐦", "🐥", "🐤", "🦆", "🐧", "🐔", "🦉", "🐟", "🐠", "🐰", "🐶", "🐱", "🐼", "🐵", "🍎",
                       "🍐", "🍊", "🍓", "🌸", "⭐"});
            for (const char* s : {"+", "-", "="}) p.push_back(card(s));
            p.push_back(counter(kRed));
            p.push_back(counter(kBlue));
            addAll(p, {"🌳"});
            break;
        case 18:
            addCards(p, 0, 9);
            addAll(p, {"🧒", "👧", "👦", "👩", "👨", "👵", "👴", "🐶", "🐱", "🐰", "🚗", "🚕", "🚙", "🚓", "🚑",
                       "🚒", "🚚", "🚲", "🛵", "🚜"});
            for (const char* s : {"+", "-", "="}) p.push_back(card(s));
            p.push_back(counter(kRed));
            p.push_back(counter(kBlue));
            addCards(p, 10, 20);
            addAll(p, {"🚌", "🚏", "🚦", "🏠", "🏫", "🌳", "⛽"});
            break;
        case 19:
            p.push_back(bundle());
            p.push_back(stick());
            p.push_back(counter(kRed));
            p.push_back(counter(kYellow));
            p.push_back(card("10"));
            p.push_back(card("1"));
            addAll(p, {"🍎", "⭐"});
            break;
        case 20:
            addCards(p, 11, 20);
            addAll(p, {"🌸", "🌼", "🌷", "🌻", "🍎", "🍓", "🐞", "🦋", "⭐", "🎈"});
            p.push_back(bundle());
            p.push_back(stick());
            p.push_back(counter(kRed));
            break;
        case 21:
            addAll(p, {"🍎", "🍐", "🍊", "🍓", "🍌", "🍇", "🐟", "🐦", "🐥", "🐰", "🐞", "🌸", "⭐", "🎈", "🚗"});
            break;
        case 22:
            addCards(p, 0, 20);
            addAll(p, {"🍓", "🍎", "🍐", "🍊", "🍑", "🍒", "🍇", "🍋", "🍌"});
            p.push_back(card("+"));
            p.push_back(card("="));
            for (int i = 0; i < 10; ++i) p.push_back(stick());
            addAll(p, {"🐟", "🐦", "🐥", "🐰", "🐞", "🦋", "🌸", "⭐", "🎈", "⚽"});
            break;
        case 23:
            addCards(p, 1, 20);
            p.push_back(card("+"));
            p.push_back(card("="));
            for (const auto& col : {kRed, kYellow, kBlue}) p.push_back(counter(col));
            p.push_back(tenFrame());
            break;
        case 24:
            break;
        default:
            throw std::runtime_error("lesson " + std::to_string(row.lesson) + ": no props chosen for its board");
    }
    if (int(p.size()) != row.toyNum)
        throw std::runtime_error("lesson " + std::to_string(row.lesson) + ": " + std::to_string(p.size()) +
                                 " props chosen for a board of " + std::to_string(row.toyNum));
    return p;
}

// ---- prop symbols ------------------------------------------------------------------------

// A prop's symbol and the size it draws at scale 1.
struct Art {
    // The drawing is centred on the symbol's origin, and w and h tell the panel how far to shrink
    // it to fit a cell.
    std::string symbol;
    double w = 0, h = 0;
};

// The size a clone should have on the page, whatever its clone scale.
double cloneTarget(Kind kind) {
    // What the number measures depends on the kind: the height of a card, the diameter of a
    // counter, the length of a stick or bundle, the width of a dot card or ten frame. For an emoji
    // it is the font size, before the prop's own size factor.
    switch (kind) {
        case Kind::Emoji: return 110;
        case Kind::Card:
        case Kind::Label: return 130;
        case Kind::Counter: return 90;
        case Kind::Stick: return 140;
        case Kind::Bundle: return 150;
        case Kind::Solid: return 150;
        case Kind::Dots: return 240;
        case Kind::TenFrame: return 300;
    }
    // Every kind returns above; this line gives a value outside the enum a result as well.
    return 110;
}

// A text as part of a symbol name: letters and digits stay, other bytes in hex.
std::string nameOf(const std::string& text) {
    static const char* const hex = "0123456789abcdef";
    std::string out;
    // The bytes are read as unsigned because isalnum must not be given a negative value, and
    // because the shift below has to yield an index from 0 to 15. "10" stays as it is, "+" becomes
    // x2b, and an emoji becomes its UTF-8 bytes in hex.
    for (unsigned char ch : text) {
        if (std::isalnum(ch)) out += char(ch);
        else out += std::string("x") + hex[ch >> 4] + hex[ch & 15];
    }
    return out;
}

// Signs get a darker card than numbers. A label card passes an empty text and so gets the cream
// one.
std::string cardColour(const std::string& text) {
    if (text == "+" || text == "-" || text == "=" || text == ">" || text == "<") return "#ffe3b3";
    return c::cream;
}

// A rounded card of w x h centred on the origin, with a text in it: the card's own text, or a
// field `txt` that the board writes its label into.
Art cardArt(Screen& s, const std::string& text, bool labelled, double w, double h, double textSize) {
    std::string key = (labelled ? std::string("label") : "card_" + nameOf(text)) + "_" + fmt(w) + "x" + fmt(h);
    std::string name = "prop_" + key;
    if (s.has(name)) return {name, w, h};
    Shape face;
    double r = std::min(w, h) * 0.16;
    face.rect(-w / 2, -h / 2 + h * 0.05, w, h, r).fill("#1d3a6b26");
    face.rect(-w / 2, -h / 2, w, h, r).fill(cardColour(text)).stroke("#f0c98a", std::max(1.5, h * 0.035));
    TextSpec t;
    t.text = k::asRead(text);
    t.x = -w / 2, t.y = -h / 2, t.w = w, t.h = h;
    t.size = textSize;
    t.bold = true;
    t.color = c::navy;
    Timeline tl(1);
    tl.add(s.shape(name + "_face", face));
    tl.add(s.text(name + "_text", t)).name(labelled ? "txt" : "num");
    return {s.clip(name, tl), w, h};
}

Art counterArt(Screen& s, const std::string& colour, double d) {
    // Colour and diameter are both in the name, so red and blue counters, or one colour at two
    // scales, do not share a drawing.
    std::string name = "prop_counter_" + colour.substr(1) + "_" + fmt(d);
    if (!s.has(name)) {
        Shape sh;
        double r = d / 2;
        sh.circle(0, r * 0.08, r).fill("#1d3a6b30");
        // The gradient's centre lies up and to the left of the disc's, which together with the
        // pale spot below makes the counter look lit from the top left.
        sh.circle(0, 0, r).fill(Paint::radial(-r * 0.3, -r * 0.3, r * 0.1, r * 1.2, {{0, k::lighter(colour, 0.45)}, {1, colour}}))
            .stroke(k::darker(colour, 0.2), std::max(1.0, r * 0.06));
        sh.ellipse(-r * 0.3, -r * 0.38, r * 0.28, r * 0.16).fill("#ffffff80");
        Timeline tl(1);
        tl.add(s.shape(name + "_art", sh));
        s.clip(name, tl);
    }
    return {name, d, d};
}

// The parameter x is the stick's middle. The gradient is laid from x as well, so a stick keeps its
// shading wherever bundleArt puts it.
Shape stickShape(double x, double len, double w, const std::string& colour) {
    Shape sh;
    sh.rect(x - w / 2, -len / 2, w, len, w / 2).fill(Paint::linear(x - w / 2, 0, x + w / 2, 0,
                                                                    {{0, k::lighter(colour, 0.3)}, {1, k::darker(colour, 0.12)}}))
        .stroke(k::darker(colour, 0.3), std::max(1.0, w * 0.12));
    return sh;
}

Art stickArt(Screen& s, double len) {
    std::string name = "prop_stick_" + fmt(len);
    // The width is a fixed 16 percent of the length, so the panel gets a tall, narrow size to fit:
    // a stick of 140 is 22.4 wide.
    double w = len * 0.16;
    if (!s.has(name)) {
        Timeline tl(1);
        tl.add(s.shape(name + "_art", stickShape(0, len, w, "#f2b33d")));
        s.clip(name, tl);
    }
    return {name, w, len};
}

Art bundleArt(Screen& s, double len) {
    std::string name = "prop_bundle_" + fmt(len);
    // Ten sticks are set 0.92 of their width apart, so they overlap a little. For a length of 150
    // a stick is 13.5 wide, wTotal is 124.2, and the band with its overhang makes 132.3, the width
    // that is returned.
    double w = len * 0.09, wTotal = w * 10 * 0.92;
    if (!s.has(name)) {
        Shape sh;
        for (int i = 0; i < 10; ++i) sh.append(stickShape(-wTotal / 2 + w / 2 + i * w * 0.92, len, w, "#f2b33d"));
        sh.rect(-wTotal / 2 - w * 0.3, -len * 0.07, wTotal + w * 0.6, len * 0.14, len * 0.03).fill("#e5484d")
            .stroke("#b8323a", std::max(1.0, len * 0.01));
        Timeline tl(1);
        tl.add(s.shape(name + "_art", sh));
        s.clip(name, tl);
    }
    return {name, wTotal + w * 0.6, len};
}

// The four solids a first-grader learns to name, drawn with light from the top left.
Art solidArt(Screen& s, const std::string& which, double size) {
    std::string name = "prop_" + which + "_" + fmt(size);
    double u = size / 2;
    Art out{name, size, size};
    if (s.has(name)) return out;
    Shape sh;
    const std::string edge = "#2b4c7e";
    double ew = std::max(1.5, size * 0.02);
    if (which == "cuboid") {
        sh.append(k::box(size * 0.78, size * 0.46, size * 0.2, "#5aa9f0", ew));
        out.h = size * 0.7;
    } else if (which == "carton") {
        // a long brown carton, a thing of everyday with the cuboid's shape
        sh.append(k::box(size * 0.8, size * 0.36, size * 0.18, "#d9a066", ew));
        out.h = size * 0.54;
    } else if (which == "cube") {
        sh.append(k::box(size * 0.62, size * 0.62, size * 0.22, "#ffae42", ew));
        out.w = out.h = size * 0.86;
    } else if (which == "cylinder") {
        double rx = u * 0.62, ry = u * 0.2, top = -u * 0.72, bottom = u * 0.72;
        sh.path("M " + fmt(-rx) + " " + fmt(top) + " L " + fmt(-rx) + " " + fmt(bottom) + " C " + fmt(-rx) + " " +
                fmt(bottom + ry * 1.33) + " " + fmt(rx) + " " + fmt(bottom + ry * 1.33) + " " + fmt(rx) + " " + fmt(bottom) +
                " L " + fmt(rx) + " " + fmt(top) + " Z")
            .fill(Paint::linear(-rx, 0, rx, 0, {{0, "#9be28f"}, {1, "#3f9f4f"}})).stroke(edge, ew);
        sh.ellipse(0, top, rx, ry).fill("#c8f0c0").stroke(edge, ew);
        out.w = rx * 2;
    } else {  // sphere
        sh.circle(0, 0, u * 0.8).fill(Paint::radial(-u * 0.28, -u * 0.3, u * 0.05, u * 0.9, {{0, "#ffd1e3"}, {1, "#e8558f"}}))
            .stroke(edge, ew);
        sh.ellipse(0, 0, u * 0.8, u * 0.22).stroke("#ffffff70", ew);
        out.w = out.h = u * 1.6;
    }
    Timeline tl(1);
    tl.add(s.shape(name + "_art", sh));
    s.clip(name, tl);
    return out;
}

// A dot card: n dots on a ten frame of two rows of five.
Art dotsArt(Screen& s, int n, double w) {
    std::string name = "prop_dots" + std::to_string(n) + "_" + fmt(w);
    double h = w * 0.5;
    if (!s.has(name)) {
        Shape sh;
        double r = h * 0.1;
        sh.rect(-w / 2, -h / 2 + h * 0.05, w, h, r).fill("#1d3a6b26");
        sh.rect(-w / 2, -h / 2, w, h, r).fill(c::white).stroke("#9ec9f5", std::max(1.5, h * 0.04));
        // Five cells take 5 / 5.6 of the width, about 89 percent, and the rest is the margin at
        // the sides.
        double cell = w / 5.6;
        for (int i = 0; i < 10; ++i) {
            // The column runs from -2 to 2 cells and the row is half a cell above or below the
            // middle. For n = 7 the upper row is full and the lower one has two red dots, followed
            // by three empty rings.
            double cx = -2 * cell + (i % 5) * cell, cy = (i < 5 ? -0.5 : 0.5) * cell;
            if (i < n) sh.circle(cx, cy, cell * 0.34).fill(kRed);
            else sh.circle(cx, cy, cell * 0.34).stroke("#c9d6e8", std::max(1.0, cell * 0.05));
        }
        Timeline tl(1);
        tl.add(s.shape(name + "_art", sh));
        s.clip(name, tl);
    }
    return {name, w, h};
}

// An empty ten frame to fill with counters.
Art tenFrameArt(Screen& s, double w) {
    std::string name = "prop_tenframe_" + fmt(w);
    // The width w covers the cells alone. The border adds 6 on each side, which is why the size
    // returned is 12 more both ways.
    double cell = w / 5, h = cell * 2;
    if (!s.has(name)) {
        Shape sh;
        sh.rect(-w / 2 - 6, -h / 2 - 6, w + 12, h + 12, 10).fill("#fffdf5").stroke("#2b4c7e", 4);
        // Four lines part five columns; the outer edges come from the border rectangle.
        for (int i = 1; i < 5; ++i) sh.poly({-w / 2 + i * cell, -h / 2, -w / 2 + i * cell, h / 2}, false).stroke("#2b4c7e", 3);
        sh.poly({-w / 2, 0, w / 2, 0}, false).stroke("#2b4c7e", 3);
        Timeline tl(1);
        tl.add(s.shape(name + "_art", sh));
        s.clip(name, tl);
    }
    return {name, w + 12, h + 12};
}

// An emoji in a clip, its text box close round the picture so that neighbours in the panel do not
// take each other's presses.
Art emojiArt(Screen& s, const std::string& e, double size) {
    // The cap comes before the name is built, so requests above 100 end in one shared symbol. At
    // scale 1 an ordinary emoji asks for 110 and is drawn at 100, while a small one with factor
    // 0.6 asks for 66 and keeps it.
    size = std::min(size, 100.0);
    std::string name = "prop_emo_" + nameOf(e) + "_" + fmt(size);
    if (s.has(name)) return {name, size * 1.4, size * 1.4};
    TextSpec t;
    t.text = e;
    t.size = size;
    t.font = "Noto Color Emoji";
    t.w = t.h = size * 1.4;
    t.x = t.y = -t.w / 2;
    Timeline tl(1);
    tl.add(s.text(name + "_pic", t));
    s.clip(name, tl);
    return {name, t.w, t.h};
}

// The symbol of a prop whose clones come out at `scale`, drawn so that the clones have their
// kind's size on the page.
Art artOf(Screen& s, const BoardRow& row, const Prop& p, double scale) {
    double base = cloneTarget(p.kind) / scale;
    switch (p.kind) {
        case Kind::Emoji: return emojiArt(s, p.what, base * p.size);
        case Kind::Card: return cardArt(s, p.what, false, base * (p.what.size() > 1 ? 1.05 : 0.8), base, base * 0.6);
        case Kind::Label:
            // A time card: wide enough for "十一点半" in half its height, a card of 100 px high on the page.
            if (row.clock) return cardArt(s, "", true, 230 / scale, 100 / scale, 50 / scale);
            return cardArt(s, "", true, base * 1.05, base, base * 0.6);
        case Kind::Counter: return counterArt(s, p.what, base);
        case Kind::Stick: return stickArt(s, base);
        case Kind::Bundle: return bundleArt(s, base);
        case Kind::Solid: return solidArt(s, p.what, base);
        case Kind::Dots: return dotsArt(s, p.n, base);
        case Kind::TenFrame: return tenFrameArt(s, base);
    }
    return emojiArt(s, "⭐", base);
}

// ---- the panel ---------------------------------------------------------------------------

// The panel's grid: columns chosen so that cells come out nearest to square over the panel's
// whole height (its window and its scroll), prop k in cell k unless the lesson orders them.
struct Grid {
    // The cells share the panel's whole width and height without gaps; the margin round a prop
    // comes from the fit in addPanel.
    int cols = 1, rows = 1;
    double cellW = 0, cellH = 0, height = 0;
};

Grid gridOf(const BoardRow& row, const Places& at) {
    Grid best;
    double height = at.winH - row.scrollLimit;
    double bestScore = 1e9;
    for (int cols = 1; cols <= 4; ++cols) {
        int rows = (row.toyNum + cols - 1) / cols;
        double w = at.winW / cols, h = height / rows;
        double score = std::abs(std::log(w / h));
        if (score < bestScore) {
            bestScore = score;
            best = {cols, rows, w, h, height};
        }
    }
    return best;
}

// The cell of each prop: lesson 24 pairs each time in digits with the same time in words.
std::vector<int> cellOrder(const BoardRow& row, const Grid& grid) {
    // Starts with prop k in cell k, which is the answer for boards other than the clock's, and
    // also for the clock if the grid is not four columns or the props are not 48.
    std::vector<int> cellOf(size_t(row.toyNum));
    for (int kk = 0; kk < row.toyNum; ++kk) cellOf[size_t(kk)] = kk;
    if (row.clock && grid.cols == 4 && row.toyNum == 48)
        for (int kk = 0; kk < 24; ++kk) {
            // Two times share a row, digits in columns 0 and 1 and words in 2 and 3. Prop 5 goes
            // to row 2, column 1, which is cell 9, and its partner, prop 29, to cell 11, so the
            // partners are two columns apart.
            int r = kk / 2, col = kk % 2;
            cellOf[size_t(kk)] = r * 4 + col;
            cellOf[size_t(kk + 24)] = r * 4 + 2 + col;
        }
    return cellOf;
}

void addPanel(Screen& s, const BoardRow& row, const Places& at, const std::string& accent) {
    Timeline& m = s.main();
    // The frame, shown and hidden with the panel.
    Timeline frame(1);
    frame.add(k::board(s, "panel_frame_art", at.frameW(), at.frameH, k::lighter(accent, 0.55), "#ffffff"))
        .at(at.frameX() + at.frameW() / 2, at.frameY + at.frameH / 2);
    frame.add(k::text(s, "panel_hint", "按住空白处，上下拖动", 32, c::ink, false, 420))
        .at(at.frameX() + at.frameW() / 2, at.winY + at.winH + 30);
    m.add(s.clip("panel_frame", frame)).name("menu").noMouse();

    // The panel: its background (which scrolls it) and the props, in a window that shows part.
    Grid grid = gridOf(row, at);
    std::vector<Prop> props = propsOf(row);
    std::vector<int> cellOf = cellOrder(row, grid);
    Timeline panel(1);
    Shape bg;
    bg.rect(at.winX, at.winY, at.winW, grid.height, 24).fill(c::cream);
    for (int r = 1; r < grid.rows; ++r) {
        double y = at.winY + r * grid.cellH;
        bg.poly({at.winX + 20, y, at.winX + at.winW - 20, y}, false).stroke(k::lighter(accent, 0.6), 2);
    }
    Timeline bgClip(1);
    bgClip.add(s.shape("panel_bg_art", bg));
    panel.add(s.clip("panel_bg", bgClip)).name("bg");
    for (int kk = 0; kk < row.toyNum; ++kk) {
        const presentation::PropRange* range = presentation::rangeOf(row, kk);
        if (!range) throw std::runtime_error("lesson " + std::to_string(row.lesson) + ": prop " + std::to_string(kk) + " is in no range");
        Art art = artOf(s, row, props[size_t(kk)], range->scale);
        int cell = cellOf[size_t(kk)];
        double cx = at.winX + (cell % grid.cols + 0.5) * grid.cellW, cy = at.winY + (cell / grid.cols + 0.5) * grid.cellH;
        double fit = std::min(grid.cellW * 0.84 / art.w, grid.cellH * 0.84 / art.h);
        double shown = std::min(fit, range->scale);
        panel.add(art.symbol).name("btn" + std::to_string(kk)).at(cx, cy, shown);
    }
    Shape window;
    window.rect(at.winX, at.winY, at.winW, at.winH, 24).fill("#000000");
    Timeline win(1);
    win.add(s.shape("panel_window", window)).name("win");
    win.add(s.clip("panel_host", panel)).name("panelHost");
    m.add(s.clip("panel_win", win, "", "win")).name("panelWin");
}

// A round button with a picture and a word under it, the word at least 32 px.
std::string pictureButton(Screen& s, const std::string& name, double r, const std::string& fill, const std::string& e,
                          const std::string& word) {
    std::string pic = k::emoji(s, e, r * 0.7);
    std::string txt = k::text(s, name + "_word", word, std::max(32.0, r * 0.34), c::white, true, r * 1.6);
    auto state = [&](const std::string& suffix, double rr, const std::string& f, double dy) {
        Shape disc;
        disc.circle(0, 6, rr).fill("#1d3a6b30");
        disc.circle(0, 0, rr).fill(f).stroke("#ffffff", 5);
        Timeline t(1);
        t.add(s.shape(name + "_" + suffix + "_art", disc)).at(0, dy);
        t.add(pic).at(0, dy - rr * 0.2);
        t.add(txt).at(0, dy + rr * 0.52);
        return s.clip(name + "_" + suffix, t);
    };
    std::string u = state("up", r, fill, 0);
    std::string o = state("over", r * 1.05, k::lighter(fill, 0.15), 0);
    std::string d = state("down", r * 0.97, k::darker(fill, 0.12), 3);
    return s.button(name, u, o, d);
}

// ---- the teaching clock ------------------------------------------------------------------

void addClock(Screen& s) {
    const double R = kClockR;
    Shape face;
    face.circle(0, 14, R).fill("#1d3a6b30");
    face.circle(0, 0, R).fill(Paint::radial(-R * 0.2, -R * 0.25, R * 0.1, R * 1.1, {{0, "#ffffff"}, {1, "#fff1d6"}}))
        .stroke("#ff9f43", R * 0.07);
    for (int m = 0; m < 60; ++m) {
        double a = m * M_PI / 30, len = m % 5 == 0 ? R * 0.1 : R * 0.045;
        double r0 = R * 0.9 - len, r1 = R * 0.9;
        face.poly({r0 * std::sin(a), -r0 * std::cos(a), r1 * std::sin(a), -r1 * std::cos(a)}, false)
            .stroke(c::navy, m % 5 == 0 ? R * 0.02 : R * 0.008);
    }
    Timeline clock(1);
    clock.add(s.shape("clock_face", face));
    for (int h = 1; h <= 12; ++h) {
        double a = h * M_PI / 6, r = R * 0.68;
        clock.add(k::text(s, "clock_n" + std::to_string(h), std::to_string(h), R * 0.17, c::navy, true, R * 0.3))
            .noMouse().at(r * std::sin(a), -r * std::cos(a));
    }
    // The hands point up at rotation 0 and turn about their origin, the clock's centre. The short
    // thick one is the hour hand, the long thin one the minute hand; both end short of the numbers
    // (at 0.68 R), which stay readable under them.
    auto hand = [&](const std::string& name, double len, double w, const std::string& colour) {
        Shape sh;
        sh.path("M " + fmt(-w / 2) + " " + fmt(R * 0.12) + " L " + fmt(-w / 2) + " " + fmt(-len + w) + " L 0 " + fmt(-len) +
                " L " + fmt(w / 2) + " " + fmt(-len + w) + " L " + fmt(w / 2) + " " + fmt(R * 0.12) + " Z")
            .fill(colour).stroke(k::darker(colour, 0.25), 3);
        Timeline t(1);
        t.add(s.shape(name + "_art", sh));
        return s.clip(name, t);
    };
    clock.add(hand("clock_hour", R * 0.4, R * 0.11, "#e5484d")).name("a0").key(Key(0).at(0, 0).rotation(120));
    clock.add(hand("clock_minute", R * 0.58, R * 0.06, "#2b7de9")).name("a1").at(0, 0);
    Shape pin;
    pin.circle(0, 0, R * 0.06).fill("#ffd34d").stroke(c::navy, 3);
    clock.add(s.shape("clock_pin", pin)).noMouse();
    std::string sym = s.clip("Clock_Main_4", clock, "TeachingClock");
    s.main().add(sym).name("clock").at(kClockX, kClockY);
}

// ---- the page ----------------------------------------------------------------------------

void board(Generator& g, const BoardRow& row) {
    const auto& lesson = gen::lessons::lesson(row.lesson);
    Screen s("menu/lession" + std::to_string(row.lesson) + "/ketang2");
    s.behaviour("PropsPage");
    std::string accent = c::accents[size_t((row.lesson - 1) % 6)];
    k::pageBackground(s);
    Timeline& m = s.main();
    const Places at = placesOf(row);
    m.add(k::board(s, "felt", at.feltW, at.feltH, "#e3f4dc", "#ffffff")).noMouse().at(at.feltX + at.feltW / 2, at.feltY + at.feltH / 2);
    if (row.clock) addClock(s);
    addPanel(s, row, at, accent);
    m.add(pictureButton(s, "btn_menu", kMenuBtnR, accent, "🧰", "学具")).name("btnMenu").at(kMenuBtnX, kMenuBtnY);
    if (row.rotate)
        m.add(pictureButton(s, "btn_rotate", kRotateR, c::teal, "🔄", "旋转")).name("btnRotate").at(kRotateX, kRotateY);

    k::FrameOptions fo;
    fo.page = 2;
    fo.accent = accent;
    fo.title = "第" + std::to_string(lesson.number) + "课 " + lesson.title + " · 学具";
    fo.titleSound = false;
    fo.wiring = presentation::wiringOf(row);
    k::pageFrame(s, g, fo);
    k::narration(s, g, "s_r1", row.instruction);
    g.write(s);
}

void addScreens(Generator& g) {
    // A board that fails does not stop the others: its message is kept, the loop goes on, and one
    // error at the end lists the failures. Boards that succeeded have been written by then, but
    // the run still ends in an error.
    std::string problems;
    for (const BoardRow& row : presentation::propsBoards()) {
        try {
            board(g, row);
        } catch (const std::exception& e) {
            problems += std::string(problems.empty() ? "" : "; ") + e.what();
        }
    }
    if (!problems.empty()) throw std::runtime_error(problems);
}

}  // namespace

// The function registered here sits in the unnamed namespace, so the family that builds the scene
// pages can have its own addScreens without a clash.
CONTENT_FAMILY(props_boards, addScreens);
