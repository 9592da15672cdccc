/*
 * Draws the tools and surfaces of drawing, colouring and clock pages as vector symbols and returns
 * their names. The public builders that take a Screen look their symbol up by name and return it
 * if it is there; otherwise they register the art and, in most cases, wrap it in a clip. The name
 * alone therefore decides what a caller gets: a second call with the same name and other arguments
 * returns the first drawing. In the clips with several frames the frame number selects the colour,
 * and they stop on frame 1 until something moves them.
 */
#include "content/gen/kit_pens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "content/gen/kit.h"

namespace gen::kit::pens {

namespace {

const std::string kOutline = "#2b3a55";
const std::string kWood = "#f6d7a7";
// A nearly clear disc that makes a thin tool easy to hit; it is not seen.
const std::string kHitFill = "#ffffff02";
// Pencils lie at -40 degrees at this scale: 150 px long, so that one fits a tray 140 px high.
constexpr double kPencilScale = 0.78, kPencilTurn = -40;

// A pencil body pointing left along the x axis, its tip on (0, 0).
Shape pencilShape(const std::string& colour) {
    // The tip is the origin, so turning or scaling the pencil leaves its point where it was
    // placed. The body runs to x = 196, and the hit disc is centred on half that length.
    Shape p;
    p.circle(98, 0, 62).fill(kHitFill);
    p.poly({0, 0, 36, -15, 36, 15}).fill(kWood).stroke(kOutline, 3);
    p.poly({0, 0, 13, -5.5, 13, 5.5}).fill(colour);
    p.rect(36, -15, 124, 30, 4).fill(colour).stroke(darker(colour, 0.3), 3);
    p.rect(40, -11, 116, 7, 3).fill(lighter(colour, 0.35));
    p.rect(160, -15, 18, 30, 3).fill("#c3c9d2").stroke("#8a93a0", 2);
    p.rect(178, -15, 18, 30, 7).fill("#ff9eb5").stroke("#d77a92", 2);
    return p;
}

// The scale and turn sit on the inner layer, which leaves the clip's own placement free for the
// caller. The pencil's 196 units become 196 × 0.78 = 153 px.
std::string rotated(Screen& s, const std::string& name, const std::string& shape) {
    Timeline t(1);
    t.add(shape).at(0, 0, kPencilScale, kPencilTurn);
    return s.clip(name, t);
}

}  // namespace

const std::vector<std::string>& penColours() {
    static const std::vector<std::string> c = {"#f03e3e", "#1c8ef0", "#ffc21a", "#37b24d"};
    return c;
}

// The mask drops anything above the low 24 bits, such as an alpha byte. That keeps the text at
// seven characters, which with the terminator fill the buffer exactly; 0x0000ff gives "#0000ff".
std::string hexOf(unsigned rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xffffffu);
    return buf;
}

std::string pencil(Screen& s, const std::string& name, const std::string& colour) {
    if (s.has(name)) return name;
    return rotated(s, name, s.shape(name + "_art", pencilShape(colour)));
}

std::string colourPen(Screen& s) {
    const std::string name = "colour_pen";
    if (s.has(name)) return name;
    // Frame 1 is the grey pen without a colour, and frame f from 2 to 5 shows penColours()[f - 2].
    // The five frames and the loop limit assume four colours, so they must change together with
    // that list.
    Timeline t(5);
    t.stopAt(1);
    t.add(s.shape("colour_pen_grey", pencilShape("#aab2bd"))).span(1, 1).at(0, 0, kPencilScale, kPencilTurn);
    for (int f = 2; f <= 5; ++f)
        t.add(s.shape("colour_pen_" + std::to_string(f), pencilShape(penColours()[size_t(f - 2)])))
            .span(f, f)
            .at(0, 0, kPencilScale, kPencilTurn);
    return s.clip(name, t);
}

// The parts repeat the coordinates of pencilShape(), so a change to the pencil's form has to be
// made here as well. The split lets the lead and barrel be recoloured while the wood, metal band
// and rubber keep their colours.
std::string markerPen(Screen& s) {
    const std::string name = "marker_pen";
    if (s.has(name)) return name;
    // The body without its colour parts, and the colour strip (lead and barrel) as its own clip.
    Shape body;
    body.circle(98, 0, 62).fill(kHitFill);
    body.poly({0, 0, 36, -15, 36, 15}).fill(kWood).stroke(kOutline, 3);
    body.rect(160, -15, 18, 30, 3).fill("#c3c9d2").stroke("#8a93a0", 2);
    body.rect(178, -15, 18, 30, 7).fill("#ff9eb5").stroke("#d77a92", 2);
    Shape strip;
    strip.poly({0, 0, 13, -5.5, 13, 5.5}).fill("#f03e3e");
    strip.rect(36, -15, 124, 30, 4).fill("#f03e3e").stroke(darker("#f03e3e", 0.3), 3);
    strip.rect(40, -11, 116, 7, 3).fill(lighter("#f03e3e", 0.35));
    Timeline stripT(1);
    stripT.stopAt(1);
    stripT.add(s.shape("marker_strip_red", strip));
    std::string stripClip = s.clip("marker_strip", stripT);
    // color_mc is a direct child of the pen, turned with the body.
    Timeline pen(1);
    // Both layers take the same scale and turn about the same origin, which keeps the strip fitted
    // to the body. The strip is added second so that its lead lies over the wooden tip.
    pen.add(s.shape("marker_body", body)).at(0, 0, kPencilScale, kPencilTurn);
    pen.add(stripClip).name("color_mc").at(0, 0, kPencilScale, kPencilTurn);
    return s.clip(name, pen);
}

std::string crayon(Screen& s, const std::string& name, const std::vector<std::string>& colours) {
    if (s.has(name)) return name;
    // Frame i + 1 shows colours[i]. Unlike colourPen() there is no grey frame first, so frame 1 is
    // already a colour.
    Timeline t(int(colours.size()));
    t.stopAt(1);
    for (size_t i = 0; i < colours.size(); ++i) {
        const std::string& c = colours[i];
        Shape cr;
        cr.circle(80, 0, 58).fill(kHitFill);
        cr.poly({0, -6, 0, 6, 30, 21, 30, -21}).fill(c).stroke(darker(c, 0.3), 3);
        cr.rect(30, -21, 116, 42, 9).fill(c).stroke(darker(c, 0.3), 3);
        cr.rect(56, -21, 62, 42, 2).fill("#ffffff").stroke(darker(c, 0.3), 2);
        cr.rect(62, -8, 50, 16, 8).fill(lighter(c, 0.2));
        // The crayon is 146 units long as drawn, close to the pencil's 153 px after scaling, so it
        // takes the same turn at full scale.
        t.add(s.shape(name + "_" + std::to_string(i + 1), cr)).span(int(i) + 1, int(i) + 1).at(0, 0, 1, -40);
    }
    return s.clip(name, t);
}

// The origin is the middle of the stamp's lower edge: the visible parts rise from y = 0 to the top
// of the knob at -111, so a stamp stands on the point where it is placed. Its art, picture and
// label share that origin.
std::string stamp(Screen& s, const std::string& name, const std::string& colour, const std::string& faceLabel,
                  const std::string& picture) {
    if (s.has(name)) return name;
    Shape st;
    // 112 px high, so that stamps 130 apart in a tray stand clear of each other
    st.circle(0, -58, 70).fill(kHitFill);
    st.rect(-11, -90, 22, 30, 8).fill("#b9824f").stroke("#7d5530", 3);
    st.circle(0, -95, 16).fill("#d69a60").stroke("#7d5530", 3);
    st.rect(-72, -64, 144, 58, 12).fill(colour).stroke(darker(colour, 0.3), 3);
    st.rect(-64, -8, 128, 8, 3).fill(darker(colour, 0.25));
    // a white plate on the block for the picture, so that it shows on any colour
    st.circle(-36, -35, 25).fill("#ffffff").stroke(darker(colour, 0.3), 2);
    Timeline t(1);
    t.add(s.shape(name + "_art", st));
    // At 0.56 a picture about 89 px wide just spans the plate, which is 50 px across.
    t.add(picture).at(-36, -35, 0.56);
    // The label box is 70 wide about x = 30, so it covers -5 to 65: clear of the plate, which ends
    // at -11, and inside the block's edge at 72.
    t.add(text(s, name + "_face", faceLabel, 40, "#ffffff", true, 70)).at(30, -35);
    return s.clip(name, t);
}

std::string flowerPrint(Screen& s) {
    if (s.has("print_flower")) return "print_flower";
    Shape flower;
    for (int i = 0; i < 5; ++i) {
        // Petal 0 points straight up, since y grows downwards, and the next ones follow clockwise
        // at 72 degree steps. Their centres lie 22 from the middle with a radius of 17, so the
        // print reaches 39 out. The fill's alpha of d0 lets a little of the paper show through.
        double a = i * 2 * M_PI / 5;
        flower.circle(22 * std::sin(a), -22 * std::cos(a), 17).fill("#f03e3ed0");
    }
    flower.circle(0, 0, 13).fill("#ffd34d");
    return s.shape("print_flower", flower);
}

std::string starPrint(Screen& s) {
    if (s.has("print_star")) return "print_star";
    return s.shape("print_star", star(0, 0, 36, "#1c8ef0d0", "#0b5fae"));
}

std::string eraserPicture(Screen& s) {
    if (s.has("eraser_picture")) return "eraser_picture";
    // a tilted eraser, its sleeve blue, and the sweep it leaves
    Shape e;
    e.poly({-30, 10, 2, -26, 30, -2, -2, 34}).fill("#ffffff").stroke(colour::navy, 4);
    // The sleeve shares the corners (2, -26) and (30, -2) with the body and is drawn over it, so
    // the white end stays visible at the lower left.
    e.poly({2, -26, 30, -2, 16, 14, -12, -10}).fill("#4dabf7").stroke(colour::navy, 4);
    return s.shape("eraser_picture", e);
}

std::string tray(Screen& s, const std::string& name, double w, double h, const std::string& label) {
    if (s.has(name)) return name;
    Shape b = panel(w, h, "#fff1d6", 30, "#e2b86b");
    // The inner field is inset by 16 on each side, so w and h must both be above 32.
    b.rect(-w / 2 + 16, -h / 2 + 16, w - 32, h - 32, 22).fill("#ffe6b3");
    Timeline t(1);
    t.add(s.shape(name + "_art", b));
    // The label is centred 36 above the lower edge: in a tray 140 high it sits at y = 34, leaving
    // the space above it for the tools.
    t.add(text(s, name + "_label", label, 36, "#9a6a1c", true, w)).at(0, h / 2 - 36);
    return s.clip(name, t);
}

// The balloon's box includes its string: size 100 gives 80 x 125. A card of size 100 is 160 x 90,
// and the remaining outlines are square.
std::pair<double, double> outlineSize(Outline outline, double size) {
    switch (outline) {
        case Outline::Balloon: return {size * 0.8, size * 1.25};
        case Outline::Card: return {size * 1.6, size * 0.9};
        default: return {size, size};
    }
}

namespace {

Shape outlineShape(Outline outline, double size, const std::string& fill) {
    Shape sh;
    const double r = size / 2;
    switch (outline) {
        case Outline::Balloon: {
            // the balloon and its string fill the box of outlineSize(), centred on the origin
            double rx = size * 0.4, ry = size * 0.5, cy = -size * 0.12, tail = cy + ry;
            // For size 100 the body is centred at y = -12 and runs from -62 to 38, and the string
            // ends 25 lower at 63, which together make the 125 of outlineSize(). The string comes
            // first so that the knot and body cover its upper end.
            sh.path("M 0 " + fmt(tail) + " C 6 " + fmt(tail + size * 0.12) + " -8 " + fmt(tail + size * 0.16) + " 4 " + fmt(tail + size * 0.25))
                .stroke(kOutline, 3);
            sh.poly({-9, cy + ry + 10, 9, cy + ry + 10, 0, cy + ry - 2}).fill(fill).stroke(kOutline, 3);
            sh.ellipse(0, cy, rx, ry).fill(fill).stroke(kOutline, 5);
            sh.ellipse(-rx * 0.45, cy - ry * 0.45, rx * 0.18, ry * 0.22).fill("#ffffff88");
            break;
        }
        case Outline::Plate:
            sh.circle(0, 0, r).fill(fill).stroke(kOutline, 5);
            // The rim is a darker shade of the fill, except on a plate whose fill is exactly
            // "#ffffff", which takes a fixed pale grey. It lies 14 inside the edge, so the size
            // must be above 28.
            sh.circle(0, 0, r - 14).stroke(fill == "#ffffff" ? "#d8dee8" : darker(fill, 0.15), 3);
            break;
        case Outline::Card:
        case Outline::Square: {
            // Taking the size from outlineSize() lets the two cases share this code: Square falls
            // to its default and gets equal sides. The shadow reaches 5 below that box.
            auto [w, h] = outlineSize(outline, size);
            sh.rect(-w / 2, -h / 2 + 5, w, h, 18).fill("#1d3a6b22");
            sh.rect(-w / 2, -h / 2, w, h, 18).fill(fill).stroke(kOutline, 4);
            break;
        }
        case Outline::Apple:
            // The path runs clockwise from the dip at the top, (0, -0.62r), down the right side to
            // the base at (0, 0.86r) and back up the left. The left half uses the right half's
            // numbers with x negated, so a change to one side needs the same change on the other.
            // The stalk starts from the same dip.
            sh.path("M 0 " + fmt(-r * 0.62) + " C " + fmt(r * 0.5) + " " + fmt(-r * 1.05) + " " + fmt(r * 1.12) + " " + fmt(-r * 0.5) + " " +
                    fmt(r * 0.9) + " " + fmt(r * 0.25) + " C " + fmt(r * 0.7) + " " + fmt(r * 0.9) + " " + fmt(r * 0.25) + " " + fmt(r) + " 0 " +
                    fmt(r * 0.86) + " C " + fmt(-r * 0.25) + " " + fmt(r) + " " + fmt(-r * 0.7) + " " + fmt(r * 0.9) + " " + fmt(-r * 0.9) + " " +
                    fmt(r * 0.25) + " C " + fmt(-r * 1.12) + " " + fmt(-r * 0.5) + " " + fmt(-r * 0.5) + " " + fmt(-r * 1.05) + " 0 " +
                    fmt(-r * 0.62) + " Z")
                .fill(fill)
                .stroke(kOutline, 5);
            sh.path("M 0 " + fmt(-r * 0.62) + " C 2 " + fmt(-r * 0.85) + " 6 " + fmt(-r * 0.95) + " 12 " + fmt(-r * 1.05)).stroke("#7d5530", 6);
            sh.ellipse(r * 0.3, -r * 0.9, r * 0.22, r * 0.1).fill("#69c36b").stroke(kOutline, 3);
            break;
        case Outline::Star:
            sh.path(starPath(0, 0, r, r * 0.48)).fill(fill).stroke(kOutline, 5);
            break;
    }
    return sh;
}

}  // namespace

std::string colourItem(Screen& s, const std::string& name, Outline outline, double size,
                       const std::vector<std::string>& fills,
                       const std::vector<std::pair<std::string, std::pair<double, double>>>& parts) {
    if (s.has(name)) return name;
    // Frame 1 is the white, uncoloured outline and frame f shows fills[f - 2]; four fills make
    // five frames.
    int frames = int(fills.size()) + 1;
    Timeline t(frames);
    t.stopAt(1);
    // The art is named by outline, size and fill, not by item, so different items with the same
    // outline and size ask for the same shapes.
    const std::string base = "outline_" + std::to_string(int(outline)) + "_" + fmt(size);
    t.add(s.shape(base + "_blank", outlineShape(outline, size, "#ffffff"))).span(1, 1);
    for (int f = 2; f <= frames; ++f) {
        const std::string& fill = fills[size_t(f - 2)];
        // substr(1) drops the leading "#" from the symbol name. It throws on an empty fill, so
        // each fill must be a full colour string.
        t.add(s.shape(base + "_" + fill.substr(1), outlineShape(outline, size, fill))).span(f, f);
    }
    // The parts are added after the outlines and so lie on top of them, at positions measured from
    // the item's centre.
    for (const auto& [sym, pos] : parts) t.add(sym).at(pos.first, pos.second);
    return s.clip(name, t);
}

std::string cardMark(Screen& s, double w, double h) {
    std::string name = "mark_" + fmt(w) + "x" + fmt(h);
    if (s.has(name)) return name;
    Shape m;
    // The frame stands 6 outside the card on each side, and its pale fill is translucent so that a
    // card beneath it stays readable. On a 200 x 100 card the frame is 212 x 112 and the tick's
    // disc is centred at (94, -44), over the top right corner.
    m.rect(-w / 2 - 6, -h / 2 - 6, w + 12, h + 12, 22).fill("#ffd34d55").stroke("#e03131", 7);
    double tx = w / 2 - 6, ty = -h / 2 + 6;
    m.circle(tx, ty, 24).fill("#e03131").stroke("#ffffff", 4);
    m.poly({tx - 11, ty + 1, tx - 3, ty + 9, tx + 12, ty - 8}, false).stroke("#ffffff", 6);
    Timeline t(1);
    t.add(s.shape(name + "_art", m));
    return s.clip(name, t);
}

std::string sumCard(Screen& s, const std::string& sum, double w, double h, double textSize) {
    std::string name = "card_" + fmt(w) + "x" + fmt(h) + "_" + sum;
    // The signs become letters in the symbol name, so the name for "16-3" ends in "_16m3" while
    // the card itself shows the sum through asRead(). The text size is not part of the name: a
    // card with the same sum, width and height keeps the size it was first made with.
    for (char& c : name)
        if (c == '+') c = 'p';
        else if (c == '-') c = 'm';
    if (s.has(name)) return name;
    Shape c = panel(w, h, "#ffffff", 18, "#c9d6ea");
    Timeline t(1);
    t.add(s.shape("card_art_" + fmt(w) + "x" + fmt(h), c));
    t.add(text(s, name + "_txt", asRead(sum), textSize, colour::navy, true, w)).at(0, 0);
    return s.clip(name, t);
}

std::string paper(Screen& s, double w, double h) {
    std::string name = "paper_" + fmt(w) + "x" + fmt(h);
    if (s.has(name)) return name;
    Shape p = panel(w, h, "#ffffff", 28, "#b9d3f0");
    // The ruling starts 60 below the top edge and stays more than 20 clear of the bottom. A sheet
    // 300 high gets lines at -90, -30, 30 and 90; the next, at 150, is past the limit of 130.
    for (double y = -h / 2 + 60; y < h / 2 - 20; y += 60) p.poly({-w / 2 + 24, y, w / 2 - 24, y}, false).stroke("#e8f0fa", 2);
    return s.shape(name, p);
}

std::string drawArea(Screen& s, const std::string& name, double w, double h, bool asClip) {
    if (s.has(name)) return name;
    Shape a;
    // An alpha of 01 cannot be seen but still gives the pointer a surface to hit, as kHitFill does
    // for the tools.
    a.rect(-w / 2, -h / 2, w, h, 28).fill("#ffffff01");
    std::string art = s.shape(name + "_shape", a);
    if (!asClip) return s.button(name, art);
    Timeline t(1);
    t.add(art);
    return s.clip(name, t);
}

std::string clockFace(Screen& s, double r) {
    std::string name = "clock_" + fmt(r);
    if (s.has(name)) return name;
    Shape f;
    f.circle(0, 6, r + 10).fill("#1d3a6b22");
    f.circle(0, 0, r + 10).fill("#ffd34d").stroke("#e0a800", 4);
    f.circle(0, 0, r).fill("#ffffff").stroke(kOutline, 4);
    for (int m = 0; m < 60; ++m) {
        // The angle starts at 12 o'clock and grows clockwise: m = 15 gives (1, 0), the 3 o'clock
        // side. big holds 1 or 0 and gives every fifth mark a longer, thicker line.
        double a = m * M_PI / 30, big = m % 5 == 0;
        double r0 = r - (big ? 16 : 8), r1 = r - 3;
        f.poly({r0 * std::sin(a), -r0 * std::cos(a), r1 * std::sin(a), -r1 * std::cos(a)}, false)
            .stroke(kOutline, big ? 4 : 2);
    }
    f.circle(0, 0, 9).fill(kOutline);
    Timeline t(1);
    t.add(s.shape(name + "_art", f));
    for (int h = 1; h <= 12; ++h) {
        double a = h * M_PI / 6, rr = r - 42;
        // The number symbols are named by hour alone, so faces of different radii share them;
        // their size and colour must stay independent of r.
        t.add(text(s, "clock_num_" + std::to_string(h), std::to_string(h), 34, colour::navy, true, 60))
            .at(rr * std::sin(a), -rr * std::cos(a));
    }
    return s.clip(name, t);
}

std::string readingClock(Screen& s, int h, int m, double r, Numerals numerals) {
    const bool twelve = numerals == Numerals::Twelve;
    // This comes before the lookup, so a radius that is too small fails in every case. At the
    // limits the minute hand still ends short of the numbers: with twelve at r = 100 their inner
    // edges lie near 60 and the hand is 56 long; with four at r = 64 these are 28 and 26.
    if (r < (twelve ? 100 : 64)) throw std::runtime_error("a reading clock of radius " + fmt(r) + " has no room for its numbers");
    std::string name = "rclock_" + std::to_string(h) + "_" + std::to_string(m) + "_" + fmt(r) + (twelve ? "" : "_q");
    if (s.has(name)) return name;
    Shape f;
    f.circle(0, 0, r + 6).fill("#ffd34d").stroke("#e0a800", 3);
    f.circle(0, 0, r).fill("#ffffff").stroke(colour::ink, 3);
    for (int k = 0; k < 12; ++k) {
        double a = k * M_PI / 6, r0 = r - 8, r1 = r - 2;
        f.poly({r0 * std::sin(a), -r0 * std::cos(a), r1 * std::sin(a), -r1 * std::cos(a)}, false).stroke(colour::ink, 3);
    }
    // the numbers' centres lie `at` from the middle, their inner edges some 14 px nearer
    const double at = r - (twelve ? 26 : 22), minute = twelve ? r * 0.56 : at - 16, hour = twelve ? r * 0.4 : minute * 0.7;
    // The hour hand moves on with the minutes: at 3:30 it stands at 3.5 × 30 = 105 degrees,
    // halfway between 3 and 4, while the minute hand is at 180. The remainder turns 12 into 0, so
    // at 12:00 both point straight up.
    double ha = (h % 12 + m / 60.0) * M_PI / 6, ma = m * M_PI / 30;
    // The hour hand is shorter and thicker and lies under the minute hand, so it still shows at
    // the sides when the two coincide. The lower limits of 6 and 4 keep the hands from getting too
    // thin on small clocks; at r = 100 they are 9 and 6 wide.
    f.poly({0, 0, hour * std::sin(ha), -hour * std::cos(ha)}, false).stroke("#e5484d", std::max(6.0, r * 0.09));
    f.poly({0, 0, minute * std::sin(ma), -minute * std::cos(ma)}, false).stroke(colour::navy, std::max(4.0, r * 0.06));
    f.circle(0, 0, std::max(5.0, r * 0.07)).fill(colour::ink);
    Timeline t(1);
    t.add(s.shape(name + "_art", f));
    // With four numerals the loop visits 3, 6, 9 and 12; otherwise it runs from 1 to 12.
    for (int k = twelve ? 1 : 3; k <= 12; k += twelve ? 1 : 3) {
        double a = k * M_PI / 6;
        t.add(text(s, "rc_num_" + std::to_string(k), std::to_string(k), 32, colour::navy, true, 48)).noMouse().at(at * std::sin(a), -at * std::cos(a));
    }
    return s.clip(name, t);
}

}  // namespace gen::kit::pens
