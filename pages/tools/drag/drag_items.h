#pragma once
// Items the child drags: a press starts a drag without bounds that keeps the grab offset (the item
// is not raised, so it passes beneath what lies above it); a release on an item ends the drag and
// reports the item pressed last and the item that received the release. A release before any
// press on the page reports nothing. One component for every drag page.
#include <functional>
#include <string>
#include <vector>

#include "pages/tools/drag/drop_rules.h"
#include "runtime/screen.h"

namespace tools::drag {

// The page's view of a placed clip: its box and origin on the page, its `txt`, its symbol.
Piece pieceOf(const rt::NodePtr& n);
// Moves a node so that its origin lies at the page point p.
void placeAt(const rt::NodePtr& n, rt::Point p);

struct Item {
    int number = -1;  // the instance-name index
    rt::NodePtr node;
    rt::Point home;   // its origin as placed, recorded at set-up
};

class DragItems {
public:
    DragItems(rt::Behaviour& page, const char* downName = "downF", const char* upName = "upF")
        : page_(page), down_(downName), up_(upName) {}

    // Finds `prefix<first>` .. `prefix<first + count - 1>`, records each home and wires press and
    // release. A missing item gives a diagnostic trace and is left out.
    void setup(const std::string& prefix, int first, int count);

    std::function<void(const Item& pressed)> onPress;
    // After the drag has ended: the item pressed last, and the item that received the release.
    std::function<void(const Item& pressed, const Item& received)> onRelease;

    const std::vector<Item>& items() const { return items_; }
    const Item* byNumber(int number) const;
    const Item* byNode(const rt::NodePtr& n) const;
    std::vector<Piece> pieces() const;  // every item where it lies now
    void sendHome();                    // every item back to its home

    int last = -1;  // the number of the item pressed last; -1 before any press

private:
    rt::Behaviour& page_;
    const char* down_;
    const char* up_;
    std::vector<Item> items_;
};

// The targets of a page by name (`prefix<first>` ..), missing ones traced and left out.
std::vector<rt::NodePtr> findRow(rt::Behaviour& page, const std::string& prefix, int first, int count,
                                 const char* what);
std::vector<Piece> piecesOf(const std::vector<rt::NodePtr>& nodes);

}  // namespace tools::drag
