// The content file parser: JSON text in, a fully checked ScreenDef out. The first fault ends the
// parse with one diagnostic "<file>: <JSON pointer>: <what>"; nothing half-built escapes.
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <tuple>
#include <system_error>

#include <nlohmann/json.hpp>

#include "runtime/content/store.h"
#include "runtime/screen.h"

namespace rt {

namespace {

using json = nlohmann::json;

constexpr const char* kFormat = "courseware-screen/1";
// This also bounds a layer's start frame, which is read before the length of the placed clip is
// known.
constexpr int kMaxFrames = 1000000;
// 200 open brackets pass tooDeep; the 201st is refused.
constexpr int kMaxDepth = 200;
constexpr double kKappa = 0.5522847498307936;  // cubic control distance for a quarter circle

// Internal only: thrown at the first fault, caught in parseScreen.
struct Fault {
    std::string where, what;
};

// Because this never returns, the code after a failed check can use the value straight away, as
// require does when it dereferences its pointer.
[[noreturn]] void fault(const std::string& where, const std::string& what) { throw Fault{where, what}; }

// The replace handler matters: with the default one, dump throws on invalid UTF-8, and the message
// about a bad string would itself fail.
std::string quote(const std::string& s) { return json(s).dump(-1, ' ', false, json::error_handler_t::replace); }

// Escapes the key as JSON Pointer asks, so a symbol named a/b is reported as /library/a~1b. Going
// character by character keeps the ~ of an escape from being escaped again.
std::string at(const std::string& base, const std::string& key) {
    std::string out = base + "/";
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

std::string at(const std::string& base, size_t index) { return base + "/" + std::to_string(index); }

std::string typeName(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "a list";
        case json::value_t::string: return "a string";
        case json::value_t::boolean: return "true/false";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "a number";
        default: return "an unusable value";
    }
}

[[noreturn]] void wrongType(const json& j, const std::string& where, const char* expected) {
    fault(where, std::string("expected ") + expected + ", found " + typeName(j));
}

// Whole values print without a fraction, so 3.0 gives 3 and 0.5 stays 0.5. The 1e15 limit keeps
// the cast well inside long long; larger values are left to the JSON writer.
std::string fmtNum(double v) {
    if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    return json(v).dump();
}

double numberOf(const json& j, const std::string& where) {
    if (!j.is_number()) wrongType(j, where, "a number");
    double v = j.get<double>();
    if (!std::isfinite(v)) fault(where, "number out of range");
    return v;
}

// The JSON library keeps a plain non-negative number as unsigned, a negative one as signed, and
// one with a point or exponent as a float, hence three branches. 2.0 is accepted as 2, and 2.5 is
// refused. hi must not be negative, as it is converted to unsigned, and both bounds must fit an
// int for the final cast.
int integerOf(const json& j, const std::string& where, long long lo, long long hi) {
    bool inRange = false;
    long long v = 0;
    if (j.is_number_unsigned()) {
        // The upper bound is compared while the value is still unsigned. Cast first,
        // 18446744073709551615 would become -1 and be reported or accepted as the wrong number.
        auto u = j.get<std::uint64_t>();
        inRange = u <= std::uint64_t(hi) && static_cast<long long>(u) >= lo;
        v = inRange ? static_cast<long long>(u) : 0;
    } else if (j.is_number_integer()) {
        v = j.get<std::int64_t>();
        inRange = v >= lo && v <= hi;
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) fault(where, "expected a whole number, found " + j.dump());
        inRange = d >= double(lo) && d <= double(hi);
        // The cast is made only in range, because converting a double that long long cannot hold
        // is undefined.
        v = inRange ? static_cast<long long>(d) : 0;
    } else {
        wrongType(j, where, "a whole number");
    }
    if (!inRange) fault(where, j.dump() + " out of range " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(v);
}

// The result refers into the JSON tree and is good only as long as that tree lives.
const std::string& stringOf(const json& j, const std::string& where) {
    if (!j.is_string()) wrongType(j, where, "a string");
    return j.get_ref<const std::string&>();
}

bool boolOf(const json& j, const std::string& where) {
    if (!j.is_boolean()) wrongType(j, where, "true or false");
    return j.get<bool>();
}

// A count of 0 means any length, an empty list included, so such callers do their own length check
// where they need one. The text in `what` names the expected form both for a wrong type and for a
// wrong count.
std::vector<double> numbersOf(const json& j, const std::string& where, size_t count, const char* what) {
    if (!j.is_array()) wrongType(j, where, what);
    if (count && j.size() != count) fault(where, std::string("expected ") + what + ", found " + std::to_string(j.size()) + " values");
    std::vector<double> out;
    for (size_t i = 0; i < j.size(); ++i) out.push_back(numberOf(j[i], at(where, i)));
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color colourOf(const json& j, const std::string& where) {
    const std::string& s = stringOf(j, where);
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    double ch[4] = {0, 0, 0, 255};
    // The size test above must hold before this loop runs: with 7 or 9 characters, s[i + 1] is
    // always inside the string. Positions 1, 3, 5 and 7 go to channels 0 to 3, so #ff8000 gives
    // 255, 128, 0, and the alpha stays at its preset 255.
    for (size_t i = 1; ok && i < s.size(); i += 2) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) ok = false;
        else ch[(i - 1) / 2] = hi * 16 + lo;
    }
    if (!ok) fault(where, "colour " + quote(s) + " is not #rrggbb or #rrggbbaa");
    return Color{ch[0] / 255, ch[1] / 255, ch[2] / 255, ch[3] / 255};
}

// The fields of one JSON object. Each field is read at most once through it; done() refuses the
// fields nobody asked for, so a misspelt name never passes silently as a default.
class Fields {
public:
    // Only a reference to the object is kept, so the JSON must outlive this reader. The base place
    // is empty for the whole file, and a type fault there is shown as "/".
    Fields(const json& j, std::string where) : j_(j), where_(std::move(where)) {
        if (!j_.is_object()) wrongType(j_, where_.empty() ? "/" : where_, "an object");
    }
    const std::string& where() const { return where_; }
    std::string place(const std::string& key) const { return at(where_, key); }

    const json* get(const std::string& key) {
        // The name is noted even when the field is absent, and noting it twice changes nothing, so
        // a caller may test with get and then read with string or integer. A field given as null
        // is still found, and it fails on its type instead of taking the default.
        seen_.insert(key);
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    const json& require(const std::string& key) {
        const json* v = get(key);
        if (!v) fault(place(key), "required field missing");
        return *v;
    }
    double number(const std::string& key, double def) {
        const json* v = get(key);
        return v ? numberOf(*v, place(key)) : def;
    }
    double numberMin(const std::string& key, double def, double lo, bool inclusive = true) {
        double v = number(key, def);
        // With inclusive false the bound itself is refused, which is how a stage width of 0 is
        // turned away. The default goes through the same test as a given value.
        if (inclusive ? v < lo : v <= lo)
            fault(place(key), fmtNum(v) + " must be " + (inclusive ? "at least " : "more than ") + fmtNum(lo));
        return v;
    }
    int integer(const std::string& key, int def, long long lo, long long hi) {
        const json* v = get(key);
        return v ? integerOf(*v, place(key), lo, hi) : def;
    }
    bool boolean(const std::string& key, bool def) {
        const json* v = get(key);
        return v ? boolOf(*v, place(key)) : def;
    }
    std::string string(const std::string& key, const std::string& def) {
        const json* v = get(key);
        return v ? stringOf(*v, place(key)) : def;
    }
    Color colour(const std::string& key, Color def) {
        const json* v = get(key);
        return v ? colourOf(*v, place(key)) : def;
    }
    // Call this last, after every optional field has been asked for, or a valid field is refused
    // as unknown. It also rejects fields that belong to another choice: only the rect branch asks
    // for `radius`, so a circle with a radius field fails here.
    void done() const {
        for (auto it = j_.begin(); it != j_.end(); ++it)
            if (!seen_.count(it.key())) fault(place(it.key()), "unknown field " + quote(it.key()));
    }

private:
    const json& j_;
    std::string where_;
    std::set<std::string> seen_;
};

// ---- path strings -------------------------------------------------------------------------

class PathScanner {
public:
    PathScanner(const std::string& s, std::string where) : s_(s), where_(std::move(where)) {}

    // Turns the string into absolute moves, lines, cubic curves and closes. "M0 0 10 0 10 10Z"
    // gives a move to 0,0, lines to 10,0 and 10,10, and a close. cmd holds the command that the
    // next number belongs to, and 0 means that a letter must come first.
    std::vector<PathOp> run() {
        std::vector<PathOp> ops;
        char cmd = 0;
        double cx = 0, cy = 0, sx = 0, sy = 0;  // current point, subpath start
        bool started = false;
        while (true) {
            skipSpace();
            if (i_ >= s_.size()) break;
            char c = s_[i_];
            // The cast is needed because isalpha is undefined for negative char values, which
            // bytes above 127 can be.
            if (std::isalpha(static_cast<unsigned char>(c))) {
                if (c != 'M' && c != 'L' && c != 'C' && c != 'Q' && c != 'Z')
                    fail("unknown path command '" + std::string(1, c) + "' (M, L, C, Q, Z)");
                cmd = c;
                ++i_;
                if (!started && cmd != 'M') fail("a path starts with M");
                if (cmd == 'Z') {
                    ops.push_back(PathOp{PathOp::Close, {}});
                    // Closing brings the current point back to the start of the subpath. A Q that
                    // follows without a new M computes its control points from there.
                    cx = sx, cy = sy;
                    cmd = 0;
                    continue;
                }
            } else if (cmd == 0) {
                fail(started ? "numbers without a command" : "a path starts with M");
            }
            // Numbers after a command repeat it; numbers after M continue as L.
            switch (cmd) {
                case 'M': {
                    // Each declarator is finished before the next begins, so x is read before y.
                    // As arguments of one function call the two reads would have no fixed order.
                    double x = num(), y = num();
                    ops.push_back(PathOp{PathOp::Move, {x, y}});
                    cx = sx = x, cy = sy = y;
                    started = true;
                    cmd = 'L';
                    break;
                }
                case 'L': {
                    double x = num(), y = num();
                    ops.push_back(PathOp{PathOp::Line, {x, y}});
                    cx = x, cy = y;
                    break;
                }
                case 'C': {
                    PathOp op{PathOp::Curve, {}};
                    for (double& v : op.v) v = num();
                    ops.push_back(op);
                    cx = op.v[4], cy = op.v[5];
                    break;
                }
                case 'Q': {
                    double qx = num(), qy = num(), x = num(), y = num();
                    // A quadratic curve is stored as the equal cubic one: each control point lies
                    // two thirds of the way from its end point to the quadratic control. From 0,0
                    // with Q 3 6 6 0 the controls come out as 2,4 and 4,4.
                    ops.push_back(PathOp{PathOp::Curve,
                                         {cx + 2.0 / 3.0 * (qx - cx), cy + 2.0 / 3.0 * (qy - cy),
                                          x + 2.0 / 3.0 * (qx - x), y + 2.0 / 3.0 * (qy - y), x, y}});
                    cx = x, cy = y;
                    break;
                }
            }
        }
        // Reached for a string that is empty or holds only separators; any other fault in the
        // opening has already been reported in the loop.
        if (!started) fail("empty path");
        return ops;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        fault(where_, "at character " + std::to_string(i_ + 1) + ": " + what);
    }
    void skipSpace() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == ',' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }
    double num() {
        skipSpace();
        if (i_ >= s_.size()) fail("a number is missing");
        const char* b = s_.data() + i_;
        const char* e = s_.data() + s_.size();
        char c = *b;
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.'))
            fail("a number is missing");
        // from_chars does not accept a leading plus sign, so it is stepped over here.
        if (c == '+') ++b;
        double v = 0;
        auto r = std::from_chars(b, e, v);
        if (r.ec != std::errc() || !std::isfinite(v)) fail("a number is missing");
        // Scanning goes on exactly where from_chars stopped, so no separator is needed when the
        // next sign or point makes the break clear: "10-5" reads as 10 and -5, and "1.5.5" as 1.5
        // and .5.
        i_ = size_t(r.ptr - s_.data());
        return v;
    }

    const std::string& s_;
    std::string where_;
    size_t i_ = 0;
};

// ---- shapes -------------------------------------------------------------------------------

std::vector<PathOp> rectPath(double x, double y, double w, double h, double r) {
    std::vector<PathOp> p;
    // The radius is cut to half the shorter side so that neighbouring corners cannot overlap: a
    // 100 by 20 rectangle with radius 30 gets 10. A side of 0 brings the radius to 0 and so takes
    // the plain path below.
    r = std::min(r, std::min(w, h) / 2);
    if (r <= 0) {
        p.push_back({PathOp::Move, {x, y}});
        p.push_back({PathOp::Line, {x + w, y}});
        p.push_back({PathOp::Line, {x + w, y + h}});
        p.push_back({PathOp::Line, {x, y + h}});
        p.push_back({PathOp::Close, {}});
        return p;
    }
    // R and B are the far edges. Each corner is one cubic whose control points lie k from the ends
    // of the arc, along the edges; for a radius of 10 that is about 5.52.
    double k = kKappa * r, R = x + w, B = y + h;
    p.push_back({PathOp::Move, {x + r, y}});
    p.push_back({PathOp::Line, {R - r, y}});
    p.push_back({PathOp::Curve, {R - r + k, y, R, y + r - k, R, y + r}});
    p.push_back({PathOp::Line, {R, B - r}});
    p.push_back({PathOp::Curve, {R, B - r + k, R - r + k, B, R - r, B}});
    p.push_back({PathOp::Line, {x + r, B}});
    p.push_back({PathOp::Curve, {x + r - k, B, x, B - r + k, x, B - r}});
    p.push_back({PathOp::Line, {x, y + r}});
    p.push_back({PathOp::Curve, {x, y + r - k, x + r - k, y, x + r, y}});
    p.push_back({PathOp::Close, {}});
    return p;
}

// Four quarter arcs that begin and end at the point cx + rx, cy. A circle comes here with both
// radii equal.
std::vector<PathOp> ellipsePath(double cx, double cy, double rx, double ry) {
    double kx = kKappa * rx, ky = kKappa * ry;
    return {
        {PathOp::Move, {cx + rx, cy}},
        {PathOp::Curve, {cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry}},
        {PathOp::Curve, {cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy}},
        {PathOp::Curve, {cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry}},
        {PathOp::Curve, {cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy}},
        {PathOp::Close, {}},
    };
}

void requireNonNegative(double v, const std::string& where, const char* what) {
    if (v < 0) fault(where, std::string(what) + " " + fmtNum(v) + " is negative");
}

std::vector<PathOp> geometryOf(Fields& f) {
    static const char* const kinds[] = {"rect", "circle", "ellipse", "poly", "path"};
    std::string found;
    // All five names are asked for even after one is found. That catches a second geometry with a
    // message that names both, before done() could see it.
    for (const char* k : kinds) {
        if (!f.get(k)) continue;
        if (!found.empty()) fault(f.place(k), std::string("a shape item has one geometry; found ") + found + " and " + k);
        found = k;
    }
    if (found.empty()) fault(f.where(), "a shape item needs one of rect, circle, ellipse, poly, path");
    const json& g = *f.get(found);
    std::string w = f.place(found);
    if (found == "rect") {
        auto v = numbersOf(g, w, 4, "[x, y, w, h]");
        requireNonNegative(v[2], at(w, 2), "width");
        requireNonNegative(v[3], at(w, 3), "height");
        double r = f.number("radius", 0);
        requireNonNegative(r, f.place("radius"), "radius");
        return rectPath(v[0], v[1], v[2], v[3], r);
    }
    if (found == "circle") {
        auto v = numbersOf(g, w, 3, "[cx, cy, r]");
        requireNonNegative(v[2], at(w, 2), "radius");
        return ellipsePath(v[0], v[1], v[2], v[2]);
    }
    if (found == "ellipse") {
        auto v = numbersOf(g, w, 4, "[cx, cy, rx, ry]");
        requireNonNegative(v[2], at(w, 2), "radius");
        requireNonNegative(v[3], at(w, 3), "radius");
        return ellipsePath(v[0], v[1], v[2], v[3]);
    }
    if (found == "poly") {
        auto v = numbersOf(g, w, 0, "[x1, y1, x2, y2, ...]");
        // Four numbers are the least that make two points. An odd count would leave an x without
        // its y, and the loop below reads v[i + 1].
        if (v.size() < 4 || v.size() % 2) fault(w, "a poly needs pairs of numbers, at least two points");
        std::vector<PathOp> p;
        for (size_t i = 0; i < v.size(); i += 2) p.push_back({i ? PathOp::Line : PathOp::Move, {v[i], v[i + 1]}});
        if (f.boolean("closed", true)) p.push_back({PathOp::Close, {}});
        return p;
    }
    return PathScanner(stringOf(g, w), w).run();
}

// A plain string is a solid colour and an object is a gradient, which must have exactly one of
// linear and radial, and at least one stop.
Paint paintOf(const json& j, const std::string& where) {
    Paint p;
    if (j.is_string()) {
        p.kind = Paint::Solid;
        p.color = colourOf(j, where);
        return p;
    }
    if (!j.is_object()) wrongType(j, where, "a colour or a gradient");
    Fields f(j, where);
    const json* lin = f.get("linear");
    const json* rad = f.get("radial");
    if (lin && rad) fault(f.place("radial"), "a gradient is linear or radial, not both");
    if (!lin && !rad) fault(where, "a gradient needs linear or radial");
    if (lin) {
        auto v = numbersOf(*lin, f.place("linear"), 4, "[x0, y0, x1, y1]");
        p.kind = Paint::Linear;
        p.x0 = v[0], p.y0 = v[1], p.x1 = v[2], p.y1 = v[3];
    } else {
        auto v = numbersOf(*rad, f.place("radial"), 4, "[cx, cy, r0, r1]");
        requireNonNegative(v[2], at(f.place("radial"), 2), "radius");
        requireNonNegative(v[3], at(f.place("radial"), 3), "radius");
        p.kind = Paint::Radial;
        // A radial gradient has a single centre, written to both ends, and only the two radii
        // differ.
        p.x0 = p.x1 = v[0], p.y0 = p.y1 = v[1], p.r0 = v[2], p.r1 = v[3];
    }
    const json& stops = f.require("stops");
    std::string sw = f.place("stops");
    if (!stops.is_array()) wrongType(stops, sw, "a list of [offset, colour]");
    if (stops.empty()) fault(sw, "a gradient needs at least one stop");
    double last = 0;
    for (size_t i = 0; i < stops.size(); ++i) {
        std::string w = at(sw, i);
        const json& s = stops[i];
        if (!s.is_array() || s.size() != 2) fault(w, "expected [offset, colour]");
        double off = numberOf(s[0], at(w, 0));
        if (off < 0 || off > 1) fault(at(w, 0), "offset " + fmtNum(off) + " out of range 0..1");
        // Offsets may repeat but not fall: 0, 0.5, 0.5, 1 passes, while 0.5, 0.2 is refused. With
        // `last` starting at 0, the first stop may lie anywhere in the range.
        if (off < last) fault(at(w, 0), "stops are not in order");
        last = off;
        p.stops.push_back(GradientStop{off, colourOf(s[1], at(w, 1))});
    }
    f.done();
    return p;
}

ShapeItem itemOf(const json& j, const std::string& where) {
    Fields f(j, where);
    ShapeItem it;
    it.path = geometryOf(f);
    if (const json* fill = f.get("fill")) it.fill = paintOf(*fill, f.place("fill"));
    if (const json* st = f.get("stroke")) {
        // The stroke object has its own reader and its own done() below, because the outer one
        // checks only the item's own field names. An empty object is valid and gives a black
        // stroke of width 1.
        Fields s(*st, f.place("stroke"));
        it.strokeColor = s.colour("color", Color{0, 0, 0, 1});
        it.strokeWidth = s.numberMin("width", 1, 0);
        if (const json* d = s.get("dash")) {
            it.dash = numbersOf(*d, s.place("dash"), 0, "a list of lengths");
            double sum = 0;
            for (size_t i = 0; i < it.dash.size(); ++i) {
                requireNonNegative(it.dash[i], at(s.place("dash"), i), "dash length");
                sum += it.dash[i];
            }
            // A pattern whose lengths add up to nothing could never advance along a line. An empty
            // list is allowed and simply leaves the item without dashes.
            if (!it.dash.empty() && sum <= 0) fault(s.place("dash"), "dash lengths are all zero");
        }
        s.done();
    }
    f.done();
    return it;
}

// ---- the screen ---------------------------------------------------------------------------

class ScreenParser {
public:
    ScreenParser(const std::string& contentPath, const ContentStore& store) : contentPath_(contentPath), store_(store) {}

    // The steps depend on their order. The format is checked first, so that a file of another
    // format is told so instead of failing on some field. The symbol names are gathered next, then
    // the symbols and the main timeline are parsed, and last come the checks that need the
    // finished library.
    std::shared_ptr<ScreenDef> run(const json& root) {
        if (!root.is_object()) fault("", "the file is not a JSON object (found " + typeName(root) + ")");
        auto def = std::make_shared<ScreenDef>();
        def->path = contentPath_;
        Fields top(root, "");
        const json& format = top.require("format");
        if (!format.is_string() || format.get_ref<const std::string&>() != kFormat)
            fault("/format", "format must be " + quote(kFormat) + ", found " + format.dump(-1, ' ', false, json::error_handler_t::replace));

        const json& lib = top.require("library");
        if (!lib.is_object()) wrongType(lib, "/library", "an object of symbols");
        for (auto it = lib.begin(); it != lib.end(); ++it) {
            if (it.key().empty()) fault("/library/", "a symbol needs a name");
            // Every name is known before any symbol is parsed, so a symbol may refer to one that
            // stands later in the library, and symbolRef can still refuse a misspelt name at once.
            names_.insert(it.key());
        }

        if (const json* st = top.get("stage")) {
            Fields s(*st, "/stage");
            def->width = s.numberMin("width", def->width, 0, false);
            def->height = s.numberMin("height", def->height, 0, false);
            def->fps = s.numberMin("fps", def->fps, 0, false);
            if (def->fps > 1000) fault("/stage/fps", fmtNum(def->fps) + " frames per second is too many");
            def->background = s.colour("background", def->background);
            s.done();
        }
        if (top.get("behaviour")) def->behaviour = behaviourOf(top.string("behaviour", ""), "/behaviour");

        for (auto it = lib.begin(); it != lib.end(); ++it) {
            // symbolRef files each use under this name, so it has to be set before symbolOf runs.
            current_ = it.key();
            def->library[it.key()] = symbolOf(it.value(), at("/library", it.key()), it.key());
        }
        // With no current symbol, the uses made by the main timeline are not recorded. Nothing can
        // refer back to that timeline, so it cannot be part of a loop.
        current_.clear();
        def->main = timelineOf(top.require("timeline"), "/timeline");
        top.done();
        checkCycles();
        // The lookup cannot come back empty: timelineOf queued only names found in names_, and the
        // loop above has put each of those in the library.
        for (const auto& [name, where] : soundChecks_)
            if (def->symbol(name)->kind != SymbolDef::Sound) fault(where, quote(name) + " is not a sound");
        for (const auto& [symbol, frame, where] : frameChecks_) {
            const SymbolDef* sym = def->symbol(symbol);
            if (!sym || sym->kind != SymbolDef::Clip) fault(where, "only a clip can start on a frame; " + quote(symbol) + " is not a clip");
            // The limit is the length of the placed clip, not of the timeline it is placed on:
            // starting a clip of 10 frames on frame 12 is refused.
            if (frame > sym->timeline.frames)
                fault(where, "frame " + std::to_string(frame) + " out of range 1.." + std::to_string(sym->timeline.frames) +
                                 " of " + quote(symbol));
        }
        return def;
    }

private:
    std::string behaviourOf(const std::string& v, const std::string& where) {
        // Only the part before the first colon is looked up, while the whole string is returned:
        // "name:rest" is checked as name and kept as it is. Without a colon, find gives npos and
        // substr takes everything. The behaviour has to be registered before the file is parsed.
        std::string name = v.substr(0, v.find(':'));
        if (name.empty()) fault(where, "empty behaviour name");
        if (!BehaviourRegistry::global().has(name)) fault(where, "unknown behaviour " + quote(name));
        return v;
    }

    const std::string& symbolRef(const json& j, const std::string& where) {
        const std::string& s = stringOf(j, where);
        if (!names_.count(s)) fault(where, "unknown symbol " + quote(s));
        // The place of the reference is kept with the used name, so that checkCycles can point at
        // the very field that closes a loop.
        if (!current_.empty()) uses_[current_].push_back({s, where});
        return s;
    }

    TimelineDef timelineOf(const json& j, const std::string& where) {
        Fields f(j, where);
        TimelineDef tl;
        // The length is read before anything else because it bounds the labels, the actions and
        // the layers. Fields are looked up by name, so their order in the file does not matter. A
        // timeline that gives no length has one frame.
        tl.frames = f.integer("frames", 1, 1, kMaxFrames);
        std::string range = " out of range 1.." + std::to_string(tl.frames);

        if (const json* labels = f.get("labels")) {
            std::string lw = f.place("labels");
            if (!labels->is_object()) wrongType(*labels, lw, "an object of label: frame");
            for (auto it = labels->begin(); it != labels->end(); ++it) {
                if (it.key().empty()) fault(at(lw, it.key()), "empty label name");
                tl.labels[it.key()] = integerOf(it.value(), at(lw, it.key()), 1, tl.frames);
            }
        }
        if (const json* actions = f.get("actions")) {
            std::string aw = f.place("actions");
            if (!actions->is_object()) wrongType(*actions, aw, "an object of frame: [actions]");
            for (auto it = actions->begin(); it != actions->end(); ++it) {
                std::string w = at(aw, it.key());
                const std::string& k = it.key();
                // At most nine digits keeps stoi from overflowing, as 999999999 still fits an int.
                // The digit test is needed too, since stoi alone would accept " 5" or "5x".
                bool digits = !k.empty() && k.size() <= 9 && k.find_first_not_of("0123456789") == std::string::npos;
                if (!digits) fault(w, quote(k) + " is not a frame number");
                int frame = std::stoi(k);
                if (frame < 1 || frame > tl.frames) fault(w, "frame " + k + range);
                const json& list = it.value();
                if (!list.is_array()) wrongType(list, w, "a list of actions");
                // The reference goes to the list for the frame number, not for the key text, so
                // the keys "5" and "05" add to the same list.
                auto& out = tl.actions[frame];
                for (size_t i = 0; i < list.size(); ++i) {
                    const std::string& a = stringOf(list[i], at(w, i));
                    if (a.rfind("sound ", 0) == 0) {
                        const std::string name = a.substr(6);
                        if (!names_.count(name)) fault(at(w, i), "unknown sound " + quote(name));
                        // Whether the name is a sound cannot be told yet, as its symbol may not be
                        // parsed, so the question waits for run(). It is not recorded as a use
                        // either: once it is proved to be a sound, it has no children that could
                        // lead back. "sound " with nothing after it has already failed, because
                        // names_ holds no empty name.
                        soundChecks_.emplace_back(name, at(w, i));
                    } else if (a != "stop" && a != "play") {
                        fault(at(w, i), "unknown action " + quote(a) + " (stop, play, sound NAME)");
                    }
                    out.push_back(a);
                }
            }
        }
        if (const json* layers = f.get("layers")) {
            std::string lw = f.place("layers");
            if (!layers->is_array()) wrongType(*layers, lw, "a list of layers");
            for (size_t i = 0; i < layers->size(); ++i) tl.layers.push_back(layerOf((*layers)[i], at(lw, i), tl.frames));
        }
        f.done();
        return tl;
    }

    // `frames` is the length of the timeline the layer stands on. Without `from` and `to`, the
    // layer lasts from frame 1 to the end of that timeline.
    Placement layerOf(const json& j, const std::string& where, int frames) {
        Fields f(j, where);
        Placement p;
        p.name = f.string("name", "");
        p.symbol = symbolRef(f.require("symbol"), f.place("symbol"));
        p.from = f.integer("from", 1, 1, frames);
        p.to = f.integer("to", frames, 1, frames);
        if (p.to < p.from)
            fault(f.place("to"), "the layer ends (" + std::to_string(p.to) + ") before it starts (" + std::to_string(p.from) + ")");
        p.visible = f.boolean("visible", true);
        p.mouse = f.boolean("mouse", true);
        if (f.get("frame")) {
            // Only a loose limit is applied here, because the placed symbol may still be unparsed.
            // Its kind and its real length are checked from frameChecks_ at the end of run().
            p.frame = f.integer("frame", 1, 1, kMaxFrames);
            frameChecks_.emplace_back(p.symbol, p.frame, f.place("frame"));
        }
        const json* keys = f.get("keys");
        if (keys) {
            std::string kw = f.place("keys");
            if (!keys->is_array()) wrongType(*keys, kw, "a list of keys");
            // A key states only what changes; whatever it leaves out comes from the key before it.
            // With x 10 in the first key and only y 5 in the second, the second stands at 10,5.
            // `tween` is not carried over and is false unless the key sets it.
            FrameProps prev;
            for (size_t i = 0; i < keys->size(); ++i) {
                std::string w = at(kw, i);
                Fields k((*keys)[i], w);
                Keyframe key;
                key.frame = integerOf(k.require("frame"), k.place("frame"), 1, kMaxFrames);
                if (key.frame < p.from || key.frame > p.to)
                    fault(k.place("frame"), "frame " + std::to_string(key.frame) + " outside the layer's frames " +
                                                std::to_string(p.from) + ".." + std::to_string(p.to));
                // Together with the strict order below, this gives every frame of the layer a key
                // at or before it.
                if (i == 0 && key.frame != p.from)
                    fault(k.place("frame"), "the first key must be at the layer's first frame " + std::to_string(p.from));
                // Equal frames are refused as well, so no two keys compete for one frame. back()
                // is valid here because a key has been pushed for every earlier i.
                if (i > 0 && key.frame <= p.keys.back().frame)
                    fault(k.place("frame"), "keys out of order: frame " + std::to_string(key.frame) + " after frame " +
                                                std::to_string(p.keys.back().frame));
                FrameProps& fp = key.props;
                fp.x = k.number("x", prev.x);
                fp.y = k.number("y", prev.y);
                fp.scaleX = k.number("scaleX", prev.scaleX);
                fp.scaleY = k.number("scaleY", prev.scaleY);
                fp.rotation = k.number("rotation", prev.rotation);
                fp.alpha = k.number("alpha", prev.alpha);
                if (fp.alpha < 0 || fp.alpha > 1) fault(k.place("alpha"), "alpha " + fmtNum(fp.alpha) + " out of range 0..1");
                key.tween = k.boolean("tween", false);
                k.done();
                prev = fp;
                p.keys.push_back(key);
            }
        }
        // A layer with no keys, or with an empty list, gets one key with the default properties,
        // so p.keys is never empty when the layer is returned.
        if (p.keys.empty()) p.keys.push_back(Keyframe{p.from, FrameProps{}, false});
        f.done();
        return p;
    }

    // Fields shared by several kinds are read first, and the rest only in the branch of their own
    // kind. So `items` on a clip, for example, is left unasked for and fails in done(). `mask` and
    // `role` are tested by hand to give a clearer message than "unknown field".
    SymbolDef symbolOf(const json& j, const std::string& where, const std::string& name) {
        Fields f(j, where);
        SymbolDef s;
        s.name = name;
        std::string kind = stringOf(f.require("kind"), f.place("kind"));
        if (f.get("behaviour")) s.behaviour = behaviourOf(f.string("behaviour", ""), f.place("behaviour"));
        // This is read before the kind is looked at, so a symbol of any kind may carry a glow.
        if (const json* g = f.get("glow")) s.glow = glowOf(*g, f.place("glow"));
        if (kind != "clip" && f.get("mask")) fault(f.place("mask"), "only a clip has a mask");
        if (f.get("role")) {
            std::string r = f.string("role", "");
            if (kind != "shape") fault(f.place("role"), "only a shape has a role");
            if (r == "panel") s.role = SymbolDef::Role::Panel;
            else if (r == "scenery") s.role = SymbolDef::Role::Scenery;
            else if (r == "edge") s.role = SymbolDef::Role::Edge;
            else fault(f.place("role"), "unknown role " + quote(r) + " (panel, scenery, edge)");
        }

        if (kind == "clip") {
            s.kind = SymbolDef::Clip;
            // The timeline has to be parsed before the mask, which is looked up among the names of
            // its layers.
            s.timeline = timelineOf(f.require("timeline"), f.place("timeline"));
            if (f.get("mask")) {
                s.mask = f.string("mask", "");
                bool found = false;
                // Unnamed layers are passed over, so an empty mask name cannot match one of them
                // and is refused.
                for (const auto& l : s.timeline.layers) found = found || (!l.name.empty() && l.name == s.mask);
                if (!found) fault(f.place("mask"), "the mask " + quote(s.mask) + " names no child of the clip");
            }
        } else if (kind == "shape") {
            s.kind = SymbolDef::Shape;
            const json& items = f.require("items");
            std::string iw = f.place("items");
            if (!items.is_array()) wrongType(items, iw, "a list of shape items");
            for (size_t i = 0; i < items.size(); ++i) s.shape.items.push_back(itemOf(items[i], at(iw, i)));
        } else if (kind == "button") {
            s.kind = SymbolDef::Button;
            // Only `up` is required. The states go through symbolRef like layers do, so a button
            // that leads back to itself through one of them is found by checkCycles.
            s.button.up = symbolRef(f.require("up"), f.place("up"));
            if (const json* v = f.get("over")) s.button.over = symbolRef(*v, f.place("over"));
            if (const json* v = f.get("down")) s.button.down = symbolRef(*v, f.place("down"));
            if (const json* v = f.get("hit")) s.button.hit = symbolRef(*v, f.place("hit"));
        } else if (kind == "text") {
            s.kind = SymbolDef::Text;
            TextDef& t = s.text;
            t.text = f.string("text", t.text);
            if (const json* b = f.get("box")) {
                auto v = numbersOf(*b, f.place("box"), 4, "[x, y, w, h]");
                requireNonNegative(v[2], at(f.place("box"), 2), "width");
                requireNonNegative(v[3], at(f.place("box"), 3), "height");
                t.box = Rect::of(v[0], v[1], v[2], v[3]);
            }
            t.size = f.numberMin("size", t.size, 0, false);
            t.bold = f.boolean("bold", t.bold);
            t.color = f.colour("color", t.color);
            t.font = f.string("font", t.font);
            if (t.font.empty()) fault(f.place("font"), "empty font family");
            if (f.get("align")) {
                std::string a = f.string("align", "");
                if (a == "left") t.align = TextDef::Left;
                else if (a == "center") t.align = TextDef::Center;
                else if (a == "right") t.align = TextDef::Right;
                else fault(f.place("align"), "unknown align " + quote(a) + " (left, center, right)");
            }
            if (const json* bl = f.get("blank")) {
                if (!bl->is_array()) wrongType(*bl, f.place("blank"), "a list of texts");
                for (size_t i = 0; i < bl->size(); ++i) t.blank.push_back(stringOf((*bl)[i], at(f.place("blank"), i)));
            }
            if (const json* sh = f.get("shown")) {
                if (!sh->is_object()) wrongType(*sh, f.place("shown"), "an object of texts");
                for (auto it = sh->begin(); it != sh->end(); ++it)
                    t.shown[it.key()] = stringOf(it.value(), at(f.place("shown"), it.key()));
            }
        } else if (kind == "sound") {
            s.kind = SymbolDef::Sound;
            s.sound = soundOf(f.require("file"), f.place("file"));
        } else if (kind == "surface") {
            s.kind = SymbolDef::Surface;
        } else {
            fault(f.place("kind"), "unknown kind " + quote(kind) + " (clip, shape, button, text, sound, surface)");
        }
        f.done();
        return s;
    }

    GlowDef glowOf(const json& j, const std::string& where) {
        Fields f(j, where);
        GlowDef g;
        g.color = f.colour("color", g.color);
        g.alpha = f.numberMin("alpha", g.alpha, 0);
        if (g.alpha > 1) fault(f.place("alpha"), "alpha " + fmtNum(g.alpha) + " out of range 0..1");
        g.blurX = f.numberMin("blurX", g.blurX, 0);
        g.blurY = f.numberMin("blurY", g.blurY, 0);
        g.strength = f.numberMin("strength", g.strength, 0);
        g.quality = f.integer("quality", g.quality, 1, 15);
        f.done();
        return g;
    }

    SoundDef soundOf(const json& j, const std::string& where) {
        const std::string& rel = stringOf(j, where);
        std::string why;
        // The path is taken relative to the content file, and the store may refuse it, in which
        // case `why` carries the reason into the message.
        auto file = store_.resolveBeside(contentPath_, rel, &why);
        if (!file) fault(where, "sound file " + quote(rel) + ": " + why);
        std::error_code ec;
        // The error_code form does not throw, so a file that cannot be examined is reported as not
        // found, with its place in the JSON, rather than as a general failure.
        if (!std::filesystem::is_regular_file(*file, ec)) fault(where, "sound file " + quote(rel) + " not found");
        std::ifstream in(*file, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration.
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A failed open leaves the stream failed without being at its end, and that is caught
        // here. A file that opens but is empty goes on to decodeWav.
        if (!in && !in.eof()) fault(where, "sound file " + quote(rel) + " cannot be read");
        SoundDef s;
        // The sound is decoded while the screen loads, so data that cannot be decoded fails the
        // whole parse.
        auto data = decodeWav(std::move(bytes), &why);
        if (!data) fault(where, "sound file " + quote(rel) + ": " + why);
        s.data = data;
        // The kept name is the content file's folder joined with the given path and tidied:
        // "../s/x.wav" named by a/b.json becomes s/x.wav, with forward slashes on every platform.
        s.file = (std::filesystem::path(contentPath_).parent_path() / rel).lexically_normal().generic_string();
        return s;
    }

    // A symbol whose timeline (or button state) leads back to itself would be instantiated
    // forever. Walks the use graph depth first and names the loop.
    void checkCycles() const {
        // White is not yet visited, Grey is on the stack now, and Black is finished, with no loop
        // below it. Black symbols are not walked again, so one used in many places costs a single
        // visit. The stack is a vector rather than recursion, so a long chain of symbols does not
        // use up the call stack.
        enum { White, Grey, Black };
        std::map<std::string, int> colour;
        for (const auto& start : names_) {
            if (colour[start] != White) continue;
            // stack of (symbol, next use index)
            std::vector<std::pair<std::string, size_t>> stack{{start, 0}};
            colour[start] = Grey;
            while (!stack.empty()) {
                // These names refer into the last stack entry, and both pop_back and push_back can
                // make them invalid. That is why the colour is set before the pop, `next` is moved
                // on before the push, and neither is used afterwards.
                auto& [sym, next] = stack.back();
                auto u = uses_.find(sym);
                if (u == uses_.end() || next >= u->second.size()) {
                    colour[sym] = Black;
                    stack.pop_back();
                    continue;
                }
                const auto& [target, where] = u->second[next++];
                int c = colour[target];
                // A Grey target is an ancestor on the current path, so this use closes a loop. The
                // stack may begin with symbols outside the loop, and the message starts at the
                // target: for A using B, B using C and C using B it reads "B -> C -> B".
                if (c == Grey) {
                    std::string loop;
                    bool on = false;
                    for (const auto& fr : stack) {
                        on = on || fr.first == target;
                        if (on) loop += fr.first + " -> ";
                    }
                    fault(where, "symbol " + quote(target) + " contains itself: " + loop + target);
                }
                if (c == White) {
                    colour[target] = Grey;
                    stack.push_back({target, 0});
                }
            }
        }
    }

    std::string contentPath_;
    // Held by reference, so the store must live as long as the parser; parseScreen uses the parser
    // within a single expression.
    const ContentStore& store_;
    std::set<std::string> names_;
    std::vector<std::tuple<std::string, int, std::string>> frameChecks_;  // layers that start on a frame
    std::vector<std::pair<std::string, std::string>> soundChecks_;        // sounds named by actions
    std::string current_;  // the library symbol being parsed; empty for the main timeline
    // For each library symbol, the symbols it uses, each with the place in the file where it does
    // so.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> uses_;
};

// Bracket depth outside strings, checked before the JSON parser runs, so that no input can nest
// deeply enough to exhaust the stack anywhere after it.
bool tooDeep(const std::string& text, size_t* offset) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets after it are not counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                *offset = i;
                return true;
            }
        } else if (c == ']' || c == '}') {
            // Stray closing brackets may take the depth below zero. That does no harm, as
            // json::parse stops with an error at the first of them.
            --depth;
        }
    }
    return false;
}

std::string lineColumn(const std::string& text, size_t offset) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') ++line, col = 1;
        else ++col;
    }
    return "byte " + std::to_string(offset) + " (line " + std::to_string(line) + ", column " + std::to_string(col) + ")";
}

}  // namespace

// Returns null on failure, with the message in *error if the caller gave one; on success *error is
// left untouched. fileName is used for messages and stored in the result, while contentPath is
// what sound files are resolved against.
std::shared_ptr<ScreenDef> parseScreen(const std::string& text, const std::string& fileName,
                                       const std::string& contentPath, const ContentStore& store,
                                       std::string* error) {
    auto report = [&](const std::string& where, const std::string& what) -> std::shared_ptr<ScreenDef> {
        if (error) *error = fileName + ": " + (where.empty() ? "" : where + ": ") + what;
        return nullptr;
    };
    size_t deep = 0;
    if (tooDeep(text, &deep)) return report(lineColumn(text, deep), "nested more than " + std::to_string(kMaxDepth) + " deep");
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        std::string msg = e.what();
        auto p = msg.find("parse error");
        if (p != std::string::npos) {
            auto colon = msg.find(": ", p);
            if (colon != std::string::npos) msg = msg.substr(colon + 2);
        }
        // The library counts bytes from 1, so one is taken off to get an offset. The test for 0
        // keeps the unsigned value from wrapping round to a huge number.
        size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        return report(lineColumn(text, offset), "invalid JSON: " + msg);
    } catch (const std::exception& e) {
        std::string msg = e.what();
        // Some faults in the text are not parse errors: a number too large for a double, such as
        // 1e999, raises out_of_range. There is no byte position to show for these, so just the
        // library's bracketed prefix is removed.
        if (msg.rfind("[json.exception.", 0) == 0 && msg.find("] ") != std::string::npos) msg = msg.substr(msg.find("] ") + 2);
        return report("", "invalid JSON: " + msg);
    }
    try {
        auto def = ScreenParser(contentPath, store).run(root);
        def->file = fileName;
        return def;
    } catch (const Fault& f) {
        // Fault does not derive from std::exception, so it needs this handler of its own. The one
        // below turns whatever standard exception the libraries raise into an ordinary failed
        // load.
        return report(f.where, f.what);
    } catch (const std::exception& e) {
        return report("", std::string("cannot be loaded: ") + e.what());
    }
}

}  // namespace rt
