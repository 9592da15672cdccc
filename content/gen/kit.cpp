/*
 * Builds the drawn parts of a content page, from text, pictures, shapes and buttons up to the page
 * frame and the number tiles, out of symbols in a Screen's library. Shape functions return plain
 * drawings, while the functions that take a Screen register symbols in it under a name and return
 * that name for placing on a Timeline. The name doubles as a cache key, so whatever changes a
 * symbol's look has to be part of its name or stay constant within a screen. Layers stack in the
 * order they are added, so pageBackground() belongs before pageFrame(), and tileSymbols() supplies
 * the symbols that placeSlot() and tiles refer to by name.
 */
#include "content/gen/kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace gen::kit {

namespace {

// Accepts both letter cases. Any other character throws, so a mistyped colour stops the build of
// the page instead of turning into a wrong shade.
int hexv(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("not a colour");
}

// Reads the three channels as 0 to 255 and ignores anything after the seventh character, so
// "#rrggbbaa" is accepted but its alpha is lost. For i = 1 the digits are c[3] and c[4], the green
// pair.
void rgb(const std::string& c, double v[3]) {
    if (c.size() < 7 || c[0] != '#') throw std::invalid_argument("not a #rrggbb colour: " + c);
    for (int i = 0; i < 3; ++i) v[i] = hexv(c[1 + 2 * i]) * 16 + hexv(c[2 + 2 * i]);
}

// Clamping keeps each channel to two hex digits, which is what makes the text fit: "#", six digits
// and the terminator fill the eight bytes exactly.
std::string hex(double r, double g, double b) {
    char buf[8];
    auto c = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c(r), c(g), c(b));
    return buf;
}

// The codepoints of a UTF-8 string, for symbol names.
std::string codepointsHex(const std::string& s) {
    // Decodes by the lead byte and joins the values with "_", so "10" gives "31_30". For the bytes
    // c3 b7, c3 marks a two-byte sequence and leaves 3, then (3 << 6) | 37 hex gives f7. Each
    // branch sets n to at least 1, so the loop always advances.
    std::string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp = 0;
        int n = 0;
        if (c < 0x80) cp = c, n = 1;
        else if ((c >> 5) == 6) cp = c & 0x1f, n = 2;
        else if ((c >> 4) == 14) cp = c & 0x0f, n = 3;
        else cp = c & 0x07, n = 4;
        // The size test stops a sequence cut off at the end of the string from reading past it.
        for (int k = 1; k < n && i + size_t(k) < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        i += size_t(n);
        if (cp == 0xfe0f || cp == 0x200d) continue;  // presentation selector, joiner
        char buf[12];
        std::snprintf(buf, sizeof buf, "%s%x", out.empty() ? "" : "_", cp);
        out += buf;
    }
    return out;
}

// The last two digits are the alpha, so the shadow tints whatever lies under it. It is passed to
// fill() as it stands: going through mix() would drop the alpha and make it solid.
const std::string kShadow = "#1d3a6b22";

}  // namespace

std::string mix(const std::string& a, const std::string& b, double t) {
    double x[3], y[3];
    rgb(a, x);
    rgb(b, y);
    return hex(x[0] + (y[0] - x[0]) * t, x[1] + (y[1] - x[1]) * t, x[2] + (y[2] - x[2]) * t);
}
std::string lighter(const std::string& c, double t) { return mix(c, "#ffffff", t); }
std::string darker(const std::string& c, double t) { return mix(c, "#000000", t); }
// Replaces an alpha already present, since just the first seven characters are kept. An alpha of
// 0.45 gives 114.75, rounded to 115, so "73" is appended.
std::string withAlpha(const std::string& c, double alpha) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02x", int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    return c.substr(0, 7) + buf;
}

// ---- text and pictures -------------------------------------------------------------------

namespace {

// The empty string counts as not digits, which is how asRead() turns down a label that starts with
// its space.
bool isDigits(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

// Turns a label as stored into the form a reader sees; the caller keeps the stored form wherever
// labels are compared or looked up.
std::string asRead(const std::string& label) {
    auto space = label.find(' ');
    // One or two digits, a space and exactly two digits read as a clock time: "9 30" has its space
    // at 1 and size 4 = 1 + 3, so it becomes "9:30". "3 4" and "1 234" fail the size test and keep
    // their space.
    if (space != std::string::npos && space <= 2 && label.size() == space + 3 && isDigits(label.substr(0, space)) &&
        isDigits(label.substr(space + 1)))
        return label.substr(0, space) + ":" + label.substr(space + 1);
    std::string out;
    // Going byte by byte is sound for UTF-8, because the bytes of a multi-byte character are all
    // above the ASCII range and cannot be mistaken for "-".
    for (char ch : label) out += ch == '-' ? std::string("−") : std::string(1, ch);
    return out;
}

// Lists just the labels whose drawn form differs, for TextSpec::shown: "7" is left out, "9 30"
// maps to "9:30". Duplicate labels simply write the same entry again.
std::map<std::string, std::string> shownOf(const std::vector<std::string>& labels) {
    std::map<std::string, std::string> out;
    for (const auto& l : labels)
        if (std::string r = asRead(l); r != l) out[l] = r;
    return out;
}

// Puts the symbol's origin at the text's anchor, so callers place text by its left edge, right
// edge or centre, and always by its vertical middle. The name is the caller's to keep unique, as
// nothing here derives it from the string or style.
std::string text(Screen& s, const std::string& name, const std::string& str, double size, const std::string& colour,
                 bool bold, double width, const std::string& align) {
    TextSpec t;
    t.text = str;
    t.size = size;
    t.bold = bold;
    t.color = colour;
    t.align = align;
    // Without a width the box is estimated from the byte count, about 0.55 of the size per ASCII
    // character and 1.65 per three-byte one, and never under twice the size. Four ASCII characters
    // at size 40 give max(80, 88) = 88.
    t.w = width > 0 ? width : std::max(size * 2, size * 1.1 * double(str.size()) / 2);
    t.h = size * 1.6;
    t.x = align == "left" ? 0 : align == "right" ? -t.w : -t.w / 2;
    t.y = -t.h / 2;
    return s.text(name, t);
}

std::string title(Screen& s, const std::string& name, const std::string& str, double width, const std::string& align) {
    return text(s, name, str, 56, colour::navy, true, width, align);
}

// Runs the string through asRead(), which title() does not, so hyphens here are drawn as minus
// signs.
std::string instruction(Screen& s, const std::string& name, const std::string& str, double width, const std::string& align) {
    return text(s, name, asRead(str), 40, colour::ink, false, width, align);
}

std::string emoji(Screen& s, const std::string& e, double size) {
    // The cap comes before the name is built, so requests for 100 and 120 share one symbol.
    // pictureGroup() and pictureGroupSize() repeat the same cap so that their spacing matches the
    // picture really drawn.
    size = std::min(size, 100.0);
    std::string name = "emo_" + codepointsHex(e) + "_" + fmt(size);
    if (s.has(name)) return name;
    TextSpec t;
    t.text = e;
    t.size = size;
    t.font = "Noto Color Emoji";
    t.w = size * 2;
    t.h = size * 1.6;
    t.x = -t.w / 2;
    t.y = -t.h / 2;
    return s.text(name, t);
}

// Gives the space a pictureGroup() with the same arguments takes up, without adding any symbol.
// Seven pictures of size 100, five to a row, make 5 columns and 2 rows at a step of 115, so 575 by
// 230. A perRow below 1 counts as 1, and a count of 0 gives 0 by 0.
std::pair<double, double> pictureGroupSize(int count, double size, int perRow) {
    size = std::min(size, 100.0);
    perRow = std::max(1, perRow);
    int cols = std::min(count, perRow), rows = (count + perRow - 1) / perRow;
    double step = size * 1.15;
    return {std::max(0, cols) * step, std::max(0, rows) * step};
}

std::string pictureGroup(Screen& s, const std::string& e, int count, double size, int perRow, int crossed) {
    size = std::min(size, 100.0);
    perRow = std::max(1, perRow);
    std::string name = "group_" + codepointsHex(e) + "_" + std::to_string(count) + "_" + fmt(size) + "_" + std::to_string(perRow);
    // Crossed groups need a name of their own, or they would be handed the plain group of the same
    // count and size.
    if (crossed > 0) name += "_x" + std::to_string(crossed);
    if (s.has(name)) return name;
    std::string pic = emoji(s, e, size);
    auto [w, h] = pictureGroupSize(count, size, perRow);
    double step = size * 1.15;
    Timeline t(1);
    // Each row is centred by itself, so a short last row sits in the middle. With 7 pictures of
    // size 100, 5 per row, the second row holds 2 and is 230 wide: x is -57.5 and 57.5, y is 57.5.
    // The crossed pictures are the last ones, so crossed = 2 marks indexes 5 and 6.
    for (int i = 0; i < count; ++i) {
        int row = i / perRow, col = i % perRow;
        int inRow = std::min(perRow, count - row * perRow);
        double rowW = inRow * step;
        addThing(s, t, pic, size, -rowW / 2 + step * (col + 0.5), -h / 2 + step * (row + 0.5), i >= count - crossed);
    }
    (void)w;
    return s.clip(name, t);
}

std::string crossMark(Screen& s, double size) {
    std::string name = "cross_" + fmt(size);
    if (s.has(name)) return name;
    Shape cross;
    // The line is 8 wide at size 100 and stops thinning at 4, reached at size 50, so small crosses
    // stay visible.
    double d = size * 0.34, w = std::max(4.0, size * 0.08);
    cross.poly({-d, -d, d, d}, false).stroke("#e5484d", w);
    cross.poly({d, -d, -d, d}, false).stroke("#e5484d", w);
    return s.shape(name, cross);
}

// The alpha goes on the picture's own key, so the cross, a separate layer added afterwards, lies
// on top at full strength. With mouse false both layers must ignore the mouse, or the cross would
// still take the clicks.
void addThing(Screen& s, Timeline& t, const std::string& pic, double size, double x, double y, bool crossed, bool mouse) {
    Key at = Key(0).at(x, y);
    if (crossed) at.alpha(kCrossedAlpha);
    Layer& thing = t.add(pic).key(at);
    if (!mouse) thing.noMouse();
    if (!crossed) return;
    Layer& cross = t.add(crossMark(s, size)).at(x, y);
    if (!mouse) cross.noMouse();
}

// Puts one space on either side of each sign and collapses runs of spaces, so "12-5=7" and "12 - 5
// = 7" come out alike. The sign adds its own trailing space, and a space that follows it in the
// input is then skipped.
std::string spacedSentence(const std::string& sentence) {
    std::string out;
    for (char ch : sentence) {
        if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
        bool sign = ch == '+' || ch == '-' || ch == '=' || ch == '>' || ch == '<';
        if (sign && !out.empty() && out.back() != ' ') out += ' ';
        out += ch;
        if (sign) out += ' ';
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // asRead() runs last because the loop looks for the plain "-", which asRead() replaces with a
    // minus sign.
    return asRead(out);
}

std::string sign(Screen& s, const std::string& str) {
    // The name comes from the string as given, not from its drawn form; size, colour and width are
    // fixed, so the string alone identifies the symbol.
    return text(s, "sign_" + codepointsHex(str), asRead(str), 72, colour::navy, true, 90);
}

std::string board(Screen& s, const std::string& name, double w, double h, const std::string& fill, const std::string& border) {
    return s.shape(name, panel(w, h, fill, 36, border));
}

// ---- shapes ------------------------------------------------------------------------------

Shape cloud(double cx, double cy, double w, const std::string& fill) {
    Shape c;
    // The puffs are measured in quarters of the width, so the cloud keeps its proportions at any
    // w. The circles overlap the base, and a translucent fill therefore looks denser where they
    // meet.
    double u = w / 4;
    c.ellipse(cx, cy + u * 0.35, u * 2, u * 0.75).fill(fill);
    c.circle(cx - u * 0.9, cy + u * 0.1, u * 0.75).fill(fill);
    c.circle(cx + u * 0.2, cy - u * 0.25, u * 1.0).fill(fill);
    c.circle(cx + u * 1.1, cy + u * 0.15, u * 0.65).fill(fill);
    return c.role("scenery");
}

Shape star(double cx, double cy, double r, const std::string& fill, const std::string& edge) {
    Shape s;
    s.path(starPath(cx, cy, r, r * 0.48)).fill(fill).stroke(edge, std::max(2.0, r * 0.08));
    return s;
}

Shape box(double w, double h, double d, const std::string& fill, double edge) {
    const std::string ink = "#2b4c7e";
    // Centres the front, top and side faces together on the origin. For w = 100, h = 60, d = 20
    // the front starts at (-60, -20) and ends at (40, 40), while the depth carries the outline up
    // to -40 and right to 60.
    double x0 = -(w + d) / 2, y0 = -(h + d) / 2 + d;  // the front face's top left corner
    Shape s;
    s.poly({x0, y0, x0 + w, y0, x0 + w, y0 + h, x0, y0 + h}).fill(fill).stroke(ink, edge);
    s.poly({x0, y0, x0 + d, y0 - d, x0 + w + d, y0 - d, x0 + w, y0}).fill(lighter(fill, 0.4)).stroke(ink, edge);
    s.poly({x0 + w, y0, x0 + w + d, y0 - d, x0 + w + d, y0 + h - d, x0 + w, y0 + h}).fill(darker(fill, 0.15)).stroke(ink, edge);
    return s;
}

std::string gradientBackground(Screen& s, const std::string& name, const std::string& top, const std::string& bottom) {
    Shape b;
    b.rect(0, 0, kStageW, kStageH).fill(Paint::linear(0, 0, 0, kStageH, {{0, top}, {1, bottom}}));
    return s.shape(name, b.role("scenery"));
}

namespace {

Shape sky(bool clouds) {
    Shape b;
    b.rect(0, 0, kStageW, kStageH).fill(Paint::linear(0, 0, 0, kStageH, {{0, colour::sky}, {0.62, colour::skyCream}, {1, colour::skyCream}}));
    if (clouds) {
        // Clouds keep clear of the title band along the top.
        b.append(cloud(250, 330, 220, "#ffffff99"));
        b.append(cloud(1690, 300, 190, "#ffffff88"));
    }
    // The hills are ellipses centred below the stage's 1080 bottom edge, so just their tops show,
    // starting at 1160 - 230 = 930 and 1190 - 250 = 940.
    b.ellipse(360, 1160, 760, 230).fill("#e4f4d4");
    b.ellipse(1560, 1190, 820, 250).fill("#dcefcb");
    return b.role("scenery");
}

}  // namespace

std::string skyBackground(Screen& s, const std::string& name) { return s.shape(name, sky(true)); }
std::string cloudlessSkyBackground(Screen& s, const std::string& name) { return s.shape(name, sky(false)); }

Shape panel(double w, double h, const std::string& fill, double radius, const std::string& border) {
    Shape p;
    // The shadow is the same rectangle 10 lower and must come first, since later items cover
    // earlier ones. The border is applied after the face because stroke() paints the last item
    // added.
    p.rect(-w / 2, -h / 2 + 10, w, h, radius).fill(kShadow);
    p.rect(-w / 2, -h / 2, w, h, radius).fill(fill);
    if (!border.empty()) p.stroke(border, 5);
    return p.role("panel");
}

// ---- icons -------------------------------------------------------------------------------

Shape iconHouse(double r, const std::string& ink) {
    // Like the other icons, it is drawn around the origin in fractions of r, so the radius of a
    // disc can be passed straight in and the two scale together.
    Shape s;
    s.poly({-0.58 * r, -0.02 * r, 0, -0.52 * r, 0.58 * r, -0.02 * r}).fill(ink).stroke(ink, 0.08 * r);
    s.rect(-0.38 * r, -0.1 * r, 0.76 * r, 0.55 * r, 0.06 * r).fill(ink);
    // The door is translucent black, so it shows as a darker patch on any ink colour.
    s.rect(-0.1 * r, 0.12 * r, 0.2 * r, 0.33 * r, 0.04 * r).fill("#00000040");
    return s;
}

Shape iconRestart(double r, const std::string& ink) {
    Shape s;
    double R = 0.4 * r, from = -20, to = 250;
    // The arc runs 270 degrees clockwise from -20 to 250, leaving a quarter-circle gap at the
    // upper right for the arrowhead. Its centre is 0.04 r below the origin, and py below has to
    // include the same offset.
    s.path(arcPath(0, 0.04 * r, R, from, to)).stroke(ink, 0.14 * r);
    // arrowhead at the start of the arc, pointing against the arc's direction
    double a = from * M_PI / 180;
    double px = R * std::cos(a), py = 0.04 * r + R * std::sin(a);
    double dx = std::sin(a), dy = -std::cos(a);  // backwards along the arc
    // (nx, ny) points outwards along the radius, at right angles to (dx, dy). The arrowhead's base
    // therefore straddles the line by w on either side, and its tip lies h ahead.
    double nx = std::cos(a), ny = std::sin(a);
    double h = 0.26 * r, w = 0.2 * r;
    s.poly({px + dx * h, py + dy * h, px + nx * w, py + ny * w, px - nx * w, py - ny * w}).fill(ink).stroke(ink, 0.04 * r);
    return s;
}

Shape iconCheck(double r, const std::string& ink) {
    Shape s;
    s.poly({-0.42 * r, 0.02 * r, -0.12 * r, 0.32 * r, 0.46 * r, -0.3 * r}, false).stroke(ink, 0.18 * r);
    return s;
}

Shape iconSpeaker(double r, const std::string& ink) {
    Shape s;
    s.rect(-0.44 * r, -0.19 * r, 0.26 * r, 0.38 * r, 0.05 * r).fill(ink);
    s.poly({-0.22 * r, -0.19 * r, 0.1 * r, -0.44 * r, 0.1 * r, 0.44 * r, -0.22 * r, 0.19 * r}).fill(ink).stroke(ink, 0.06 * r);
    return s;
}

Shape iconSpeakerWaves(double r, const std::string& ink) {
    Shape s = iconSpeaker(r, ink);
    s.path(arcPath(0.12 * r, 0, 0.2 * r, -50, 50)).stroke(ink, 0.08 * r);
    s.path(arcPath(0.12 * r, 0, 0.38 * r, -50, 50)).stroke(ink, 0.08 * r);
    return s;
}

Shape iconCross(double r, const std::string& ink) {
    Shape s;
    double d = 0.3 * r;
    s.poly({-d, -d, d, d}, false).stroke(ink, 0.16 * r);
    s.poly({d, -d, -d, d}, false).stroke(ink, 0.16 * r);
    return s;
}

Shape iconWindow(double r, const std::string& ink) {
    Shape s;
    s.rect(-0.4 * r, -0.32 * r, 0.8 * r, 0.64 * r, 0.06 * r).stroke(ink, 0.1 * r);
    s.rect(-0.4 * r, -0.32 * r, 0.8 * r, 0.18 * r, 0.06 * r).fill(ink);
    return s;
}

Shape iconFullScreen(double r, const std::string& ink) {
    Shape s;
    double a = 0.4 * r, b = 0.16 * r;
    // The sign pairs mirror one corner bracket into all four corners. Each is an open line, since
    // closing it would add a diagonal.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) s.poly({sx * a, sy * (a - b), sx * a, sy * a, sx * (a - b), sy * a}, false).stroke(ink, 0.1 * r);
    return s;
}

Shape iconBack(double r, const std::string& ink) {
    Shape s;
    s.poly({0.38 * r, 0, -0.3 * r, 0}, false).stroke(ink, 0.15 * r);
    s.poly({-0.05 * r, -0.28 * r, -0.36 * r, 0, -0.05 * r, 0.28 * r}, false).stroke(ink, 0.15 * r);
    return s;
}

// ---- buttons -----------------------------------------------------------------------------

namespace {

// The body of the live buttons: a shadow slightly lower, then a disc shaded from a lighter top
// down to the fill. The white rim lands on the disc, being the last item, and is at least 4 wide.
Shape disc(double r, const std::string& fill, double dy = 0) {
    Shape d;
    d.circle(0, dy + r * 0.08, r).fill(kShadow);
    d.circle(0, dy, r).fill(Paint::linear(0, dy - r, 0, dy + r, {{0, lighter(fill, 0.18)}, {1, fill}}));
    d.stroke("#ffffff", std::max(4.0, r * 0.08));
    return d;
}

}  // namespace

std::string roundButton(Screen& s, const std::string& name, double r, const std::string& fill, const Icon& icon,
                        const std::string& ink) {
    // A name that exists is returned as it is and the other arguments are ignored, so a different
    // radius, fill or icon needs a different name. The states add suffixes to this name, which
    // therefore has to be unique as a prefix too.
    if (s.has(name)) return name;
    Shape up = disc(r, fill);
    up.append(icon(r, ink));
    Shape over = disc(r * 1.05, lighter(fill, 0.15));
    over.append(icon(r * 1.05, ink));
    Shape downArt = disc(r * 0.97, darker(fill, 0.12));
    downArt.append(icon(r * 0.97, ink));
    std::string u = s.shape(name + "_up", up);
    std::string o = s.shape(name + "_over", over);
    std::string dShape = s.shape(name + "_down_art", downArt);
    Timeline pressed(1);
    // The pressed art is smaller, darker and 3 lower, which reads as being pushed in. The shift
    // needs a clip around the shape, since the button takes symbol names and no positions.
    pressed.add(dShape).at(0, 3);
    std::string d = s.clip(name + "_down", pressed);
    return s.button(name, u, o, d);
}

std::string labelButton(Screen& s, const std::string& name, double r, const std::string& fill, const std::string& label,
                        double size, const std::string& ink) {
    if (s.has(name)) return name;
    // One text symbol serves all three states, so the label keeps its size while the disc behind
    // it grows or shrinks.
    std::string txt = text(s, name + "_label", label, size, ink, true, r * 2);
    // Art and label get the same dy, so they move together when pressed; the text is added second
    // to lie above the disc.
    auto state = [&](const std::string& suffix, double rr, const std::string& f, double dy) {
        std::string art = s.shape(name + "_" + suffix + "_art", disc(rr, f));
        Timeline t(1);
        t.add(art).at(0, dy);
        t.add(txt).at(0, dy);
        return s.clip(name + "_" + suffix, t);
    };
    std::string u = state("up", r, fill, 0);
    std::string o = state("over", r * 1.05, lighter(fill, 0.15), 0);
    std::string d = state("down", r * 0.97, darker(fill, 0.12), 3);
    return s.button(name, u, o, d);
}

namespace {

// The inactive look: flat (no shadow, no gradient), grey-blue, its ink faded, so it still belongs
// to the page and reads as not pressable.
const std::string kInactiveFill = "#e3e8ee";
const std::string kInactiveEdge = "#c9d1db";
const std::string kInactiveInk = "#a9b3c1";

Shape flatDisc(double r) {
    Shape d;
    d.circle(0, 0, r).fill(kInactiveFill);
    d.stroke(kInactiveEdge, std::max(3.0, r * 0.05));
    return d;
}

}  // namespace

std::string inactiveRoundButton(Screen& s, const std::string& name, double r, const Icon& icon) {
    if (s.has(name)) return name;
    Shape up = flatDisc(r);
    up.append(icon(r, kInactiveInk));
    // Just the up picture is given, with no art for over or down, in keeping with a button that
    // should not invite a press.
    return s.button(name, s.shape(name + "_up", up));
}

std::string inactiveLabelButton(Screen& s, const std::string& name, double r, const std::string& label, double size) {
    if (s.has(name)) return name;
    Timeline t(1);
    t.add(s.shape(name + "_art", flatDisc(r)));
    t.add(text(s, name + "_label", label, size, kInactiveInk, true, r * 2));
    return s.button(name, s.clip(name + "_up", t));
}

// ---- the page frame ----------------------------------------------------------------------

void pageBackground(Screen& s) { s.main().add(skyBackground(s)).name("bg").noMouse(); }

std::string clickSound(Screen& s, Generator& g) { return g.effect(s, "click", "click"); }

void judgeSounds(Screen& s, Generator& g) {
    g.effect(s, "Rsond", "chime");
    g.effect(s, "Wsond", "soft_tone");
}

namespace {

// The ring round the current page's number.
std::string pageRing(Screen& s, const std::string& accent) {
    // The name holds no accent, so a screen has one ring and the first accent used stays. Both
    // pageMark() and pageButtons() rely on sharing it.
    Shape ring;
    ring.circle(0, 0, frame::pageR + 10).stroke(accent, 5);
    return s.shape("page_ring", ring);
}

// The current page's mark, a picture: its number on the page's accent, in its ring.
std::string pageMark(Screen& s, const std::string& accent, int n) {
    std::string name = "page_mark_" + std::to_string(n);
    if (s.has(name)) return name;
    Timeline t(1);
    t.add(pageRing(s, accent));
    t.add(s.shape(name + "_art", disc(frame::pageR, accent)));
    t.add(text(s, name + "_label", std::to_string(n), 44, colour::white, true, frame::pageR * 2));
    return s.clip(name, t);
}

// The page buttons the wiring places, and the current page, centred along the bottom in number
// order. A wired button looks pressable (the current one in the page's accent, in its ring), an
// unwired one inactive; the current page without a button of its own is its mark alone.
void pageButtons(Screen& s, const std::string& accent, int current, const shell::FrameWiring& w) {
    // The set removes duplicates and puts the numbers in ascending order, whichever list they came
    // from.
    std::set<int> all(w.pageButtons.begin(), w.pageButtons.end());
    all.insert(w.unwiredButtons.begin(), w.unwiredButtons.end());
    // Has to be read before the current page is inserted on the next line; afterwards it would be
    // true for every current page and the plain mark would never be chosen. A current of 0 or less
    // means no current page.
    const bool currentPlaced = all.contains(current);
    if (current > 0) all.insert(current);
    // Centres the row on 960, half the stage width: three pages start one step to the left of it,
    // and two start half a step to the left.
    double x = 960 - frame::pageStep * (double(all.size()) - 1) / 2.0;
    for (int n : all) {
        const std::string label = std::to_string(n);
        Timeline& m = s.main();
        if (n == current && !currentPlaced) {
            // The mark gets no instance name and ignores the mouse, as it stands for a page that
            // has no button to press.
            m.add(pageMark(s, accent, n)).noMouse().at(x, frame::pageY);
        } else if (!shell::wiresPageButton(w, n)) {
            m.add(inactiveLabelButton(s, "page_off_" + label, frame::pageR, label, 44)).name("g" + label).at(x, frame::pageY);
        } else if (n == current) {
            m.add(pageRing(s, accent)).noMouse().at(x, frame::pageY);
            // The current page's button has its own "page_cur_" prefix because its colours differ
            // from the plain "page_" ones. The instance name stays "g" plus the number in every
            // button case.
            m.add(labelButton(s, "page_cur_" + label, frame::pageR, accent, label, 44, colour::white)).name("g" + label).at(x, frame::pageY);
        } else {
            m.add(labelButton(s, "page_" + label, frame::pageR, "#ffffff", label, 44, colour::navy)).name("g" + label).at(x, frame::pageY);
        }
        x += frame::pageStep;
    }
}

}  // namespace

// Adds its layers above whatever the main timeline already holds, so the full-stage background has
// to be there first or it would cover these controls. The fixed symbol names mean one frame per
// screen.
void pageFrame(Screen& s, Generator& g, const FrameOptions& o) {
    using namespace frame;
    Timeline& m = s.main();
    m.add(roundButton(s, "btn_back", backR, colour::blue, iconHouse)).name("_back").at(backX, backY);

    // The speaker: frame 1 at rest, frame 2 pressed in and lit. Both are still: the button stays
    // on frame 2 after the narration has ended, so frame 2 must not look like sound playing.
    Shape rest = disc(titleBtnR, o.accent);
    rest.append(iconSpeaker(titleBtnR, colour::white));
    rest.path(arcPath(0.12 * titleBtnR, 0, 0.2 * titleBtnR, -50, 50)).stroke("#ffffff80", 0.08 * titleBtnR);
    Shape talk;
    // The translucent halo and its yellow rim come before the disc, so only the part reaching
    // beyond the disc's edge is seen clearly.
    talk.circle(0, 0, titleBtnR + 9).fill(withAlpha(colour::yellow, 0.45));
    talk.circle(0, 0, titleBtnR + 9).stroke(colour::yellow, 5);
    talk.append(disc(titleBtnR * 0.97, darker(o.accent, 0.12)));
    talk.append(iconSpeaker(titleBtnR * 0.97, colour::white));
    Timeline speaker(2);
    speaker.stopAt(1);
    // Explicit spans keep each picture to its own frame; a layer without one lasts the whole
    // timeline, and both pictures would then show together.
    speaker.add(s.shape("title_btn_rest", rest)).span(1, 1);
    speaker.add(s.shape("title_btn_talk", talk)).span(2, 2);
    m.add(s.clip("title_btn_speaker", speaker)).name("title_btn").at(titleBtnX, titleBtnY);

    if (!o.title.empty()) {
        m.add(title(s, "title_text", o.title)).name("title_txt").noMouse().at(titleTextX, titleBtnY);
        // Speech is registered only along with a title, and falls back to the title's own text
        // when no separate wording is given. The speaker button above is placed in either case.
        if (o.titleSound) narration(s, g, "title_sond", o.titleSpeech.empty() ? o.title : o.titleSpeech);
    }

    const shell::FrameWiring& w = o.wiring;
    // Placing and wiring are asked separately: a button that is placed but not wired gets the
    // inactive symbol, under a symbol name of its own but with the same instance name and
    // position. The answer button below follows the same pattern.
    if (shell::placesRestart(w.restart)) {
        std::string sym = shell::wiresRestart(w.restart)
                              ? roundButton(s, "btn_restart", restartR, colour::violet, iconRestart)
                              : inactiveRoundButton(s, "btn_restart_off", restartR, iconRestart);
        m.add(sym).name("restart").at(restartX, restartY);
    }
    if (shell::placesAnswer(w.answer)) {
        std::string sym = shell::wiresAnswer(w.answer) ? roundButton(s, "btn_da", daR, colour::green, iconCheck)
                                                       : inactiveRoundButton(s, "btn_da_off", daR, iconCheck);
        m.add(sym).name("da").at(daX, daY);
    }
    pageButtons(s, o.accent, o.page, w);
    clickSound(s, g);
}

// ---- tiles and slots ---------------------------------------------------------------------

void tileSymbols(Screen& s) {
    // Finding "shu" stands for the whole set, as everything here is added in one go, so repeated
    // calls cost nothing.
    if (s.has("shu")) return;
    TextSpec t;
    t.text = "99";
    t.x = -kTile / 2, t.y = -kTile / 2, t.w = kTile, t.h = kTile;
    t.size = 72;
    t.bold = true;
    t.color = colour::navy;
    t.blank = {"99"};
    // Maps "-" to the minus sign for drawing, so a tile can hold the plain "-" as its value and
    // still look right.
    t.shown = shownOf({"-"});
    std::string txt = s.text("shu_txt", t);

    auto face = [&](const std::string& top, const std::string& bottom, const std::string& edge) {
        Shape f;
        f.rect(-kTile / 2, -kTile / 2 + 6, kTile, kTile, 22).fill(kShadow);
        f.rect(-kTile / 2, -kTile / 2, kTile, kTile, 22).fill(Paint::linear(0, -kTile / 2, 0, kTile / 2, {{0, top}, {1, bottom}}));
        f.stroke(edge, 4);
        return f;
    };
    Shape slot;
    slot.rect(-kTile / 2, -kTile / 2, kTile, kTile, 22).fill("#ffffff").stroke("#7d96bd", 4, {14, 10});

    std::string slotFace = s.shape("slot_face", slot);
    // Frame 1 shows the tile's face and frame 2 the dashed slot, with a stop on both so the clip
    // rests on either. The text has no span and is added last, so it lies above the face on both
    // frames.
    auto tile = [&](const std::string& name, const std::string& faceSym) {
        Timeline c(2);
        c.stopAt(1).stopAt(2);
        c.add(faceSym).span(1, 1);
        c.add(slotFace).span(2, 2);
        c.add(txt).name("txt");
        s.clip(name, c);
    };
    tile("shu", s.shape("shu_face", face("#fffaf0", "#ffeec4", "#e3b35e")));
    tile("shu1", s.shape("shu1_face", face("#fff0f5", "#ffd3e2", "#e88aae")));
}

// The returned layer is the one stored in the timeline, so further calls on it take effect, and it
// stays valid while more layers are added.
Layer& placeTile(Timeline& t, const std::string& name, double x, double y, const std::string& symbol) {
    return t.add(symbol).name(name).at(x, y);
}

Layer& placeSlot(Timeline& t, const std::string& name, double x, double y) {
    // A slot is an ordinary "shu" tile that starts on frame 2, so it has the same size and the
    // same "txt" child as a tile.
    return t.add("shu").name(name).at(x, y).frame(2);
}

// ---- narration ---------------------------------------------------------------------------

std::string narration(Screen& s, Generator& g, const std::string& symbol, const std::string& text) {
    return g.speech(s, symbol, text);
}

}  // namespace gen::kit
