/*
 * Builds a screen description as one JSON document. Shape calls gather geometry items with their
 * paint, Layer and Key calls gather placements for a Timeline, and Screen turns these into named
 * symbols in its library. Symbols refer to one another by name only, and the names are not checked
 * here. A shape or clip is converted at the moment it is added, while the main timeline is
 * converted in Screen::toJson(), so later edits reach the output only for the main timeline.
 */
#include "content/gen/json_screen.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace gen {

namespace {

json stopsJson(const Stops& stops) {
    // Starting from an explicit array makes an empty stop list come out as [] rather than null.
    // Offsets are written unrounded, unlike coordinates.
    json a = json::array();
    for (const auto& [off, col] : stops) a.push_back(json::array({off, col}));
    return a;
}

// Numbers in files: whole numbers without a fraction, others rounded to 0.01.
json num(double v) {
    double r = std::round(v * 100) / 100;
    // The size limit keeps the cast within the range of long long. The cast also turns a negative
    // zero, such as the one rounded from -0.001, into plain 0.
    if (r == std::floor(r) && std::abs(r) < 1e12) return json(static_cast<long long>(r));
    return json(r);
}

}  // namespace

// Number text for path commands. Unlike num(), it keeps two decimals on any fraction: 2.5 becomes
// "2.50" here but 2.5 in JSON, while 3.001 becomes "3" in both.
std::string fmt(double v) {
    double r = std::round(v * 100) / 100;
    if (r == std::floor(r)) return std::to_string(static_cast<long long>(r));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    return buf;
}

Paint Paint::linear(double x0, double y0, double x1, double y1, const Stops& stops) {
    Paint p;
    p.j = json{{"linear", json::array({num(x0), num(y0), num(x1), num(y1)})}, {"stops", stopsJson(stops)}};
    return p;
}

Paint Paint::radial(double cx, double cy, double r0, double r1, const Stops& stops) {
    Paint p;
    p.j = json{{"radial", json::array({num(cx), num(cy), num(r0), num(r1)})}, {"stops", stopsJson(stops)}};
    return p;
}

// ---- shapes ------------------------------------------------------------------------------

Shape& Shape::rect(double x, double y, double w, double h, double radius) {
    json it{{"rect", json::array({num(x), num(y), num(w), num(h)})}};
    // A zero or negative radius is left out, which leaves a plain rectangle.
    if (radius > 0) it["radius"] = num(radius);
    items_.push_back(std::move(it));
    return *this;
}

Shape& Shape::circle(double cx, double cy, double r) {
    items_.push_back(json{{"circle", json::array({num(cx), num(cy), num(r)})}});
    return *this;
}

Shape& Shape::ellipse(double cx, double cy, double rx, double ry) {
    items_.push_back(json{{"ellipse", json::array({num(cx), num(cy), num(rx), num(ry)})}});
    return *this;
}

Shape& Shape::poly(std::vector<double> points, bool closed) {
    json pts = json::array();
    for (double v : points) pts.push_back(num(v));
    json it{{"poly", std::move(pts)}};
    if (!closed) it["closed"] = false;
    items_.push_back(std::move(it));
    return *this;
}

Shape& Shape::path(const std::string& commands) {
    items_.push_back(json{{"path", commands}});
    return *this;
}

// Gives fill() and stroke() the newest geometry to decorate, hence the rule that geometry comes
// first. A second fill or stroke on the same item replaces the earlier one.
json& Shape::last() {
    if (items_.empty()) throw std::logic_error("a shape's fill or stroke comes after a geometry");
    return items_.back();
}

Shape& Shape::fill(const Paint& p) {
    // An empty paint returns before last() is reached, so it neither throws on a shape without
    // geometry nor clears an earlier fill.
    if (!p.empty()) last()["fill"] = p.j;
    return *this;
}

Shape& Shape::stroke(const Stroke& s) {
    if (s.empty()) return *this;
    json st{{"color", s.color}, {"width", num(s.width)}};
    if (!s.dash.empty()) {
        json d = json::array();
        for (double v : s.dash) d.push_back(num(v));
        st["dash"] = std::move(d);
    }
    last()["stroke"] = std::move(st);
    return *this;
}

Shape& Shape::stroke(const std::string& colour, double width, std::vector<double> dash) {
    return stroke(Stroke(colour, width, std::move(dash)));
}

// Items are copied with the fills and strokes they already have, but the other shape's role is not
// taken over. A fill() after this affects only the last item.
Shape& Shape::append(const Shape& other) {
    for (const auto& it : other.items_) items_.push_back(it);
    return *this;
}

std::string starPath(double cx, double cy, double outer, double inner, int points, double rotationDeg) {
    std::string s;
    // Corners alternate between the outer and inner radius, 180/points degrees apart. With 5
    // points that makes 10 corners 36 degrees apart, the first an outer one at rotationDeg.
    for (int i = 0; i < points * 2; ++i) {
        double r = i % 2 ? inner : outer;
        double a = (rotationDeg + 180.0 * i / points) * M_PI / 180;
        s += (i ? " L " : "M ") + fmt(cx + r * std::cos(a)) + " " + fmt(cy + r * std::sin(a));
    }
    return s + " Z";
}

std::string arcPath(double cx, double cy, double r, double fromDeg, double toDeg) {
    // Pieces of at most 90 degrees, each a cubic.
    int n = std::max(1, int(std::ceil(std::abs(toDeg - fromDeg) / 90)));
    double step = (toDeg - fromDeg) / n;
    auto pt = [&](double deg) {
        double a = deg * M_PI / 180;
        return std::pair{cx + r * std::cos(a), cy + r * std::sin(a)};
    };
    auto [sx, sy] = pt(fromDeg);
    std::string s = "M " + fmt(sx) + " " + fmt(sy);
    for (int i = 0; i < n; ++i) {
        double a0 = (fromDeg + step * i) * M_PI / 180, a1 = (fromDeg + step * (i + 1)) * M_PI / 180;
        // Length of the control handles along the tangents, the usual cubic fit to a circular arc:
        // about 0.5523 * r for a 90 degree piece. For a backward sweep it turns negative, which
        // flips the handles to match.
        double k = 4.0 / 3.0 * std::tan((a1 - a0) / 4) * r;
        double x0 = cx + r * std::cos(a0), y0 = cy + r * std::sin(a0);
        double x1 = cx + r * std::cos(a1), y1 = cy + r * std::sin(a1);
        s += " C " + fmt(x0 - k * std::sin(a0)) + " " + fmt(y0 + k * std::cos(a0)) + " " + fmt(x1 + k * std::sin(a1)) +
             " " + fmt(y1 - k * std::cos(a1)) + " " + fmt(x1) + " " + fmt(y1);
    }
    // The path is left open, without the closing Z that starPath() adds.
    return s;
}

// ---- timelines ---------------------------------------------------------------------------

json Key::toJson(int from) const {
    // Frame 0 means "where the layer starts", and is resolved only here, when the layer passes in
    // its first frame.
    json k{{"frame", frame_ > 0 ? frame_ : from}};
    // Rounding applies to scales as well as positions, so a scale of 0.125 is stored as 0.13.
    for (const auto& [name, v] : props_) k[name] = num(v);
    if (tween_) k["tween"] = true;
    return k;
}

Layer& Layer::at(double x, double y, double scale, double rotation) {
    // Frame 0 ties this key to the layer's first frame even if that is set after this call.
    Key k(0);
    k.at(x, y);
    if (scale != 1) k.scale(scale);
    if (rotation != 0) k.rotation(rotation);
    keys_.push_back(k);
    return *this;
}

json Layer::toJson(int frames) const {
    json l = json::object();
    if (!name_.empty()) l["name"] = name_;
    l["symbol"] = symbol_;
    int from = from_ > 0 ? from_ : 1;
    // An unset end means the timeline's last frame. In a 40-frame timeline, a layer from 10 to 40
    // writes "from" but no "to".
    int to = to_ > 0 ? to_ : frames;
    if (from != 1) l["from"] = from;
    if (to != frames) l["to"] = to;
    if (!visible_) l["visible"] = false;
    if (!mouse_) l["mouse"] = false;
    if (frame_ > 0) l["frame"] = frame_;
    if (!keys_.empty()) {
        json ks = json::array();
        for (const auto& k : keys_) ks.push_back(k.toJson(from));
        l["keys"] = std::move(ks);
    }
    return l;
}

Layer& Timeline::add(Layer l) {
    layers_.push_back(std::move(l));
    return layers_.back();
}

json Timeline::toJson() const {
    json t{{"frames", frames_}};
    if (!labels_.empty()) t["labels"] = labels_;
    if (!actions_.empty()) {
        json a = json::object();
        // JSON object keys must be strings, so frame 12 is stored under "12".
        for (const auto& [f, list] : actions_) a[std::to_string(f)] = list;
        t["actions"] = std::move(a);
    }
    json ls = json::array();
    for (const auto& l : layers_) ls.push_back(l.toJson(frames_));
    t["layers"] = std::move(ls);
    return t;
}

// ---- the screen --------------------------------------------------------------------------

Screen::Screen(std::string path) : path_(std::move(path)) {}

std::string Screen::baseName() const { return std::filesystem::path(path_).filename().generic_string(); }

// Climbs one level for each folder in the screen's path: for "a/b/p1", "sounds/x.wav" becomes
// "../../sounds/x.wav". A screen at the root gets the path unchanged. The screen path has to be
// relative, as a leading slash would count as a level.
std::string Screen::fromRoot(const std::string& rootRelative) const {
    std::filesystem::path dir = std::filesystem::path(path_).parent_path();
    std::string up;
    for (const auto& part : dir) {
        (void)part;
        up += "../";
    }
    return up + rootRelative;
}

std::string Screen::put(const std::string& name, json sym) {
    auto it = library_.find(name);
    // The first definition of a name wins, and a later one is dropped without an error. Repeated
    // requests for a shared symbol are therefore harmless, but different content needs a different
    // name.
    if (it == library_.end()) library_[name] = std::move(sym);
    return name;
}

std::string Screen::shape(const std::string& name, const Shape& s) {
    json j{{"kind", "shape"}};
    if (!s.role().empty()) j["role"] = s.role();
    j["items"] = s.items();
    return put(name, std::move(j));
}

std::string Screen::clip(const std::string& name, const Timeline& t, const std::string& behaviour,
                                const std::string& mask) {
    json c{{"kind", "clip"}};
    if (!behaviour.empty()) c["behaviour"] = behaviour;
    if (!mask.empty()) c["mask"] = mask;
    c["timeline"] = t.toJson();
    return put(name, std::move(c));
}

std::string Screen::button(const std::string& name, const std::string& up, const std::string& over,
                                  const std::string& down, const std::string& hit) {
    json b{{"kind", "button"}, {"up", up}};
    if (!over.empty()) b["over"] = over;
    if (!down.empty()) b["down"] = down;
    if (!hit.empty()) b["hit"] = hit;
    return put(name, std::move(b));
}

std::string Screen::text(const std::string& name, const TextSpec& t) {
    json j{{"kind", "text"}, {"text", t.text}, {"box", json::array({num(t.x), num(t.y), num(t.w), num(t.h)})},
           {"size", num(t.size)}};
    if (t.bold) j["bold"] = true;
    j["color"] = t.color;
    // "center" is the default and is left out.
    if (t.align != "center") j["align"] = t.align;
    if (!t.font.empty()) j["font"] = t.font;
    if (!t.blank.empty()) j["blank"] = t.blank;
    if (!t.shown.empty()) j["shown"] = t.shown;
    return put(name, std::move(j));
}

std::string Screen::sound(const std::string& name, const std::string& fileBesideScreen) {
    // The file name is stored as given, so a sound kept elsewhere needs its path from fromRoot()
    // first.
    return put(name, json{{"kind", "sound"}, {"file", fileBesideScreen}});
}

std::string Screen::surface(const std::string& name) { return put(name, json{{"kind", "surface"}}); }

// Changes a symbol already in the library, so it must come after the call that adds it. One blur
// value serves both axes.
void Screen::glow(const std::string& name, const std::string& colour, double blur, double strength) {
    auto it = library_.find(name);
    if (it == library_.end()) throw std::logic_error("glow on unknown symbol " + name);
    (*it)["glow"] = json{{"color", colour}, {"blurX", num(blur)}, {"blurY", num(blur)}, {"strength", num(strength)}};
}

std::string Screen::group(const std::string& name,
                                 const std::vector<std::pair<std::string, std::pair<double, double>>>& parts) {
    Timeline t(1);
    // Parts become layers in the order given, each with a single key for its position, in a
    // one-frame clip.
    for (const auto& [sym, pos] : parts) t.add(sym).at(pos.first, pos.second);
    return clip(name, t);
}

json Screen::toJson() const {
    json j{{"format", "courseware-screen/1"},
           {"stage", {{"width", kStageW}, {"height", kStageH}, {"fps", kFps}, {"background", background_}}}};
    if (!behaviour_.empty()) j["behaviour"] = behaviour_;
    j["timeline"] = main_.toJson();
    j["library"] = library_;
    return j;
}

}  // namespace gen
