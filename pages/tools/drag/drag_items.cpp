/*
 * Turns a row of named clips into draggable items and hands the drop rules plain snapshots of
 * them. setup builds the item list and puts a press and a release handler on each clip; the press
 * stores its number in last, and the release pairs that item with the one that received the event
 * before calling onRelease. Positions are kept as page points and converted to parent coordinates
 * only when a node is moved.
 */
#include "pages/tools/drag/drag_items.h"

#include "pages/tiles/tile_engine.h"
#include "runtime/stage.h"

namespace tools::drag {

Piece pieceOf(const rt::NodePtr& n) {
    if (!n) return {};
    return Piece{n->bounds(), n->localToGlobal({0, 0}), tiles::txtOf(n), n->symbolName()};
}

void placeAt(const rt::NodePtr& n, rt::Point p) {
    if (!n) return;
    auto parent = n->parent();
    // setPos works in the parent's coordinates, so the page point is converted first; a node
    // without a parent takes it as it is.
    rt::Point at = parent ? parent->globalToLocal(p) : p;
    n->setPos(at.x, at.y);
}

std::vector<rt::NodePtr> findRow(rt::Behaviour& page, const std::string& prefix, int first, int count,
                                 const char* what) {
    std::vector<rt::NodePtr> out;
    for (int k = first; k < first + count; ++k) {
        std::string name = prefix + std::to_string(k);
        // The result closes up over a gap: with a1 and a3 present but no a2, index 1 holds a3, so
        // an index need not follow from the number in the name.
        if (auto n = page.child(name)) out.push_back(n);
        else page.trace(page.screen().path() + ": no " + what + " " + name);
    }
    return out;
}

std::vector<Piece> piecesOf(const std::vector<rt::NodePtr>& nodes) {
    std::vector<Piece> out;
    for (const auto& n : nodes) out.push_back(pieceOf(n));
    return out;
}

void DragItems::setup(const std::string& prefix, int first, int count) {
    items_.clear();
    for (const auto& n : findRow(page_, prefix, first, count, "item")) {
        // The number is what follows the prefix, so a12 with prefix a gives 12. The home is stored
        // as a page point, the form placeAt expects from sendHome.
        items_.push_back(Item{numberOr0(n->name().substr(prefix.size())), n, n->localToGlobal({0, 0})});
        n->on(rt::EventType::Press, page_.key(down_), [this](rt::PointerEvent& e) {
            // The item is looked up by node at event time, because a pointer into items_ taken
            // during set-up would dangle once a later push_back reallocates the vector.
            const Item* it = byNode(e.currentTarget);
            if (!it) return;
            last = it->number;
            page_.stage().beginDrag(it->node);
            if (onPress) onPress(*it);
        });
        n->on(rt::EventType::Release, page_.key(up_), [this](rt::PointerEvent& e) {
            const Item* received = byNode(e.currentTarget);
            const Item* pressed = byNumber(last);
            if (!received || !pressed) return;  // nothing pressed yet: nothing to drop
            page_.stage().endDrag();
            if (onRelease) onRelease(*pressed, *received);
        });
    }
}

const Item* DragItems::byNumber(int number) const {
    for (const Item& it : items_)
        if (it.number == number) return &it;
    return nullptr;
}

const Item* DragItems::byNode(const rt::NodePtr& n) const {
    for (const Item& it : items_)
        if (it.node == n) return &it;
    return nullptr;
}

std::vector<Piece> DragItems::pieces() const {
    std::vector<Piece> out;
    for (const Item& it : items_) out.push_back(pieceOf(it.node));
    return out;
}

void DragItems::sendHome() {
    for (const Item& it : items_) placeAt(it.node, it.home);
}

}  // namespace tools::drag
