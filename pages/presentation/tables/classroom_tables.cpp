// The scene pages and first classroom pages of the 24 lessons (lesson 23's classroom page is a tile
// page and lives with the tile tables).
#include <algorithm>
#include <string>
#include <vector>

#include "pages/presentation/tables/classroom_table.h"

namespace presentation {

namespace {

// Both ends are included: prefix "b" from 1 to 3 gives b1, b2, b3. When from is above to, the list
// is empty.
std::vector<std::string> names(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k) out.push_back(prefix + std::to_string(k));
    return out;
}
// Both ends are included, as in names: range(0, 4) is five numbers.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int k = from; k <= to; ++k) out.push_back(k);
    return out;
}

// The part common to all rows. The parameters of every form stay at their defaults, and a form
// without parameters needs nothing more.
PresentationRow row(int lesson, const char* page, Form form, std::string narration) {
    PresentationRow r;
    r.lesson = lesson;
    r.page = page;
    r.form = form;
    r.narration = std::move(narration);
    return r;
}

// A row of a form with its parameters in `field`.
template <class F>
PresentationRow with(int lesson, const char* page, Form form, F PresentationRow::*field, F value, std::string narration) {
    PresentationRow r = row(lesson, page, form, std::move(narration));
    // The member pointer picks the one parameter struct to fill; the structs of the other forms
    // keep their defaults. Its type and the value's type must agree, so a SlideForm cannot land in
    // the drag field.
    r.*field = std::move(value);
    return r;
}
PresentationRow animation(int lesson, AnimationForm a, std::string narration) {
    return with(lesson, "ketang1", Form::Animation, &PresentationRow::animation, std::move(a), std::move(narration));
}
PresentationRow sound(int lesson, SoundForm s, std::string narration) {
    return with(lesson, "ketang1", Form::SoundButtons, &PresentationRow::sound, std::move(s), std::move(narration));
}
PresentationRow showHide(int lesson, ShowHideForm s, std::string narration) {
    return with(lesson, "ketang1", Form::ShowHide, &PresentationRow::showHide, std::move(s), std::move(narration));
}

// One picture at a time: each button hides every picture, then shows its own.
ShowHideForm oneAtATime(int n) {
    // For n = 2, button a1 hides b1 and b2 and then shows b1. The hide list includes the button's
    // own picture, so this works only because a Visibility hides before it shows.
    ShowHideForm f;
    f.buttonPrefix = "a";
    f.buttons = range(1, n);
    auto all = names("b", 1, n);
    for (int k = 1; k <= n; ++k) f.clicks.push_back({all, {"b" + std::to_string(k)}});
    f.entryHidden = all;
    // Restart shows nothing, which is the entry look again.
    f.restart = {all, {}};
    return f;
}

// Takes the page name, unlike the three helpers above, because both scene and classroom pages use
// this form.
PresentationRow drag(int lesson, const char* page, DragForm d, std::string narration) {
    return with(lesson, page, Form::DragShapes, &PresentationRow::drag, std::move(d), std::move(narration));
}
PresentationRow slide(int lesson, const char* page, SlideForm s, std::string narration) {
    return with(lesson, page, Form::SlidingPairs, &PresentationRow::slide, s, std::move(narration));
}
// Scene rows always belong to page "mofa".
PresentationRow scene(int lesson, Form form, SceneForm s, std::string narration) {
    return with(lesson, "mofa", form, &PresentationRow::scene, s, std::move(narration));
}

// The braces below fill the structs by position, so a field added or moved in the middle of a
// struct shifts the values after it; new fields belong at the end. Values left out take the
// struct's defaults: lesson 1 names no RestartMode and so gets StopAtOne.
std::vector<PresentationRow> makeRows() {
    std::vector<PresentationRow> rows;
    // ---- first classroom pages
    rows.push_back(animation(1, {"btn", {0, 1}, "bang", ClickMode::RestartAll},
                             "点一点左边的按钮，看一看，一个一个地数一数。"));
    {
        // With an offset of 1, btn0 plays sond1 and btn2 plays sond3. Of the three pictures only
        // mc0 is sent back to frame 1 by restart.
        SoundForm s{"btn", {0, 1, 2}, 1, SoundClip::Steps, "mc", 3, {"mc0"}};
        rows.push_back(sound(2, s, "点一点按钮，听一听，比一比谁多谁少。"));
    }
    // Here "btn" is the prefix of the clips, not of the buttons: btnT0 plays clip btn0.
    rows.push_back(sound(3, {"btnT", {0, 1, 2}, 1, SoundClip::PlayOwn, "btn", 3, {}},
                         "点一点按钮，听一听，数一数有几个。"));
    rows.push_back(sound(4, {"btn", range(0, 4), 1, SoundClip::None, "", 0, {}},
                         "点一点每一组，听一听谁大谁小。"));
    rows.push_back(slide(5, "ketang1", {4, 15, 1200, true}, "点一点按钮，看一看，排在第几个。"));
    {
        ShowHideForm f;
        f.buttonPrefix = "a";
        f.buttons = {1, 2};
        // Both buttons show mc2 and mc3; they differ in which of mc4 and mc5 joins them, and each
        // hides the other's.
        f.clicks = {{{"mc5"}, {"mc2", "mc3", "mc4"}}, {{"mc4"}, {"mc2", "mc3", "mc5"}}};
        f.entryHidden = {"mc1", "mc4", "mc5"};
        f.restart = {{"mc1", "mc4", "mc5"}, {"mc2", "mc3"}};
        rows.push_back(showHide(6, f, "点一点按钮，看一看又来了几个，合起来是几个。"));
    }
    rows.push_back(animation(7, {"a", {1, 2}, "b", ClickMode::PlayOnce},
                             "点一点按钮，看一看飞走了几个，还剩几个。"));
    // The empty clip prefix makes a1 to a6 both button and clip. This is the one animation row
    // that plays its clips again on restart and loops a background sound.
    rows.push_back(animation(8, {"a", range(1, 6), "", ClickMode::PlayFromTwo, RestartMode::PlayFromOne, true},
                             "点一点每一个盘子，看一看，一个也没有，就是零。"));
    // Shapes btn0 to btn25. At 15 degrees a step, 24 steps make a full turn.
    rows.push_back(drag(9, "ketang1", {26, true, 15, true, false, {}},
                        "拖一拖图形，转一转，点一点按钮，看一看它们叫什么。"));
    rows.push_back(animation(10, {"btn", {0, 1}, "mc", ClickMode::Toggle},
                             "点一点按钮，数一数，是六还是七。"));
    rows.push_back(drag(11, "ketang1", {6, false, 15, false, false, {}}, "拖一拖，把它们排一排，数一数有几个。"));
    rows.push_back(sound(12, {"btn", range(0, 4), 1, SoundClip::None, "", 0, {}},
                         "点一点每一组，听一听，几和几合起来是十。"));
    {
        ShowHideForm f;
        f.buttonPrefix = "a";
        f.buttons = {1, 2};
        // Pictures change in pairs of the same number: a1 swaps b2 and c2 for b1 and c1, and a2
        // does the reverse.
        f.clicks = {{{"b2", "c2"}, {"b1", "c1"}}, {{"b1", "c1"}, {"b2", "c2"}}};
        f.entryHidden = {"b1", "c1", "b2", "c2"};
        f.restart = {{"b1", "c1", "b2", "c2"}, {}};
        rows.push_back(showHide(13, f, "点一点按钮，看一看图，说一说算式。"));
    }
    rows.push_back(showHide(14, oneAtATime(2), "点一点按钮，看图说一说，列出加法算式。"));
    rows.push_back(showHide(15, oneAtATime(9), "点一点按钮，看一看每一类有几个。"));
    rows.push_back(animation(16, {"a", {1, 2}, "b", ClickMode::PlayFromTwo},
                             "点一点按钮，看一看，来了是加，走了是减。"));
    // The buttons start at 1, so the offset is 0 and btn1 plays sond1. The single clip "mc" goes
    // to frame k + 1, frames 2 to 5 here, which leaves frame 1 for restart.
    rows.push_back(sound(17, {"btn", range(1, 4), 0, SoundClip::ShowFrame, "mc", 1, {"mc"}},
                         "点一点按钮，看一看，一次又一次地加起来。"));
    rows.push_back(sound(18, {"btnT", {0, 1}, 1, SoundClip::PlayOwn, "mc", 2, {"mc0", "mc1"}},
                         "点一点按钮，看一看车上的人，上来了几个，下去了几个。"));
    // Only btn0 to btn3 can be dragged. The still pictures carry on the numbering at btn4, so
    // raising the shape count would make btn4 a shape as well as a still picture.
    rows.push_back(drag(19, "ketang1", {4, false, 15, false, false, {"btn4", "btn5", "btn6", "btnT0", "btnT1", "btnT2"}},
                        "拖一拖小棒，一捆是十根，看一看是几十几。"));
    rows.push_back(animation(20, {"a", {1}, "b", ClickMode::PlayFromTwo}, "点一点按钮，看一看12朵花和3朵花合起来是几朵。"));
    rows.push_back(animation(21, {"btn", {0, 1, 2}, "mc", ClickMode::PlayFromTwo}, "点一点按钮，比一比哪个数大。"));
    {
        ShowHideForm f;
        f.buttonPrefix = "btn";
        f.buttons = {0, 1, 2};
        // No button hides anything, so the pictures add up on the page until restart hides all
        // three.
        f.clicks = {{{}, {"mc0"}}, {{}, {"mc1"}}, {{}, {"mc2"}}};
        f.entryHidden = {"mc0", "mc1", "mc2"};
        f.restart = {{"mc0", "mc1", "mc2"}, {}};
        rows.push_back(showHide(22, f, "点一点按钮，先凑成十，再加剩下的。"));
    }
    rows.push_back(sound(24, {"btn", {0, 1, 2}, 1, SoundClip::PlayAlone, "mc", 3, {"mc0", "mc1", "mc2"}},
                         "点一点按钮，看一看钟面，听一听是几时。"));

    // ---- scene pages
    rows.push_back(scene(1, Form::PlayOnClick, {}, "小鸡出来玩了，点一点，数一数有几只。"));
    // The first number is the count of buttons, here a1 and a2; the second, the rest frame,
    // matters to TimelineRest rows alone.
    rows.push_back(scene(2, Form::Switcher, {2, 0}, "小兔子和萝卜，点一点按钮，一个对一个，比一比谁多。"));
    rows.push_back(scene(3, Form::Covers, {5, 0}, "点一点盖子，看一看下面有几个。"));
    // No buttons; the page's timeline comes to rest on frame 60.
    rows.push_back(scene(4, Form::TimelineRest, {0, 60}, "大象和小猴子，比一比，谁大谁小。"));
    // Twice the step of this lesson's classroom page, with the same stop line and no picture
    // revealed at the end.
    rows.push_back(slide(5, "mofa", {4, 30, 1200, false}, "小汽车排好队，点一点按钮，看一看第几道的小汽车开出来。"));
    rows.push_back(scene(6, Form::PlayOnClick, {}, "点一点苹果，看一看，合起来一共几个苹果。"));
    rows.push_back(scene(7, Form::PlayOnClick, {}, "点一点气球，看一看飞走了几个，还剩几个。"));
    rows.push_back(scene(8, Form::Switcher, {3, 0}, "点一点按钮，看一看鱼缸里还有几条鱼。"));
    // The same 26 turning shapes as on the classroom page, but without the picture switch and with
    // the title button that rises.
    rows.push_back(drag(9, "mofa", {26, true, 15, false, true, {}}, "这里有好多图形，拖一拖，转一转，拼一拼。"));
    rows.push_back(scene(10, Form::FrameOnly, {}, "草地上有六只瓢虫，七朵花，数一数。"));
    rows.push_back(scene(11, Form::TimelineRest, {0, 96}, "小章鱼一个一个地游来了，数一数，八个，九个。"));
    rows.push_back(scene(12, Form::Covers, {2, 0}, "点一点，看一看，两只手一共有几个手指。"));
    rows.push_back(scene(13, Form::PlayOnClick, {}, "点一点，看一看两堆水果合起来，一共有几个。"));
    rows.push_back(scene(14, Form::FrameOnly, {}, "池塘里的小鱼，看一看，说一说一共有几条。"));
    rows.push_back(drag(15, "mofa", {6, false, 15, false, true, {}}, "拖一拖，把一样的东西放在一起。"));
    rows.push_back(scene(16, Form::Switcher, {2, 0}, "点一点按钮，看一看，是加还是减。"));
    // Needs no parameters: the rest frames are the constants kStepHalfway and kStepEnd, the same
    // for both TwoStep rows.
    rows.push_back(scene(17, Form::TwoStep, {}, "点一点按钮，看一看小鸟一次一次地飞来。"));
    rows.push_back(scene(18, Form::TwoStep, {}, "小汽车到站了，点一点按钮，看一看上车下车。"));
    rows.push_back(scene(19, Form::Switcher, {2, 0}, "点一点按钮，十根小棒捆成一捆，看一看是几。"));
    rows.push_back(scene(20, Form::PlayOnClick, {}, "点一点花，看一看，十朵和几朵合起来。"));
    rows.push_back(scene(21, Form::Switcher, {2, 0}, "点一点按钮，比一比两边，哪边多。"));
    rows.push_back(scene(22, Form::PlayOnClick, {}, "点一点草莓，看一看，九个和一个凑成十个。"));
    rows.push_back(scene(23, Form::Covers, {5, 0}, "点一点橘子上的盖子，看一看几个和几个合起来是十几个。"));
    rows.push_back(scene(24, Form::Switcher, {3, 0}, "点一点按钮，看一看钟面上是几时。"));
    return rows;
}

}  // namespace

// Every classroom page has one, but only three of the scene forms do. The sliding pairs of lesson
// 5 therefore restart on ketang1 and not on mofa.
bool hasRestart(const PresentationRow& r) {
    if (r.page == "ketang1") return true;
    return r.form == Form::TwoStep || r.form == Form::Covers || r.form == Form::DragShapes;
}

// Follows the same prefixes and numbers as the row's form, so a new control in a form has to be
// added here too, or the content will not be asked to place it.
std::vector<std::string> controlsOf(const PresentationRow& r) {
    std::vector<std::string> out;
    auto add = [&](const std::string& prefix, int k) { out.push_back(prefix + std::to_string(k)); };
    switch (r.form) {
        case Form::Animation:
            for (int k : r.animation.buttons) {
                add(r.animation.buttonPrefix, k);
                // Without a clip prefix the button is the clip and is already listed.
                if (!r.animation.clipPrefix.empty()) add(r.animation.clipPrefix, k);
            }
            break;
        case Form::SoundButtons:
            for (int k : r.sound.buttons) add(r.sound.buttonPrefix, k);
            // PlayOwn has one clip per button and takes the buttons' numbers; PlayAlone and Steps
            // count their clips from 0, up to clips - 1.
            if (r.sound.clip == SoundClip::PlayOwn)
                for (int k : r.sound.buttons) add(r.sound.clipPrefix, k);
            if (r.sound.clip == SoundClip::ShowFrame) out.push_back(r.sound.clipPrefix);
            if (r.sound.clip == SoundClip::PlayAlone || r.sound.clip == SoundClip::Steps)
                for (int k = 0; k < r.sound.clips; ++k) add(r.sound.clipPrefix, k);
            break;
        case Form::ShowHide:
            for (int k : r.showHide.buttons) add(r.showHide.buttonPrefix, k);
            for (const auto& v : r.showHide.clicks) {
                out.insert(out.end(), v.hide.begin(), v.hide.end());
                out.insert(out.end(), v.show.begin(), v.show.end());
            }
            // Needed for pictures that no click touches: mc1 of lesson 6 is named here and in the
            // restart list, which is not read.
            out.insert(out.end(), r.showHide.entryHidden.begin(), r.showHide.entryHidden.end());
            break;
        case Form::DragShapes:
            for (int k = 0; k < r.drag.shapes; ++k) add("btn", k);
            if (r.drag.rotate) out.push_back("btnRotate");
            if (r.drag.switcher) out.insert(out.end(), {"a1", "a2", "mc"});
            out.insert(out.end(), r.drag.still.begin(), r.drag.still.end());
            break;
        case Form::SlidingPairs:
            for (int k = 1; k <= r.slide.pairs; ++k) {
                add("a", k), add("b", k), add("c", k);
                if (r.slide.reveal) add("mc", k);
            }
            break;
        case Form::PlayOnClick: out.push_back("bang"); break;
        case Form::Switcher:
            for (int k = 1; k <= r.scene.buttons; ++k) add("a", k);
            out.push_back("mc");
            break;
        case Form::Covers:
            for (int k = 0; k < r.scene.buttons; ++k) add("btn", k);
            break;
        case Form::TwoStep: out.insert(out.end(), {"btnT0", "btnT1", "mc"}); break;
        case Form::TimelineRest:
        case Form::FrameOnly: break;
    }
    // Names may come up several times, as b1 does in each click of a one-at-a-time row. unique
    // drops only neighbouring equals, so the sort has to come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const std::vector<PresentationRow>& presentationPages() {
    // Built on the first call and kept until the program ends, so the row pointers and references
    // that pages hold stay valid.
    static const std::vector<PresentationRow> rows = makeRows();
    return rows;
}

// Lesson and page together are the key, since a lesson can have two rows. A pair without a row,
// such as lesson 23 with "ketang1", gives null.
const PresentationRow* findPresentationPage(int lesson, const std::string& page) {
    for (const auto& r : presentationPages())
        if (r.lesson == lesson && r.page == page) return &r;
    return nullptr;
}

}  // namespace presentation
