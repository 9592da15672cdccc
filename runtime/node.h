#pragma once
// The display tree. Nodes are held by shared_ptr: a page may keep a reference to a node that has
// already left the tree (a removed clone), and using it stays safe.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/defs.h"
#include "runtime/events.h"
#include "runtime/geometry.h"

namespace rt {

class Node;
class Container;
class Clip;
class Button;
class TextField;
class ShapeNode;
class Surface;
class Loader;
class Screen;
using NodePtr = std::shared_ptr<Node>;
using ClipPtr = std::shared_ptr<Clip>;

// Every change to what is drawn on the stage bumps this counter; a frame with no change draws
// nothing. A change to a node that draws nothing (hidden, under a hidden ancestor, off the stage)
// leaves it alone.
std::uint64_t changeCount();
// Moves whenever a child is added to, removed from or moved within any container: while it stays,
// a walk of the tree finds the same nodes in the same order.
std::uint64_t treeEditCount();
// Something changed that the tracking below cannot place: the next frame redraws everything.
void markChanged();
// Internal, for the window's region redraws: whether markChanged() was called since the last
// call, and the device areas that removed nodes covered on the last tracked frame.
bool takeFullRedrawRequest();
std::vector<Rect> takeUncoveredAreas();
// How many times markChanged() was called: whatever was drawn before a call may be out of date.
std::uint64_t untrackedChangeCount();

struct Glow {
    Color color{1, 0, 0, 1};
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
    int quality = 1;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    enum class Kind { Container, Clip, Button, Text, Shape, Surface, Loader };
    explicit Node(Kind k) : kind_(k) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // The library symbol this node is an instance of ("" for nodes made by code).
    const std::string& symbolName() const { return symbol_; }

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    double rotation() const { return rot_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    bool takesPointer() const { return mouse_; }
    void setX(double v) { show(x_, v); scripted_ = true; }
    void setY(double v) { show(y_, v); scripted_ = true; }
    void setPos(double x, double y) { setX(x); setY(y); }
    void setScaleX(double v) { show(sx_, v); scripted_ = true; }
    void setScaleY(double v) { show(sy_, v); scripted_ = true; }
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    void setRotation(double v) { show(rot_, v); scripted_ = true; }
    void setAlpha(double v) { show(alpha_, v); scripted_ = true; }
    void setVisible(bool v) {
        if (visible_ != v) { visible_ = v; report(Change::Visibility, Rect{}, false); }
    }
    void setTakesPointer(bool v) { mouse_ = v; }

    // Mask: this node is drawn (and hit) only where `mask` draws. The mask node is not drawn itself.
    void setMask(NodePtr m);
    const NodePtr& mask() const { return mask_; }
    // Does this node serve as the mask of a node that is still alive (then it is not drawn itself)?
    bool isMask() const;
    // Setting a glow replaces the node's filters; clearing it leaves none.
    void setGlow(std::optional<Glow> g) { glow_ = g; report(Change::Own, Rect{}, false); }
    const std::optional<Glow>& glow() const { return glow_; }

    std::shared_ptr<Container> parent() const { return parent_.lock(); }
    bool onStage() const;
    Screen* screen() const { return screen_.lock().get(); }
    std::shared_ptr<Screen> screenPtr() const { return screen_.lock(); }
    // true when a screen made this node and has been unloaded since (or is gone).
    bool screenGone() const;

    Matrix localMatrix() const { return Matrix::compose(x_, y_, sx_, sy_, rot_); }
    Matrix worldMatrix() const;  // to the stage
    Point localToGlobal(Point p) const { return worldMatrix().apply(p); }
    Point globalToLocal(Point p) const { return worldMatrix().inverse().apply(p); }

    // Bounds of what this node draws, in its own coordinates (strokes and text boxes included).
    virtual Rect localBounds() const { return Rect{}; }
    // Bounds in the space of `space` (nullptr: the stage).
    Rect bounds(const Node* space = nullptr) const;
    // Is the stage point over what this node draws (shape-based; masks honoured)?
    bool hitShape(Point stagePt) const;
    bool hitShapeIgnoringVisibility(Point stagePt) const;  // used for masks, which are not drawn
    // The deepest node that takes the pointer at this point (pointer input and visibility honoured).
    NodePtr pick(Point parentPt, Point stagePt);
    bool hitTree(Point local, Point stagePt, bool honourVisible) const;
    // Is the stage point inside this node's bounding box on the stage?
    bool hitBox(Point stagePt) const { return bounds().contains(stagePt); }
    bool hitBoxes(const Node& o) const { return bounds().intersects(o.bounds()); }

    // Pointer listeners, registered by identity: the same key again does nothing.
    void on(EventType t, ListenerKey key, PointerHandler h);
    void off(EventType t, const ListenerKey& key);
    bool hasListener(EventType t, const ListenerKey& key) const;
    void clearListeners();
    bool hasAnyListener() const;
    void dispatch(PointerEvent& e);  // runs this node's own listeners for e.type

    // Internal: the runtime's own setters (timeline placement), which do not mark code control.
    void placeFromTimeline(const FrameProps& p);
    bool scripted() const { return scripted_; }
    void setSymbolName(std::string s) { symbol_ = std::move(s); }
    void setScreen(const std::shared_ptr<Screen>& s) { screen_ = s; }
    void setParentInternal(const std::shared_ptr<Container>& p) { parent_ = p; }

    // Hit test in local coordinates against the drawn shape (without mask or children).
    virtual bool hitLocal(Point) const { return false; }

    // Internal: change tracking for region redraws (runtime/render/damage.h reads and clears it).
    struct Tracking {
        Rect drawn;                 // device area this subtree covered on the last tracked frame
        bool dirty = false;         // own placement or look changed since
        bool below = false;         // something in the subtree changed since
        std::optional<Rect> grown;  // own drawing only grew, by this area in local coordinates
    };
    Tracking& tracking() { return track_; }
    const Tracking& tracking() const { return track_; }
    // Clears the drawn areas of this subtree (it is no longer drawn where they say).
    void forgetDrawn();
    enum class Change { Own, Visibility, Below, Grown };
    // Reports a change of this node to the tracking: Own (placement or look), Visibility, Below
    // (the children changed), Grown (own drawing added `grown`, in local coordinates).
    void changed(Change c, const Rect& grown = Rect{}) { report(c, grown, true); }
    // Moves whenever what this node's subtree draws may have changed: the node's own drawing or
    // anything about a node below it. The node's own placement, alpha, visibility and glow (how
    // its drawing is shown) leave it. All nodes draw their revisions from one counter (per
    // thread), so no two share one.
    std::uint64_t drawingRevision() const { return rev_; }

protected:
    template <class T>
    void set(T& field, T v) {
        if (field != v) { field = v; changed(Change::Own); }
    }

private:
    // A change of how the node is shown, not of what it draws.
    void show(double& field, double v) {
        if (field != v) { field = v; report(Change::Own, Rect{}, false); }
    }
    void report(Change c, const Rect& grown, bool ownDrawing);
    static std::uint64_t nextRevision();

    Kind kind_;
    std::string name_, symbol_;
    double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
    bool visible_ = true, mouse_ = true, scripted_ = false;
    NodePtr mask_;
    std::optional<Glow> glow_;
    std::weak_ptr<Container> parent_;
    std::weak_ptr<Screen> screen_;
    std::vector<std::weak_ptr<Node>> maskers_;  // nodes that were given this node as their mask
    Tracking track_;
    std::uint64_t rev_ = nextRevision();
    struct Listener {
        EventType type;
        ListenerKey key;
        std::shared_ptr<PointerHandler> fn;
    };
    std::vector<Listener> listeners_;
};

class Container : public Node {
public:
    Container() : Node(Kind::Container) {}
    explicit Container(Kind k) : Node(k) {}

    const std::vector<NodePtr>& children() const { return children_; }
    int numChildren() const { return int(children_.size()); }
    void addChild(const NodePtr& n);            // on top; moves it from any former parent
    void addChildAt(const NodePtr& n, int index);
    void removeChild(const NodePtr& n);
    void removeChildAt(int index);
    void removeAllChildren();
    void raiseToTop(const NodePtr& n);
    int indexOf(const Node* n) const;
    NodePtr child(const std::string& name) const;  // first child with this instance name
    // Path of instance names joined by '/', e.g. "a1/txt".
    NodePtr find(const std::string& path) const;
    template <class T>
    std::shared_ptr<T> childAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(child(name));
    }

    Rect localBounds() const override;

private:
    std::vector<NodePtr> children_;
};

// A clip with a timeline of numbered frames from 1.
class Clip : public Container {
public:
    Clip() : Container(Kind::Clip) {}
    explicit Clip(std::shared_ptr<const TimelineDef> tl);

    int currentFrame() const { return frame_; }
    int frameCount() const { return tl_ ? tl_->frames : 1; }
    bool playing() const { return playing_; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void stopAt(int frame);
    void playFrom(int frame);
    bool stopAt(const std::string& label);
    bool playFrom(const std::string& label);
    int frameOfLabel(const std::string& label) const;  // 0 when unknown
    std::string currentLabel() const;                  // label in force: nearest at or before
    // Code's own action on a frame, run when that frame is entered (after the content's actions).
    void addFrameScript(int frame, std::function<void()> fn);
    void clearScripts() { scripts_.clear(); }

    // Runtime internals
    const std::shared_ptr<const TimelineDef>& timeline() const { return tl_; }
    void advance();                    // one tick forward if playing (wraps to 1)
    bool takeEntered(int& frame);      // the frame entered since the last call, if any
    void runFrameActions(int frame);   // content actions, then code scripts
    void syncPlacements();             // make/remove/update timeline children for the current frame
    void setBuilder(std::function<NodePtr(const Placement&)> b) { builder_ = std::move(b); }

private:
    void enter(int frame);
    std::shared_ptr<const TimelineDef> tl_;
    int frame_ = 1;
    bool playing_ = true;
    int entered_ = 1;  // pending "entered" frame (frame 1 at birth), 0 when none
    std::vector<std::pair<int, std::function<void()>>> scripts_;
    std::function<NodePtr(const Placement&)> builder_;
    std::vector<std::pair<const Placement*, std::weak_ptr<Node>>> placed_;
};

// A button with up/over/down states and an optional hit shape.
class Button : public Container {
public:
    Button() : Container(Kind::Button) {}
    enum class State { Up, Over, Down };
    void setStates(NodePtr up, NodePtr over, NodePtr down, NodePtr hit);
    void setState(State s);
    State state() const { return state_; }
    const NodePtr& hitArea() const { return hit_; }

private:
    NodePtr up_, over_, down_, hit_;
    State state_ = State::Up;
};

class TextField : public Node {
public:
    TextField() : Node(Kind::Text) {}
    explicit TextField(const TextDef& d) : Node(Kind::Text), def_(d), text_(d.text) {}
    const std::string& text() const { return text_; }
    void setText(const std::string& t) { set(text_, t); }
    const TextDef& def() const { return def_; }
    TextDef& style() { changed(Change::Own); return def_; }
    bool drawsBlank() const;
    // What the field draws: its text, or what the content says to draw for it.
    const std::string& drawnText() const;
    Rect localBounds() const override { return def_.box; }
    bool hitLocal(Point p) const override { return def_.box.contains(p); }

private:
    TextDef def_;
    std::string text_;
};

class ShapeNode : public Node {
public:
    explicit ShapeNode(std::shared_ptr<const ShapeDef> d) : Node(Kind::Shape), def_(std::move(d)) {}
    const ShapeDef& def() const { return *def_; }
    const std::shared_ptr<const ShapeDef>& defPtr() const { return def_; }
    Rect localBounds() const override;
    bool hitLocal(Point p) const override;

private:
    std::shared_ptr<const ShapeDef> def_;
    mutable std::optional<Rect> bounds_;
};

// A drawing surface: code draws opaque round-capped lines on it.
class Surface : public Node {
public:
    Surface() : Node(Kind::Surface) {}
    struct Stroke {
        double width;
        Color color;
        std::vector<Point> points;
    };
    void lineStyle(double width, Color c, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void clear();
    const std::vector<Stroke>& strokes() const { return strokes_; }
    Rect localBounds() const override;
    bool hitLocal(Point p) const override;

private:
    std::vector<Stroke> strokes_;
    std::optional<std::pair<double, Color>> style_;
    Point pen_;
    bool penDown_ = false;  // the last stroke continues from pen_
};

}  // namespace rt
