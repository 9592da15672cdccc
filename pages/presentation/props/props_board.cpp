/*
 * Runs the panel, its props and their clones through pointer handlers that share one set of page
 * state. A press on a prop goes to jjdown, which puts a clone in the layer sp, files it in
 * newToyArr and starts the per-frame follow gensui; any release on the stage ends that follow in
 * tdup. A later press on a clone goes to xindown, which drags it and makes it the one to rotate.
 * oldToyID and newToyID together name the newest clone, and reF empties the layer and the lists
 * together.
 */
#include "pages/presentation/props/props_board.h"

#include <charconv>

#include "pages/tiles/tile_engine.h"
#include "runtime/stage.h"
#include "shell/page_frame.h"

namespace presentation {

// The whole rest of the name must be a number: "btn12" gives 12, while "btn", "btn3x" and "btn-1"
// give -1, as does a number too large for an int.
int propIndex(const std::string& name) {
    if (name.size() < 4 || name.compare(0, 3, "btn") != 0) return -1;
    int v = -1;
    auto [end, ec] = std::from_chars(name.data() + 3, name.data() + name.size(), v);
    if (ec != std::errc() || end != name.data() + name.size() || v < 0) return -1;
    return v;
}

PropsBoard::PropsBoard(rt::Behaviour& page, const BoardRow& row) : page_(page), row_(row) {}

void PropsBoard::setup() {
    const std::string& where = page_.screen().path();
    toyNum = row_.toyNum;

    // The panel, closed.
    isLachu = true;
    panelHost_ = page_.child(kPanelPath);
    menu_ = page_.child("menu");
    if (!panelHost_) page_.trace(where + ": no panel " + kPanelPath);
    if (!menu_) page_.trace(where + ": no panel frame menu");
    if (menu_) menu_->setVisible(false);
    if (panelHost_) panelHost_->setVisible(false);
    shell::wireClick(page_, "btnMenu", "clickF", [this] { clickF(); });

    // The props and their card labels, before any press can reach them.
    Aarr.clear();
    for (int k = 0; k < toyNum; ++k) {
        std::string name = "btn" + std::to_string(k);
        auto p = page_.child(std::string(kPanelPath) + "/" + name);
        if (!p) page_.trace(where + ": no prop " + name + " in the panel");
        // A missing prop still takes its place as null, so that entry k stays prop k here, in the
        // home positions and in the clone lists.
        Aarr.push_back(p);
    }
    txtArr = row_.labels;
    for (size_t j = 0; j < txtArr.size(); ++j)
        if (!tiles::setTxt(prop(int(j)), txtArr[j]))
            page_.trace(where + ": prop btn" + std::to_string(j) + " has no text field txt for its label");

    // Scrolling: a press on the panel's background, every move and release on the stage.
    isDown = false;
    if (auto bg = page_.child(std::string(kPanelPath) + "/bg")) {
        bg->on(rt::EventType::Press, page_.key("tddown"), [this](rt::PointerEvent& e) { tddown(e.stageY); });
    } else {
        page_.trace(where + ": the panel has no background bg; it cannot scroll");
    }
    rt::Stage& stage = page_.stage();
    // Release and move are heard on the stage, not on the panel, so a scroll goes on and ends
    // properly when the pointer has left the background.
    stage.onStagePointer(rt::EventType::Release, &page_.screen(), page_.key("tdup"), [this](rt::PointerEvent&) { tdup(); });
    stage.onStagePointer(rt::EventType::Move, &page_.screen(), page_.key("bgF"),
                         [this](rt::PointerEvent& e) { bgF(e.stageY); });

    // The clone layer, above every placed item.
    sp = std::make_shared<rt::Container>();
    sp->setName("sp");
    page_.self()->addChild(sp);
    // One empty list per prop; jjdown indexes this by prop number without a check of its own.
    newToyArr.assign(size_t(toyNum), {});

    for (const auto& p : Aarr) {
        if (!p) continue;
        p->on(rt::EventType::Press, page_.key("jjdown"), [this](rt::PointerEvent& e) {
            if (e.currentTarget) jjdown(propIndex(e.currentTarget->name()));
        });
    }
    if (row_.rotate) shell::wireClick(page_, "btnRotate", "rotateF", [this] { rotateF(); });

    Axarr.clear();
    Ayarr.clear();
    for (const auto& p : Aarr) {
        Axarr.push_back(p ? p->x() : 0);
        Ayarr.push_back(p ? p->y() : 0);
    }
}

rt::NodePtr PropsBoard::prop(int k) const { return k >= 0 && k < int(Aarr.size()) ? Aarr[size_t(k)] : nullptr; }

// Both indexes are checked because they outlive the clones: after a restart newToyID may still be
// 2 while its list is empty, and the answer is then null.
rt::NodePtr PropsBoard::newestClone() const {
    if (oldToyID < 0 || oldToyID >= int(newToyArr.size())) return nullptr;
    const auto& list = newToyArr[size_t(oldToyID)];
    if (newToyID < 0 || newToyID >= int(list.size())) return nullptr;
    return list[size_t(newToyID)];
}

// The stage's listener is the only record of a running follow; there is no flag to keep in step
// with it.
bool PropsBoard::following() const { return page_.stage().hasFrameListener(page_.key("gensui")); }

void PropsBoard::clickF() {
    isLachu = !isLachu;
    if (menu_) menu_->setVisible(!isLachu);
    if (panelHost_) panelHost_->setVisible(!isLachu);
}

void PropsBoard::tddown(double pointerY) {
    isDown = true;
    oldTY = pointerY;
}

void PropsBoard::bgF(double pointerY) {
    if (!isDown || !panelHost_) return;
    // The bound is tested before the step, so one move may carry the panel past it.
    if (pointerY > oldTY) {
        // With the panel at -10, a move from 100 to 130 takes it to 20; further downward moves are
        // then refused until it has been scrolled back to 0 or less.
        if (panelHost_->y() <= 0) {
            ydjuli = pointerY - oldTY;
            panelHost_->setY(panelHost_->y() + ydjuli);
        }
    } else if (panelHost_->y() > row_.scrollLimit) {
        ydjuli = oldTY - pointerY;
        panelHost_->setY(panelHost_->y() - ydjuli);
    }
    // Taken over even when the bound refused the step, so each step is the distance since the last
    // move and a change of direction acts at once.
    oldTY = pointerY;
}

void PropsBoard::tdup() {
    isDown = false;
    page_.stage().offFrame(page_.key("gensui"));
}

// A prop found by prop(k) has k below toyNum, which keeps the list index below in range. Pressing
// the same prop again adds another clone to its list.
void PropsBoard::jjdown(int k) {
    auto src = prop(k);
    const PropRange* range = rangeOf(row_, k);
    if (!src || !range) {
        page_.trace(page_.screen().path() + ": prop " + std::to_string(k) + " has no board parameters");
        return;
    }
    oldToyID = k;
    auto clone = page_.screen().make(src->symbolName());
    if (!clone) {
        page_.trace(page_.screen().path() + ": cannot make a copy of " + src->name() + " (symbol '" +
                    src->symbolName() + "')");
        return;
    }
    auto& list = newToyArr[size_t(k)];
    list.push_back(clone);
    newToyID = int(list.size()) - 1;
    sp->addChild(clone);
    if (labelled(row_, k)) tiles::setTxt(clone, tiles::txtOf(src));
    clone->setScale(range->scale);
    // The clone is already counted: with a stock of 3 the third press hides the prop, and reF
    // shows it again.
    if (int(list.size()) == range->stock) src->setVisible(false);
    // Until a clone is pressed, the rotate button turns the newest one.
    if (row_.rotate) isClone = true;
    clone->on(rt::EventType::Press, page_.key("xindown"), [this](rt::PointerEvent& e) { xindown(e.currentTarget); });
    clone->on(rt::EventType::Release, page_.key("xinup"), [this](rt::PointerEvent& e) { xinup(e.currentTarget); });
    // Registration is by identity: a follow that already runs goes on, never twice.
    page_.stage().onFrame(&page_.screen(), page_.key("gensui"), [this] { gensui(); });
    // The clone starts at the pointer, not at the page origin: a quick click whose release comes
    // before the next tick leaves it where the child clicked.
    gensui();
}

void PropsBoard::gensui() {
    auto c = newestClone();
    // The pointer is in stage coordinates, so it is converted to the layer's own before use. A
    // clone no longer in the layer is left alone.
    if (!c || c->parent() != sp) return;
    rt::Point p = sp->globalToLocal(page_.stage().pointer());
    c->setPos(p.x, p.y);
}

void PropsBoard::xindown(const rt::NodePtr& clone) {
    if (!clone) return;
    if (row_.rotate) isClone = false;
    page_.stage().beginDrag(clone);
    // Kept after the release, so that the rotate button still has a target once the drag is over.
    toy_mc = clone;
    sp->raiseToTop(clone);
}

void PropsBoard::xinup(const rt::NodePtr& clone) {
    if (!clone) return;
    page_.stage().endDrag();
}

// Leaves the panel open or closed as it was, but scrolls it back to the top.
void PropsBoard::reF() {
    if (panelHost_) panelHost_->setY(0);
    for (int k = 0; k < int(Aarr.size()); ++k) {
        const auto& p = Aarr[size_t(k)];
        if (!p) continue;
        p->setPos(Axarr[size_t(k)], Ayarr[size_t(k)]);
        p->setVisible(true);
    }
    while (sp && sp->numChildren() > 0) sp->removeChildAt(0);
    // The inner lists are emptied, not removed: the next press on a prop needs its list to be
    // there.
    for (auto& list : newToyArr) list.clear();
    // The clone pressed last is gone with the others: nothing may turn it any more.
    toy_mc = nullptr;
}

void PropsBoard::rotateF() {
    // The last press decides: on a prop it picks that prop's newest clone, on a clone it picks
    // that clone. Before any press, and after a restart, there is no target and nothing turns.
    rt::NodePtr target = isClone ? newestClone() : toy_mc;
    if (!target || target->parent() != sp) return;
    target->setRotation(target->rotation() + 90);
}

}  // namespace presentation
