/*
 * Implements the display tree: change tracking, masks, hit testing, listeners, timeline playback
 * and line drawing. A reported change climbs to the root, renewing revisions on the way, and moves
 * the change counter only when the node is shown under the root named @stage. Pointer positions go
 * down the tree through inverse local matrices, while the stage point travels along unchanged for
 * masks, which may lie anywhere. A clip first moves to a frame and notes it as entered; its
 * actions and scripts run later, once a caller takes that note and runs them.
 */
#include "runtime/node.h"

#include <algorithm>
#include <utility>

#include "runtime/handler_watch.h"
#include "runtime/render/path.h"
#include "runtime/screen.h"

namespace rt {

namespace {
// Counters and pending areas are per thread, so a tree has to be changed and drawn on the same
// thread. Starting at 1 with a full redraw requested makes a reader that begins at 0 see a change
// at once.
thread_local std::uint64_t gChanges = 1;
thread_local bool gFullRedraw = true;
thread_local std::vector<Rect> gUncovered;
thread_local int gMaskDepth = 0;  // a mask inside its own masked node must not loop
thread_local std::uint64_t gRevisions = 0;
thread_local std::uint64_t gUntracked = 0;
}  // namespace
std::uint64_t changeCount() { return gChanges; }

thread_local std::uint64_t gTreeEdits = 0;
std::uint64_t treeEditCount() { return gTreeEdits; }
// For changes that no node can tie to an area: nothing is known about what to repaint, so
// everything is.
void markChanged() {
    ++gChanges;
    ++gUntracked;
    gFullRedraw = true;
}
std::uint64_t untrackedChangeCount() { return gUntracked; }
// Taking clears the request, so a caller that takes it must also carry out the redraw.
bool takeFullRedrawRequest() { return std::exchange(gFullRedraw, false); }
std::vector<Rect> takeUncoveredAreas() { return std::exchange(gUncovered, {}); }

// ---------------------------------------------------------------- change tracking

// A change counts when the node is drawn: it and its ancestors visible, up to the stage. Then the
// node (or, for Below, only its subtree) is marked, its ancestors learn that something below them
// changed, and the counter moves. Whatever a node's mask is made of counts for the masked node,
// however the mask itself is shown. The drawing revisions move whether the change is seen or not:
// a subtree changed off the stage or while hidden draws differently once shown again.
std::uint64_t Node::nextRevision() { return ++gRevisions; }

void Node::report(Change c, const Rect& grown, bool ownDrawing) {
    // Hiding a node must still be reported although it is already invisible by now, or its pixels
    // would stay. A hidden ancestor cancels even that, further down.
    bool seen = visible_ || c == Change::Visibility;
    if (ownDrawing) rev_ = nextRevision();
    const Node* top = this;
    for (Node* n = this; n;) {
        // When a masked node's own climb passes through its mask, each report would start another
        // one. The depth limit ends that chain after eight levels.
        if (!n->maskers_.empty() && gMaskDepth < 8) {
            ++gMaskDepth;
            for (auto& w : n->maskers_)
                if (auto m = w.lock(); m && m->mask_.get() == n) m->changed(Change::Own);
            --gMaskDepth;
        }
        auto p = n->parent_.lock();
        if (!p) break;
        p->rev_ = nextRevision();
        if (!p->visible_) seen = false;
        top = p.get();
        n = p.get();
    }
    if (!seen || top->kind_ != Kind::Container || top->name_ != "@stage") return;
    switch (c) {
        case Change::Own:
        case Change::Visibility: track_.dirty = true; break;
        case Change::Below: track_.below = true; break;
        case Change::Grown:
            // A dirty node is redrawn whole, so a grown area adds nothing to it. Otherwise the
            // areas merge into one box: x from 0 to 10 and from 20 to 30 become 0 to 30.
            if (!track_.dirty) {
                if (track_.grown) track_.grown->unite(grown);
                else track_.grown = grown;
            }
            break;
    }
    for (auto p = parent_.lock(); p; p = p->parent_.lock()) p->track_.below = true;
    ++gChanges;
}

// A detached subtree covers nothing any more. The boxes are cleared all the way down so that a
// node added again does not claim an area from an earlier frame.
void Node::forgetDrawn() {
    track_.drawn = Rect{};
    if (auto c = dynamic_cast<Container*>(this))
        for (auto& ch : c->children()) ch->forgetDrawn();
}

void Node::setMask(NodePtr m) {
    if (m == mask_) return;
    NodePtr old = std::move(mask_);
    mask_ = std::move(m);
    if (old) {
        // A mask knows its masked nodes only through weak references, which avoids an ownership
        // cycle. Expired entries are swept out along with this node's, and before the report
        // below, so the old mask no longer notifies this node.
        std::erase_if(old->maskers_, [this](const std::weak_ptr<Node>& w) {
            auto n = w.lock();
            return !n || n.get() == this;
        });
        old->changed(Change::Own);  // drawn again as itself
    }
    if (mask_) {
        mask_->maskers_.push_back(weak_from_this());
        mask_->changed(Change::Own);  // no longer drawn as itself
    }
    changed(Change::Own);
}

bool Node::isMask() const {
    return std::any_of(maskers_.begin(), maskers_.end(), [this](const std::weak_ptr<Node>& w) {
        auto n = w.lock();
        return n && n->mask_.get() == this;
    });
}

// ---------------------------------------------------------------- Node

bool Node::onStage() const {
    // The search starts at the parent, so the stage root itself answers false.
    auto p = parent();
    if (!p) return false;
    const Node* n = p.get();
    while (true) {
        auto up = n->parent();
        if (!up) return n->kind() == Kind::Container && n->name() == "@stage";
        n = up.get();
    }
}

bool Node::screenGone() const {
    const std::weak_ptr<Screen> none;
    // An expired weak_ptr and one never assigned both lock to null, but only the second compares
    // equal in ownership to an empty one. That separates a node that never had a screen (not gone)
    // from one whose screen was destroyed (gone).
    bool hadOne = screen_.owner_before(none) || none.owner_before(screen_);
    if (!hadOne) return false;
    auto s = screen_.lock();
    return !s || !s->alive();
}

Matrix Node::worldMatrix() const {
    Matrix m = localMatrix();
    // Parents multiply from the left, so the node's own matrix applies first. A child at x 5 in a
    // parent at x 10 with scale 2 has its origin at 2 * 5 + 10 = 20.
    for (auto p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

// With a null space the result is in the root's outer coordinates. A rotated node gives the
// upright box around its turned corners, which can be larger than what it draws.
Rect Node::bounds(const Node* space) const {
    Rect local = localBounds();
    if (!local.valid) return local;
    Matrix toSpace = worldMatrix();
    if (space) toSpace = space->worldMatrix().inverse() * toSpace;
    return toSpace.apply(local);
}

// Looks at the visibility of this node and its descendants but not of its ancestors; a caller that
// cares about those must check them itself.
bool Node::hitShape(Point stagePt) const {
    if (!visible_) return false;
    Matrix inv = worldMatrix().inverse();
    return hitTree(inv.apply(stagePt), stagePt, true);
}

bool Node::hitShapeIgnoringVisibility(Point stagePt) const {
    return hitTree(worldMatrix().inverse().apply(stagePt), stagePt, false);
}

// The local point is already in this node's coordinates; pick, by contrast, takes a point in the
// parent's. Visibility of this node is the caller's business, as only children are checked here.
bool Node::hitTree(Point local, Point stagePt, bool honourVisible) const {
    bool hit = hitLocal(local);
    if (!hit) {
        // A hit area takes the place of the button's children. Its matrix is applied as if it were
        // a child, and its own visibility is ignored.
        if (auto b = dynamic_cast<const Button*>(this); b && b->hitArea()) {
            const auto& h = b->hitArea();
            hit = h->hitTree(h->localMatrix().inverse().apply(local), stagePt, false);
        } else if (auto c = dynamic_cast<const Container*>(this)) {
            for (auto& ch : c->children()) {
                if (ch == mask_ || (honourVisible && !ch->visible())) continue;
                if (ch->hitTree(ch->localMatrix().inverse().apply(local), stagePt, honourVisible)) { hit = true; break; }
            }
        }
    }
    // The mask can only take a hit away, and it works while hidden because a mask need not be
    // shown to clip.
    if (hit && mask_) hit = mask_->hitShapeIgnoringVisibility(stagePt);
    return hit;
}

NodePtr Node::pick(Point parentPt, Point stagePt) {
    // A hidden node, or one with the mouse off, drops out with its whole subtree, so the pointer
    // reaches what lies behind.
    if (!visible_ || !mouse_) return nullptr;
    Point local = localMatrix().inverse().apply(parentPt);
    if (mask_ && !mask_->hitShapeIgnoringVisibility(stagePt)) return nullptr;
    auto self = shared_from_this();
    // A button answers as one target; the nodes inside it are never returned.
    if (dynamic_cast<Button*>(this)) {
        return hitTree(local, stagePt, true) ? self : nullptr;
    }
    if (auto c = dynamic_cast<Container*>(this)) {
        const auto& kids = c->children();
        // Later children lie on top, so the search runs from the back of the list and the first
        // hit wins. A container whose children are all missed is no target itself.
        for (int i = int(kids.size()) - 1; i >= 0; --i) {
            NodePtr ch = kids[size_t(i)];
            if (ch == mask_) continue;
            if (auto t = ch->pick(local, stagePt)) {
                // Shapes and text fields are not targets of their own: their container is.
                if (t->kind() == Kind::Shape || t->kind() == Kind::Text) return self;
                return t;
            }
        }
        return nullptr;
    }
    return hitLocal(local) ? self : nullptr;
}

void Node::on(EventType t, ListenerKey key, PointerHandler h) {
    for (auto& l : listeners_)
        if (l.type == t && l.key == key) return;
    // The shared pointer gives the handler an identity of its own and keeps it alive while
    // dispatch runs it, even if it removes itself.
    listeners_.push_back({t, std::move(key), std::make_shared<PointerHandler>(std::move(h))});
}

void Node::off(EventType t, const ListenerKey& key) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](const Listener& l) { return l.type == t && l.key == key; }),
                     listeners_.end());
}

bool Node::hasListener(EventType t, const ListenerKey& key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.type == t && l.key == key; });
}

bool Node::hasAnyListener() const { return !listeners_.empty(); }

void Node::clearListeners() { listeners_.clear(); }

// Runs this node's listeners only. The stopped flag is not read here, so it does not hold back the
// remaining ones, and a listener added by a handler waits for the next event.
void Node::dispatch(PointerEvent& e) {
    // Copy first: a handler may add or remove listeners while we run.
    std::vector<std::shared_ptr<PointerHandler>> run;
    for (auto& l : listeners_)
        if (l.type == e.type) run.push_back(l.fn);
    for (auto& fn : run) {
        // skip a listener removed by an earlier one
        bool still = std::any_of(listeners_.begin(), listeners_.end(),
                                 [&](const Listener& l) { return l.fn == fn; });
        if (!still) continue;
        watchHandler("pointer", !screenGone());
        (*fn)(e);
    }
}

void Node::placeFromTimeline(const FrameProps& p) {
    show(x_, p.x);
    show(y_, p.y);
    show(sx_, p.scaleX);
    show(sy_, p.scaleY);
    show(rot_, p.rotation);
    show(alpha_, p.alpha);
}

// ---------------------------------------------------------------- Container

void Container::addChild(const NodePtr& n) { addChildAt(n, numChildren()); }

void Container::addChildAt(const NodePtr& n, int index) {
    if (!n || n.get() == this) return;
    if (auto old = n->parent()) {
        if (old.get() == this) {
            int cur = indexOf(n.get());
            children_.erase(children_.begin() + cur);
            // The index refers to the list before the removal. Moving A in A, B, C to index 2
            // becomes index 1 and gives B, A, C; addChild passes 3, which becomes 2 and puts A
            // last.
            if (index > cur) --index;
        } else {
            old->removeChild(n);
        }
    }
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, n);
    ++gTreeEdits;
    // The parent link comes from shared_from_this, so a container must already be owned by a
    // shared_ptr when it gets children.
    n->setParentInternal(std::static_pointer_cast<Container>(shared_from_this()));
    n->changed(Change::Own);
}

void Container::removeChild(const NodePtr& n) {
    int i = indexOf(n.get());
    if (i >= 0) removeChildAt(i);
}

void Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return;
    // Erasing may drop the last other reference, and the node is still needed below for its drawn
    // box.
    NodePtr n = children_[index];
    children_.erase(children_.begin() + index);
    ++gTreeEdits;
    n->setParentInternal(nullptr);
    // What it covered on the last frame is uncovered now.
    if (n->tracking().drawn.valid) {
        gUncovered.push_back(n->tracking().drawn);
        // The node has no parent now and cannot report through the stage, so the counter is moved
        // here directly.
        ++gChanges;
    }
    n->forgetDrawn();
    changed(Change::Below);
}

// Each child goes through removeChildAt so that its area is handed over for repainting.
void Container::removeAllChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

void Container::raiseToTop(const NodePtr& n) {
    int i = indexOf(n.get());
    if (i < 0 || i == numChildren() - 1) return;
    // Reorders in place rather than removing and adding, so the parent link and drawn box stay as
    // they are.
    children_.erase(children_.begin() + i);
    children_.push_back(n);
    ++gTreeEdits;
    n->changed(Change::Own);
}

int Container::indexOf(const Node* n) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == n) return i;
    return -1;
}

NodePtr Container::child(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

// Each part of the path names a direct child of the node found before it. A path that ends at a
// loader returns the loader itself; only a longer one steps into its first child.
NodePtr Container::find(const std::string& path) const {
    const Container* at = this;
    NodePtr found;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!at) return nullptr;
        found = at->child(part);
        if (!found) return nullptr;
        if (end == std::string::npos) break;
        at = dynamic_cast<const Container*>(found.get());
        // a loader's path goes on inside the screen it holds
        if (found->kind() == Kind::Loader && at && at->numChildren() > 0)
            at = dynamic_cast<const Container*>(at->children().front().get());
        start = end + 1;
    }
    return found;
}

// Stays invalid when no visible child has an extent, which callers can tell apart from an empty
// box at the origin.
Rect Container::localBounds() const {
    Rect r;
    for (auto& c : children_) {
        if (!c->visible()) continue;
        Rect b = c->localBounds();
        if (!b.valid) continue;
        r.unite(c->localMatrix().apply(b));
    }
    return r;
}

// ---------------------------------------------------------------- Clip

Clip::Clip(std::shared_ptr<const TimelineDef> tl) : Container(Kind::Clip), tl_(std::move(tl)) {}

void Clip::stopAt(int frame) {
    playing_ = false;
    enter(frame);
}

void Clip::playFrom(int frame) {
    playing_ = true;
    enter(frame);
}

bool Clip::stopAt(const std::string& label) {
    int f = frameOfLabel(label);
    if (f == 0) return false;
    stopAt(f);
    return true;
}

bool Clip::playFrom(const std::string& label) {
    int f = frameOfLabel(label);
    if (f == 0) return false;
    playFrom(f);
    return true;
}

// Frames count from 1, which leaves 0 free to mean an unknown label; jumps to one return false and
// leave the clip alone.
int Clip::frameOfLabel(const std::string& label) const {
    if (!tl_) return 0;
    auto it = tl_->labels.find(label);
    return it == tl_->labels.end() ? 0 : it->second;
}

// Finds the nearest label at or before the current frame: with labels on 1, 10 and 20, frame 15
// gives the one on 10.
std::string Clip::currentLabel() const {
    if (!tl_) return {};
    std::string best;
    int bestFrame = 0;
    for (auto& [l, f] : tl_->labels)
        if (f <= frame_ && f > bestFrame) { best = l; bestFrame = f; }
    return best;
}

void Clip::addFrameScript(int frame, std::function<void()> fn) { scripts_.emplace_back(frame, std::move(fn)); }

void Clip::enter(int frame) {
    frame = std::clamp(frame, 1, frameCount());
    if (frame == frame_ && entered_ == 0) {
        return;  // staying on the same frame enters nothing
    }
    if (frame != frame_) {
        frame_ = frame;
        syncPlacements();  // what the new frame shows differently reports its own change
    }
    // Only the latest entry is kept: jumping to 5 and then to 9 before it is taken runs the
    // actions of 9 alone.
    entered_ = frame_;
}

void Clip::advance() {
    if (!playing_ || frameCount() <= 1) return;
    // Playback loops after the last frame. A single-frame clip returned above, so it does not
    // enter its frame again on every tick.
    int next = frame_ >= frameCount() ? 1 : frame_ + 1;
    frame_ = next;
    syncPlacements();
    entered_ = frame_;
}

bool Clip::takeEntered(int& frame) {
    if (entered_ == 0) return false;
    frame = entered_;
    // Cleared on taking, so the actions of one entry run once.
    entered_ = 0;
    return true;
}

void Clip::runFrameActions(int frame) {
    if (tl_) {
        auto it = tl_->actions.find(frame);
        if (it != tl_->actions.end())
            for (auto& a : it->second) {
                // Actions run in their listed order, so of several stops and plays the last
                // decides. Frame scripts follow and can still override it.
                if (a == "stop") playing_ = false;
                else if (a == "play") playing_ = true;
                else if (a.rfind("sound ", 0) == 0) {
                    // Drops the six characters of the prefix: "sound click" plays "click".
                    if (auto s = screen()) s->playSound(a.substr(6));
                }
            }
    }
    // Copy: a script may add scripts or remove this clip.
    auto scripts = scripts_;
    for (auto& [f, fn] : scripts)
        if (f == frame && fn) fn();
}

// Needs the keys in ascending frame order. The earlier key decides whether to tween; without a
// tween, or after the last key, its values hold, and before the first key the first one's apply.
// Tweening from x 0 on frame 1 to x 100 on frame 11 gives t = 5 / 10 on frame 6, so x is 50.
static FrameProps propsAt(const Placement& p, int frame) {
    const Keyframe* prev = nullptr;
    const Keyframe* next = nullptr;
    for (auto& k : p.keys) {
        if (k.frame <= frame) prev = &k;
        else { next = &k; break; }
    }
    if (!prev) return p.keys.empty() ? FrameProps{} : p.keys.front().props;
    if (!prev->tween || !next) return prev->props;
    double t = double(frame - prev->frame) / double(next->frame - prev->frame);
    auto lerp = [t](double a, double b) { return a + (b - a) * t; };
    const FrameProps& a = prev->props;
    const FrameProps& b = next->props;
    return FrameProps{lerp(a.x, b.x), lerp(a.y, b.y), lerp(a.scaleX, b.scaleX), lerp(a.scaleY, b.scaleY),
                      lerp(a.rotation, b.rotation), lerp(a.alpha, b.alpha)};
}

void Clip::syncPlacements() {
    if (!tl_ || !builder_) return;
    // Children the timeline placed that are no longer placed on this frame leave.
    std::vector<std::pair<const Placement*, std::weak_ptr<Node>>> keep;
    for (auto& [pl, wn] : placed_) {
        auto n = wn.lock();
        bool inSpan = frame_ >= pl->from && frame_ <= pl->to;
        if (!n) continue;
        if (!inSpan) {
            // A child that a script has moved to another parent is left there and merely forgotten
            // here.
            if (n->parent().get() == this) removeChild(n);
            continue;
        }
        keep.emplace_back(pl, wn);
    }
    placed_ = std::move(keep);
    // Make what is newly placed, at its depth among the timeline's layers; update tweened ones.
    for (auto& pl : tl_->layers) {
        if (frame_ < pl.from || frame_ > pl.to) continue;
        NodePtr n;
        // A placement's address is its identity, so the timeline's layers must not be moved or
        // changed while the clip uses them.
        for (auto& [p2, wn] : placed_)
            if (p2 == &pl) { n = wn.lock(); break; }
        if (!n) {
            n = builder_(pl);
            if (!n) continue;
            n->placeFromTimeline(propsAt(pl, frame_));
            // insert above the topmost child placed by a lower layer
            int at = 0;
            // Address order within the layers is depth order. With the first and third layers at
            // indices 0 and 1, a new second layer gets index 1 and lands between them. A child no
            // longer here has index -1, which yields 0 and has no effect.
            for (auto& [p2, wn] : placed_)
                if (auto m = wn.lock(); m && p2 < &pl) at = std::max(at, indexOf(m.get()) + 1);
            addChildAt(n, at);
            placed_.emplace_back(&pl, n);
        } else if (pl.keys.size() > 1 && !n->scripted()) {
            // One key means constant values, and a scripted node keeps what its script gave it, so
            // neither is placed again.
            n->placeFromTimeline(propsAt(pl, frame_));
        }
    }
}

// ---------------------------------------------------------------- Button

void Button::setStates(NodePtr up, NodePtr over, NodePtr down, NodePtr hit) {
    up_ = up;
    over_ = over ? over : up;
    down_ = down ? down : up;
    // The hit node is stored without becoming a child, so it is not drawn with the button.
    hit_ = hit;
    removeAllChildren();
    if (up_) addChild(up_);
    state_ = State::Up;
}

void Button::setState(State s) {
    if (s == state_) return;
    state_ = s;
    NodePtr show = s == State::Up ? up_ : s == State::Over ? over_ : down_;
    // Only the current state's node is a child. Where over or down fell back to up, the same node
    // is taken out and put back.
    removeAllChildren();
    if (show) addChild(show);
}

// ---------------------------------------------------------------- TextField

bool TextField::drawsBlank() const {
    return std::find(def_.blank.begin(), def_.blank.end(), text_) != def_.blank.end();
}

// The reference points at text_ or into the table of replacements, so copy it before changing the
// text.
const std::string& TextField::drawnText() const {
    auto it = def_.shown.find(text_);
    return it == def_.shown.end() ? text_ : it->second;
}

// ---------------------------------------------------------------- ShapeNode

Rect ShapeNode::localBounds() const {
    // Computed on first use and then kept, which relies on the shape definition staying unchanged.
    if (!bounds_) bounds_ = shapeExtents(*def_);
    return *bounds_;
}

bool ShapeNode::hitLocal(Point p) const {
    // The cheap box test spares the exact path test for most misses.
    if (!localBounds().contains(p)) return false;
    return shapeContains(*def_, p);
}

// ---------------------------------------------------------------- Surface

void Surface::lineStyle(double width, Color c, double alpha) {
    c.a = alpha;
    style_ = std::make_pair(width, c);
    // Lifting the pen makes the next lineTo open a new stroke, so strokes already drawn keep their
    // old style.
    penDown_ = false;
}

void Surface::moveTo(double x, double y) {
    pen_ = {x, y};
    penDown_ = false;
}

void Surface::lineTo(double x, double y) {
    if (!style_) {  // no line style: no mark, but the drawing position moves
        pen_ = {x, y};
        return;
    }
    // A stroke begins at the current pen position: moveTo(0, 0) and lines to (10, 0) and (10, 5)
    // give one stroke of three points.
    if (!penDown_ || strokes_.empty()) {
        strokes_.push_back(Stroke{style_->first, style_->second, {pen_}});
        penDown_ = true;
    }
    Point from = strokes_.back().points.back();
    strokes_.back().points.push_back({x, y});
    pen_ = {x, y};
    const double w = strokes_.back().width, h = w / 2;
    // Only the new segment's box, widened by half the line width on each side, is reported. Width
    // 4 from (10, 10) to (30, 20) gives x 8, y 8, 24 wide and 14 high.
    changed(Change::Grown, Rect::of(std::min(from.x, x) - h, std::min(from.y, y) - h, std::abs(x - from.x) + w,
                                    std::abs(y - from.y) + w));
}

void Surface::clear() {
    const bool had = !strokes_.empty();
    strokes_.clear();
    // The style goes too, so lines leave no mark until lineStyle is called again; the pen position
    // stays.
    style_.reset();
    penDown_ = false;
    if (had) changed(Change::Own);
}

Rect Surface::localBounds() const {
    Rect r;
    for (auto& s : strokes_)
        for (auto& p : s.points) r.unite(Rect::of(p.x - s.width / 2, p.y - s.width / 2, s.width, s.width));
    return r;
}

static double segDist(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // The projection is clamped to the segment, so points past an end measure to that end. For a
    // segment from (0, 0) to (10, 0), point (5, 3) gives t 0.5 and distance 3, while (13, 4) gives
    // t 1 and distance 5. A zero-length segment uses t 0 to avoid dividing by zero.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

bool Surface::hitLocal(Point p) const {
    for (auto& s : strokes_) {
        for (size_t i = 0; i < s.points.size(); ++i) {
            Point a = s.points[i];
            // The last point is paired with itself, which tests it as a round dot.
            Point b = i + 1 < s.points.size() ? s.points[i + 1] : a;
            if (segDist(p, a, b) <= s.width / 2) return true;
        }
    }
    return false;
}

}  // namespace rt
