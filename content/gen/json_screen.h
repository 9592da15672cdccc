#pragma once
// A small builder for one content file (docs/content-format.md): its stage, behaviour, main
// timeline and library. Library symbols are added by name; layers place them on a timeline.
#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace gen {

using json = nlohmann::ordered_json;

constexpr double kStageW = 1920, kStageH = 1080, kFps = 24;

// ---- paint and shapes --------------------------------------------------------------------

using Stops = std::vector<std::pair<double, std::string>>;

// A fill: a colour "#rrggbb[aa]" or a gradient.
struct Paint {
    json j;
    Paint() = default;
    Paint(const char* colour) : j(colour) {}
    Paint(const std::string& colour) : j(colour) {}
    static Paint linear(double x0, double y0, double x1, double y1, const Stops& stops);
    static Paint radial(double cx, double cy, double r0, double r1, const Stops& stops);
    bool empty() const { return j.is_null(); }
};

struct Stroke {
    std::string color;
    double width = 0;
    std::vector<double> dash;
    Stroke() = default;
    Stroke(std::string c, double w, std::vector<double> d = {}) : color(std::move(c)), width(w), dash(std::move(d)) {}
    bool empty() const { return color.empty() || width <= 0; }
};

// A vector shape: a list of items. Each geometry call starts a new item; fill() and stroke()
// paint the item added last.
class Shape {
public:
    Shape& rect(double x, double y, double w, double h, double radius = 0);
    Shape& circle(double cx, double cy, double r);
    Shape& ellipse(double cx, double cy, double rx, double ry);
    Shape& poly(std::vector<double> points, bool closed = true);
    Shape& path(const std::string& commands);
    Shape& fill(const Paint& p);
    Shape& stroke(const Stroke& s);
    Shape& stroke(const std::string& colour, double width, std::vector<double> dash = {});
    // Appends the items of another shape (its role stays this shape's).
    Shape& append(const Shape& other);
    // What the shape is to the page's layout, for the layout checks: "panel" (a board, tray or
    // card that holds items), "scenery" (behind everything) or "edge" (a mark astride a card's
    // edge, where a link line joins it); "" for anything else.
    Shape& role(std::string r) {
        role_ = std::move(r);
        return *this;
    }
    const std::string& role() const { return role_; }
    bool empty() const { return items_.empty(); }
    const json& items() const { return items_; }

private:
    json& last();
    json items_ = json::array();
    std::string role_;
};

// Path helpers for shapes the format has no primitive for.
std::string starPath(double cx, double cy, double outer, double inner, int points = 5, double rotationDeg = -90);
std::string arcPath(double cx, double cy, double r, double fromDeg, double toDeg);  // open arc, clockwise
std::string fmt(double v);

// ---- text --------------------------------------------------------------------------------

struct TextSpec {
    std::string text;
    double x = 0, y = 0, w = 100, h = 50;  // the box in the symbol's own coordinates
    double size = 40;
    bool bold = false;
    std::string color = "#1d3a6b";
    std::string align = "center";
    std::string font;  // empty: the format's default, Noto Sans CJK SC
    std::vector<std::string> blank;
    std::map<std::string, std::string> shown;  // texts drawn as another text
};

// ---- timelines ---------------------------------------------------------------------------

// A keyframe. Properties left unset keep the previous key's values. Frame 0 means the layer's
// first frame.
class Key {
public:
    explicit Key(int frame = 0) : frame_(frame) {}
    Key& x(double v) { return set("x", v); }
    Key& y(double v) { return set("y", v); }
    Key& at(double xv, double yv) { return x(xv).y(yv); }
    Key& scale(double s) { return set("scaleX", s).set("scaleY", s); }
    Key& scale(double sx, double sy) { return set("scaleX", sx).set("scaleY", sy); }
    Key& rotation(double deg) { return set("rotation", deg); }
    Key& alpha(double a) { return set("alpha", a); }
    Key& tween(bool t = true) {
        tween_ = t;
        return *this;
    }
    int frame() const { return frame_; }
    json toJson(int from) const;

private:
    Key& set(const char* k, double v) {
        props_.emplace_back(k, v);
        return *this;
    }
    int frame_;
    std::vector<std::pair<std::string, double>> props_;
    bool tween_ = false;
};

// One placed instance of a library symbol.
class Layer {
public:
    explicit Layer(std::string symbol) : symbol_(std::move(symbol)) {}
    Layer& name(std::string n) {
        name_ = std::move(n);
        return *this;
    }
    Layer& span(int from, int to) {
        from_ = from, to_ = to;
        return *this;
    }
    // A single key at the layer's first frame.
    Layer& at(double x, double y, double scale = 1, double rotation = 0);
    Layer& key(const Key& k) {
        keys_.push_back(k);
        return *this;
    }
    Layer& hidden() {
        visible_ = false;
        return *this;
    }
    Layer& noMouse() {
        mouse_ = false;
        return *this;
    }
    // The clip instance starts stopped on this frame.
    Layer& frame(int f) {
        frame_ = f;
        return *this;
    }
    const std::string& symbol() const { return symbol_; }
    const std::string& instanceName() const { return name_; }
    json toJson(int frames) const;

private:
    std::string symbol_, name_;
    int from_ = 0, to_ = 0;  // 0: the timeline's whole length
    std::vector<Key> keys_;
    bool visible_ = true, mouse_ = true;
    int frame_ = 0;
};

class Timeline {
public:
    explicit Timeline(int frames = 1) : frames_(frames) {}
    Timeline& frames(int n) {
        frames_ = n;
        return *this;
    }
    int frames() const { return frames_; }
    Timeline& label(const std::string& name, int frame) {
        labels_[name] = frame;
        return *this;
    }
    Timeline& action(int frame, const std::string& a) {
        actions_[frame].push_back(a);
        return *this;
    }
    Timeline& stopAt(int frame) { return action(frame, "stop"); }
    Timeline& soundAt(int frame, const std::string& soundSymbol) { return action(frame, "sound " + soundSymbol); }
    // Adds a layer on top and returns it for further set-up.
    Layer& add(const std::string& symbol) { return add(Layer(symbol)); }
    Layer& add(Layer l);
    const std::deque<Layer>& layers() const { return layers_; }
    json toJson() const;

private:
    int frames_;
    std::map<std::string, int> labels_;
    std::map<int, std::vector<std::string>> actions_;
    std::deque<Layer> layers_;  // a deque: references from add() stay valid
};

// ---- the screen --------------------------------------------------------------------------

class Screen {
public:
    // `path`: the content path, e.g. "menu/lession12/caidan" (no extension).
    explicit Screen(std::string path);

    const std::string& path() const { return path_; }
    // The file's base name, e.g. "caidan".
    std::string baseName() const;
    // A path relative to the content root, expressed relative to this file's folder.
    std::string fromRoot(const std::string& rootRelative) const;

    Screen& behaviour(std::string b) {
        behaviour_ = std::move(b);
        return *this;
    }
    Screen& background(std::string colour) {
        background_ = std::move(colour);
        return *this;
    }
    Timeline& main() { return main_; }

    bool has(const std::string& name) const { return library_.contains(name); }
    // Each adder returns the symbol's name. Adding a name twice replaces nothing: the first
    // definition stays (kit helpers call them freely).
    std::string shape(const std::string& name, const Shape& s);
    std::string clip(const std::string& name, const Timeline& t, const std::string& behaviour = "",
                            const std::string& mask = "");
    std::string button(const std::string& name, const std::string& up, const std::string& over = "",
                              const std::string& down = "", const std::string& hit = "");
    std::string text(const std::string& name, const TextSpec& t);
    std::string sound(const std::string& name, const std::string& fileBesideScreen);
    std::string surface(const std::string& name);
    // A glow that instances of the symbol start with.
    void glow(const std::string& name, const std::string& colour, double blur, double strength);
    // A clip holding one instance of `symbol` at (x, y): a handy way to give a shape or text a
    // registration point elsewhere, or to make a single-frame picture from a few parts.
    std::string group(const std::string& name, const std::vector<std::pair<std::string, std::pair<double, double>>>& parts);

    json toJson() const;

private:
    std::string put(const std::string& name, json sym);
    std::string path_, behaviour_, background_ = "#ffffff";
    Timeline main_;
    json library_ = json::object();
};

}  // namespace gen
