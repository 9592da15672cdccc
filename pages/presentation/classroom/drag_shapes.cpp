/*
 * Lets shapes be dragged about and puts them back on restart. Setup records each shape's position
 * in xarr and yarr before it can be pressed; downF starts a drag and notes the shape, and upF ends
 * it. The rotate button and the picture switcher are wired just where the row asks for them.
 */
#include "pages/presentation/classroom/drag_shapes.h"

#include "runtime/stage.h"

namespace presentation {

void DragShapes::setup() {
    if (f().switcher)
        for (int k : {1, 2}) wireRow("a", k, "aFun", [this](int i) { aFun(i); });
    for (int k = 0; k < f().shapes; ++k) {
        auto s = shape(k);
        // A missing shape still takes a place, so that index k keeps meaning shape k when restartF
        // reads the arrays.
        xarr.push_back(s ? s->x() : 0);
        yarr.push_back(s ? s->y() : 0);
        if (!s) continue;
        s->on(rt::EventType::Press, page_.key("downF"), [this](rt::PointerEvent& e) {
            if (!e.currentTarget) return;
            int i = indexAfter(e.currentTarget->name(), "btn");
            if (i >= 0) downF(i);
        });
        s->on(rt::EventType::Release, page_.key("upF"), [this](rt::PointerEvent&) { upF(); });
    }
    if (f().rotate) shell::wireClick(page_, "btnRotate", "rotateF", [this] { rotateF(); });
}

void DragShapes::downF(int k) {
    if (f().rotate) btnID = k;
    else n = k;
    auto s = shape(k);
    if (!s) return;
    page_.self()->raiseToTop(s);
    page_.stage().beginDrag(s);
}

void DragShapes::upF() { page_.stage().endDrag(); }

void DragShapes::rotateF() {
    // btnID starts at 0, so before the first press the button turns shape 0.
    if (auto s = shape(btnID)) s->setRotation(s->rotation() + f().rotateStep);
}

void DragShapes::aFun(int k) {
    auto mc = clip("mc");
    if (!mc) return;
    page_.self()->raiseToTop(mc);
    // Button 1 shows frame 2 and button 2 frame 3; frame 1 is the picture that restartF brings
    // back.
    mc->stopAt(k + 1);
}

void DragShapes::restartF() {
    if (f().switcher)
        if (auto mc = clip("mc")) mc->stopAt(1);
    for (int k = 0; k < f().shapes; ++k) {
        auto s = shape(k);
        if (!s) continue;
        s->setPos(xarr[size_t(k)], yarr[size_t(k)]);
        if (f().rotate) s->setRotation(0);
    }
}

}  // namespace presentation
