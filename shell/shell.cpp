// The resident shell `start`: full screen and exit, the cover slot and the two alternating screen
// slots beneath the loading indicator, the navigation state and the loading operations that every
// screen calls by name.
#include "shell/shell.h"

#include "runtime/stage.h"
#include "shell/page_frame.h"

namespace shell {

namespace {

constexpr double kLogoMs = 2000;

std::string lessonFolder(int lesson) { return "menu/lession" + std::to_string(lesson) + "/"; }

}  // namespace

void Shell::setup() {
    auto& root = *self();
    stage().window().setFullScreen(true);

    wireClick(*this, "_normal", "scaleF", [this] { scaleF(); });
    wireClick(*this, "_full", "fullF", [this] { fullF(); });
    wireClick(*this, "_exit", "exitF", [this] { exitF(); });

    ld = screen().newLoader();
    ld1 = screen().newLoader();
    ld2 = screen().newLoader();
    ld->setName("ld");
    ld1->setName("ld1");
    ld2->setName("ld2");
    url = "face";

    // From bottom to top: slot 2, slot 1, the cover slot, then the loading indicator.
    auto loaderMc = child("loaderMc");
    if (!loaderMc || loaderMc->parent() != self()) {
        trace("start: no loading indicator loaderMc on the shell; the slots go on top");
        root.addChild(ld2);
        root.addChild(ld1);
        root.addChild(ld);
    } else {
        // Each insertion takes the index of the node above and pushes that node up. With loaderMc
        // at 5, ld goes to 5 and loaderMc to 6; after ld1 and ld2 also enter at 5, the order is
        // ld2 5, ld1 6, ld 7, loaderMc 8.
        root.addChildAt(ld, root.indexOf(loaderMc.get()));
        root.addChildAt(ld1, root.indexOf(ld.get()));
        root.addChildAt(ld2, root.indexOf(ld1.get()));
    }

    setShown("jiaobiao", false);
    setShown("loaderMc", false);
    // The cover is requested only after the logo has had its two seconds.
    stage().setTimeout(&screen(), kLogoMs, [this] { faceloadFun(); });
}

void Shell::setShown(const char* name, bool shown) {
    if (auto n = child(name)) n->setVisible(shown);
}

void Shell::showLoader() {
    auto n = child("loaderMc");
    if (!n) return;
    auto mc = std::dynamic_pointer_cast<rt::Clip>(n);
    // An indicator that is already showing keeps running, so a second request does not make it
    // jump back.
    if (mc && !n->visible()) mc->playFrom(1);  // its look comes up afresh each time it is shown
    n->setVisible(true);
}

void Shell::scaleF() { stage().window().setFullScreen(false); }
void Shell::fullF() { stage().window().setFullScreen(true); }
void Shell::exitF() { stage().window().quit(); }

void Shell::faceloadFun() {
    setShown("jiaobiao", true);
    setShown("logo", false);
    showLoader();
    ld->load(url);
    ld->onComplete(key("ld_complete"), [this] { ldComplete(0); });
}

// Names are matched exactly; false tells shellSet to trace an unknown field.
bool Shell::setField(const std::string& name, int value) {
    if (name == "lessionNum") lessionNum = value;
    else if (name == "neirongIndex") neirongIndex = value;
    else if (name == "tiandiID") tiandiID = value;
    else if (name == "ketangID") ketangID = value;
    else return false;
    return true;
}

bool Shell::call(const std::string& op) {
    if (op == "menuLoader") menuLoader();
    else if (op == "caidanLoader") caidanLoader();
    else if (op == "neirongLoader") neirongLoader();
    else if (op == "tiandiLoader") tiandiLoader();
    else if (op == "ketangLoader") ketangLoader();
    else if (op == "lianLoader") lianLoader();
    else return false;
    return true;
}

// Picks a slot without a screen, so the visible page stays up while the next one loads. From the
// cover, the first operation finds ld1 empty and takes slot 1; the next finds ld1 occupied and
// takes slot 2; once that completes, ldComplete has emptied slot 1 for the one after.
int Shell::chooseSlot() {
    if (!ld1->screen()) ldIndex = 1;
    else if (!ld2->screen()) ldIndex = 2;
    else if (ldIndex == 0) ldIndex = 1;  // both hold a screen before any operation: never in practice
    return ldIndex;
}

// A null path repeats the slot's stored request; any other path is stored first, as a reference
// into url1 or url2, so it can be repeated later.
void Shell::loadInto(int slot, const std::string* path) {
    auto& loader = slot == 1 ? ld1 : ld2;
    auto& request = slot == 1 ? url1 : url2;
    if (path) request = *path;
    if (request.empty()) {
        trace("start: slot " + std::to_string(slot) + " has no request to load");
        return;
    }
    loader->load(request);
    // Each slot has its own key and passes its own number, which tells ldComplete which screen to
    // keep.
    if (slot == 1) loader->onComplete(key("ld1_complete"), [this] { ldComplete(1); });
    else loader->onComplete(key("ld2_complete"), [this] { ldComplete(2); });
}

void Shell::open(const std::string& path, bool traced) {
    showLoader();
    int slot = chooseSlot();
    if (traced) trace(path);
    loadInto(slot, &path);
}

void Shell::menuLoader() { open("menu", false); }

void Shell::caidanLoader() { open(lessonFolder(lessionNum) + "caidan", false); }

void Shell::neirongLoader() {
    static const char* const kFirstPage[] = {"mofa", "ketang1", "tiandi1", "lian1"};
    // Guards the table index below, which is the section number less one.
    if (neirongIndex < 1 || neirongIndex > 4) {
        trace("start: neirongLoader: no section " + std::to_string(neirongIndex) +
              " (1 to 4); the slot's last request is loaded again");
        showLoader();
        loadInto(chooseSlot(), nullptr);
        return;
    }
    // Lesson 16 with section 3 reads entry 2 and opens "menu/lession16/tiandi1".
    open(lessonFolder(lessionNum) + kFirstPage[neirongIndex - 1], false);
}

void Shell::tiandiLoader() { open(lessonFolder(lessionNum) + "tiandi" + std::to_string(tiandiID), true); }

void Shell::ketangLoader() { open(lessonFolder(lessionNum) + "ketang" + std::to_string(ketangID), true); }

void Shell::lianLoader() { open(lessonFolder(lessionNum) + "lian1", true); }

// Old screens are unloaded only now, when the new one is ready to take their place. This also
// removes the cover after the first menu load, and frees the slot that chooseSlot will look for
// next.
void Shell::ldComplete(int slot) {
    setShown("loaderMc", false);
    // Exactly one slot holds a screen afterwards: the one that just completed.
    if (slot != 0) ld->unload();
    if (slot != 1) ld1->unload();
    if (slot != 2) ld2->unload();
}

}  // namespace shell
