// The generated screens as the runtime loads them: every file parses, and the shell screens, lesson
// menus and feedback movies carry the instances and timelines the shell's behaviours rely on. The
// kit's page frame and tiles are checked on a page built here.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "app/behaviours.h"
#include "content/families/lessons.h"
#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_scenes.h"
#include "runtime/content/store.h"
#include "runtime/render/renderer.h"
#include "runtime/screen.h"
#include "runtime/stage.h"

namespace fs = std::filesystem;

namespace {

// Each load reads through a content store of its own, and the fixture holds those stores until the
// test body and the definitions it took are gone.
class Screens : public ::testing::Test {
protected:
    // googletest runs this once, before the first test of the suite, so the behaviours are
    // registered before any screen here is loaded.
    static void SetUpTestSuite() { app::registerAllBehaviours(); }

    // A failed load is recorded with the store's reason but does not end the test, since a fatal
    // assertion cannot be used in a function that returns a value. Callers get null then and have
    // to assert on the result before using it.
    std::shared_ptr<const rt::ScreenDef> load(const std::string& path, const std::string& root = CONTENT_DIR) {
        stores_.emplace_back(std::make_unique<rt::ContentStore>(root));
        std::string err;
        auto def = stores_.back()->screen(path, &err);
        EXPECT_TRUE(def) << err;
        return def;
    }

    std::vector<std::unique_ptr<rt::ContentStore>> stores_;
};

// The pointer goes into the timeline's own layer list, so it is good for as long as the definition
// is held. If a name occurs twice, the first layer wins.
const rt::Placement* layer(const rt::TimelineDef& t, const std::string& name) {
    for (const auto& l : t.layers)
        if (l.name == name) return &l;
    return nullptr;
}

// Keeps the layers' order, which the stacking checks compare, and passes over unnamed layers.
std::vector<std::string> names(const rt::TimelineDef& t) {
    std::vector<std::string> out;
    for (const auto& l : t.layers)
        if (!l.name.empty()) out.push_back(l.name);
    return out;
}

// The action has to match as a whole string, so "stop" is not found in a longer action. A frame
// with no entry counts as having none.
bool hasAction(const rt::TimelineDef& t, int frame, const std::string& a) {
    auto it = t.actions.find(frame);
    return it != t.actions.end() && std::find(it->second.begin(), it->second.end(), a) != it->second.end();
}

// The kind of the symbol an instance shows; -1 when there is no such instance.
int kindOf(const rt::ScreenDef& d, const std::string& instance) {
    const rt::Placement* p = layer(d.main, instance);
    if (!p) return -1;
    const rt::SymbolDef* s = d.symbol(p->symbol);
    // An instance whose symbol is absent from the library gives -1 as well.
    return s ? int(s->kind) : -1;
}

// The sound a frame's "sound NAME" action plays, or null.
const rt::SymbolDef* frameSound(const rt::ScreenDef& d, int frame) {
    auto it = d.main.actions.find(frame);
    if (it == d.main.actions.end()) return nullptr;
    // rfind with position 0 is a starts-with test, and 6 is the length of "sound ": the action
    // "sound click" looks up the symbol "click". The first sound action of the frame decides.
    for (const auto& a : it->second)
        if (a.rfind("sound ", 0) == 0) return d.symbol(a.substr(6));
    return nullptr;
}

}  // namespace

TEST_F(Screens, EveryGeneratedFileLoads) {
    int n = 0;
    for (const auto& e : fs::recursive_directory_iterator(CONTENT_DIR)) {
        if (e.path().extension() != ".json") continue;
        // Turns a file into the name load() takes, relative, without extension and with forward
        // slashes: CONTENT_DIR/menu/dui1.json becomes "menu/dui1".
        std::string rel = fs::relative(e.path(), CONTENT_DIR).replace_extension().generic_string();
        EXPECT_TRUE(load(rel)) << rel;
        ++n;
    }
    // Without a lower bound, a content folder that is empty or half generated would pass, because
    // the loop would find little or nothing to check.
    EXPECT_GE(n, 33);
}

TEST_F(Screens, StartStacksTheLoaderUnderTheWindowButtons) {
    auto d = load("start");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->behaviour, "Shell");
    // Comparing whole vectors pins the order as well as the set of names, so moving loaderMc past
    // a window button fails here.
    EXPECT_EQ(names(d->main), (std::vector<std::string>{"bg", "logo", "loaderMc", "jiaobiao", "_normal", "_full", "_exit"}));
    for (const char* b : {"_normal", "_full", "_exit"}) EXPECT_EQ(kindOf(*d, b), int(rt::SymbolDef::Button)) << b;
    for (const char* c : {"logo", "jiaobiao", "loaderMc"}) EXPECT_EQ(kindOf(*d, c), int(rt::SymbolDef::Clip)) << c;
    EXPECT_GE(d->symbol(layer(d->main, "loaderMc")->symbol)->timeline.frames, 12);
}

TEST_F(Screens, CoverAndLessonList) {
    auto face = load("face");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->behaviour, "Face");
    EXPECT_EQ(kindOf(*face, "_menu"), int(rt::SymbolDef::Clip));

    auto menu = load("menu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->behaviour, "LessonList");
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(kindOf(*menu, "a" + std::to_string(i)), int(rt::SymbolDef::Button)) << i;
    // Together with the loop above this fixes the list at exactly a1 to a24.
    EXPECT_EQ(kindOf(*menu, "a25"), -1);
    EXPECT_EQ(kindOf(*menu, "_exit"), int(rt::SymbolDef::Button));
}

// The nodes under n that draw (a button's current state only), in drawing order.
void drawnNodes(const rt::NodePtr& n, std::vector<rt::NodePtr>& out) {
    // A parent goes in before its children, so the first shape in the list is the one drawn
    // undermost. The starting node is taken without a visibility test; the test applies to the
    // children.
    out.push_back(n);
    if (auto c = std::dynamic_pointer_cast<rt::Container>(n))
        for (const auto& ch : c->children())
            if (ch->visible()) drawnNodes(ch, out);
}

// A lesson's title is drawn on one line at a fixed size, so a long one runs out of its text box
// (which keeps clear of the card's border) and over the card's edge.
TEST_F(Screens, EveryLessonTitleFitsOnItsCard) {
    // The definition alone does not tell where text ends up, so the menu is started on a real
    // stage and its live nodes are measured.
    rt::Stage stage(CONTENT_DIR);
    auto menu = stage.startScreen("menu");
    ASSERT_TRUE(menu);
    for (const auto& l : gen::lessons::kLessons) {
        SCOPED_TRACE(std::to_string(l.number) + " " + l.title);
        auto button = menu->root()->find("a" + std::to_string(l.number));
        ASSERT_TRUE(button);
        std::vector<rt::NodePtr> nodes;
        drawnNodes(button, nodes);
        rt::Rect card, box, drawn;
        for (const auto& n : nodes) {
            // The first shape in drawing order is taken as the card; once card is valid, shapes
            // drawn on top of it are ignored.
            if (n->kind() == rt::Node::Kind::Shape && !card.valid) card = n->bounds();
            auto t = std::dynamic_pointer_cast<rt::TextField>(n);
            // The title's field is recognised by its text, so other text on the button does not
            // count.
            if (t && t->text() == l.title) {
                box = n->worldMatrix().apply(t->def().box);
                drawn = n->worldMatrix().apply(rt::ownDrawExtent(*n));  // the box and the ink
            }
        }
        // Stops here when the button has no shape or no field showing exactly this title, as there
        // would be nothing to compare below.
        ASSERT_TRUE(card.valid && box.valid);
        EXPECT_GE(box.x, card.x);
        EXPECT_LE(box.right(), card.right());
        // drawn is the union of box and ink, so its edges equal the box's just when the ink stays
        // inside. Ink reaching 10 units past the right edge would make drawn.right() 10 larger
        // than box.right().
        EXPECT_DOUBLE_EQ(drawn.x, box.x) << "the title runs out of its box";
        EXPECT_DOUBLE_EQ(drawn.right(), box.right()) << "the title runs out of its box";
    }
}

TEST_F(Screens, LessonMenusRestOnTheirStopFrame) {
    // the lessons whose stop frame is fixed
    const std::pair<int, int> fixed[] = {{1, 61}, {4, 91}, {5, 88}, {12, 96}, {13, 73}, {14, 79}, {17, 81}, {22, 82}, {23, 86}};
    // Serves a second check below: lessons missing from the table must still rest on one of the
    // frames listed in it.
    std::set<int> allowed;
    for (auto [n, f] : fixed) {
        allowed.insert(f);
        EXPECT_EQ(gen::lessons::lesson(n).stopFrame, f) << n;
    }
    for (const auto& l : gen::lessons::kLessons) {
        auto d = load("menu/lession" + std::to_string(l.number) + "/caidan");
        ASSERT_TRUE(d) << l.number;
        EXPECT_EQ(d->behaviour, "LessonMenu");
        EXPECT_TRUE(allowed.contains(l.stopFrame)) << l.number;
        EXPECT_TRUE(hasAction(d->main, l.stopFrame, "stop")) << l.number;
        // Any earlier stop would hold the playhead before the menu is complete. For lesson 1,
        // frames 1 to 60 must be free of it and frame 61 must have it.
        for (int f = 1; f < l.stopFrame; ++f) EXPECT_FALSE(hasAction(d->main, f, "stop")) << l.number << " stops early at " << f;
        EXPECT_EQ(kindOf(*d, "bg"), int(rt::SymbolDef::Clip));
        EXPECT_EQ(kindOf(*d, "_back"), int(rt::SymbolDef::Button));
        for (int i = 1; i <= 4; ++i) {
            const rt::Placement* a = layer(d->main, "a" + std::to_string(i));
            ASSERT_TRUE(a) << l.number << " a" << i;
            EXPECT_EQ(d->symbol(a->symbol)->kind, rt::SymbolDef::Clip);
            EXPECT_GE(a->keys.size(), 2u) << "section cards move in";
            // The last key has to be reached by the time the menu stops; otherwise the card would
            // rest part way, short of the full scale and opacity checked next.
            EXPECT_LE(a->keys.back().frame, l.stopFrame);
            EXPECT_DOUBLE_EQ(a->keys.back().props.scaleX, 1.0);
            EXPECT_DOUBLE_EQ(a->keys.back().props.alpha, 1.0);
        }
    }
}

TEST_F(Screens, FeedbackMovies) {
    for (int n = 1; n <= 4; ++n) {
        auto d = load("menu/dui" + std::to_string(n));
        ASSERT_TRUE(d) << n;
        EXPECT_TRUE(d->behaviour.empty());
        EXPECT_GE(d->main.frames, 48) << n;
        EXPECT_LE(d->main.frames, 72) << n;
        const rt::SymbolDef* snd = frameSound(*d, 1);
        ASSERT_TRUE(snd) << n;
        EXPECT_EQ(snd->kind, rt::SymbolDef::Sound);
    }
    for (int n = 1; n <= 2; ++n) {
        auto d = load("menu/cuo" + std::to_string(n));
        ASSERT_TRUE(d) << n;
        EXPECT_GE(d->main.frames, 84) << n;
        ASSERT_TRUE(frameSound(*d, 1)) << n;
        int wrong = 0;
        for (const auto& l : d->main.layers) {
            const rt::SymbolDef* s = d->symbol(l.symbol);
            // The clip is found by its symbol's behaviour, not by an instance name, and the movie
            // must hold exactly one.
            if (s->behaviour != "wrong") continue;
            ++wrong;
            EXPECT_EQ(s->kind, rt::SymbolDef::Clip);
            EXPECT_EQ(s->timeline.frames, 82);
            EXPECT_EQ(l.from, 1);
            // A clip of 82 frames that enters on frame 1 needs its layer to last through frame 82
            // to play to its end.
            EXPECT_GE(l.to, 82);
        }
        EXPECT_EQ(wrong, 1) << n;
    }
}

TEST_F(Screens, KitPageFrameTilesAndSlots) {
    // The process id keeps test processes running at the same time out of each other's folders.
    // Clearing the folder first removes what a run that stopped at a failed assertion may have
    // left.
    fs::path root = fs::temp_directory_path() / ("content_tests_kit_" + std::to_string(::getpid()));
    fs::remove_all(root);
    {
        gen::Generator g(root, (root / "no-speech").string());
        gen::Screen s("menu/lession3/tiandi1");
        gen::kit::pageBackground(s);
        gen::kit::tileSymbols(s);
        gen::kit::placeTile(s.main(), "a1", 600, 700);
        gen::kit::placeTile(s.main(), "a2", 760, 700, "shu1");
        gen::kit::placeSlot(s.main(), "s1", 900, 400);
        gen::kit::narration(s, g, "sond", "数一数");
        gen::kit::FrameOptions o;
        o.page = 3;
        o.title = "1～5的认识";
        o.wiring.pageButtons = {2, 3, 4};
        // With the wired pages 2, 3 and 4 this accounts for all of 1 to 6; the test later expects
        // g1 to g6 to be buttons, wired or not.
        o.wiring.unwiredButtons = {1, 5, 6};
        gen::kit::pageFrame(s, g, o);
        g.write(s);
        std::ostringstream log;
        // The screen has to be written and the generator finished before the page is loaded back
        // from disk below. On failure the log is shown.
        EXPECT_EQ(g.finish(log), 0) << log.str();
    }
    auto d = load("menu/lession3/tiandi1", root.string());
    ASSERT_TRUE(d);
    EXPECT_TRUE(fs::exists(root / "menu/lession3/tiandi1.sond.wav"));

    for (const char* tile : {"shu", "shu1"}) {
        const rt::SymbolDef* s = d->symbol(tile);
        ASSERT_TRUE(s) << tile;
        ASSERT_EQ(s->timeline.frames, 2) << tile;
        // Holds the two-frame tile on its first face instead of letting it run on to the second.
        EXPECT_TRUE(hasAction(s->timeline, 1, "stop")) << tile;
        const rt::Placement* txt = layer(s->timeline, "txt");
        ASSERT_TRUE(txt) << tile;
        EXPECT_EQ(txt->from, 1);
        EXPECT_EQ(txt->to, 2) << "one text field on both faces";
        const rt::TextDef& t = d->symbol(txt->symbol)->text;
        EXPECT_EQ(t.blank, std::vector<std::string>{"99"});
        EXPECT_DOUBLE_EQ(t.size, 72);
        EXPECT_TRUE(t.bold);
        EXPECT_TRUE(t.box.contains(rt::Point{0, 0})) << "the field covers the registration point";
    }
    EXPECT_EQ(layer(d->main, "s1")->symbol, "shu");
    // A slot is the same symbol as a tile, opened on its second frame. The tile a1 carries 0,
    // which is below the first frame number, 1.
    EXPECT_EQ(layer(d->main, "s1")->frame, 2);
    EXPECT_EQ(layer(d->main, "a1")->frame, 0);

    const rt::Placement* speaker = layer(d->main, "title_btn");
    ASSERT_TRUE(speaker);
    const rt::SymbolDef* sp = d->symbol(speaker->symbol);
    EXPECT_EQ(sp->timeline.frames, 2);
    EXPECT_TRUE(hasAction(sp->timeline, 1, "stop"));
    for (const char* b : {"_back", "restart", "da", "g1", "g2", "g3", "g4", "g5", "g6"})
        EXPECT_EQ(kindOf(*d, b), int(rt::SymbolDef::Button)) << b;
    EXPECT_EQ(kindOf(*d, "g7"), -1);
    // the frame's controls lie above the page's own art
    auto names = ::names(d->main);
    // A missing name gives names.size(), beyond every real position, so a missing left-hand name
    // fails the comparisons below. The right-hand ones, a1 and da, are looked up above.
    auto pos = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(pos("bg"), pos("a1"));
    EXPECT_LT(pos("s1"), pos("da"));
    // The test itself adds just "sond"; the other two have to come from the kit's own calls.
    for (const char* snd : {"title_sond", "sond", "click"}) {
        ASSERT_TRUE(d->symbol(snd)) << snd;
        EXPECT_EQ(d->symbol(snd)->kind, rt::SymbolDef::Sound);
    }
    fs::remove_all(root);
}

TEST(Kit, PictureGroupsHoldTheirCountInsideTheirSize) {
    struct Case {
        int count, perRow;
        double size;
        int rows;
    };
    // rows is count divided by perRow, rounded up: 7 pictures at 5 per row need 2 rows, and 3 at 1
    // per row need 3.
    for (const Case c : {Case{1, 5, 80, 1}, Case{5, 5, 80, 1}, Case{7, 5, 80, 2}, Case{10, 5, 100, 2}, Case{3, 1, 60, 3}}) {
        gen::Screen s("x");
        std::string g = gen::kit::pictureGroup(s, "🍎", c.count, c.size, c.perRow);
        // lib is a named copy because layers refers into it and must not outlive it.
        auto lib = s.toJson()["library"];
        const auto& layers = lib[g]["timeline"]["layers"];
        ASSERT_EQ(int(layers.size()), c.count) << c.count;
        auto [w, h] = gen::kit::pictureGroupSize(c.count, c.size, c.perRow);
        // Rows are 1.15 picture sizes apart: 2 rows of size 80 are 184 high.
        EXPECT_NEAR(h, c.rows * c.size * 1.15, 1e-9) << c.count;
        std::set<double> ys;
        for (const auto& l : layers) {
            double x = l["keys"][0]["x"].get<double>(), y = l["keys"][0]["y"].get<double>();
            // Positions are picture centres measured from the group's middle, so half a picture is
            // added, with 1 unit of tolerance. In the 184 high group a centre may lie at most 92 +
            // 1 - 40 = 53 above or below the middle.
            EXPECT_LE(std::abs(x) + c.size / 2, w / 2 + 1) << c.count;
            EXPECT_LE(std::abs(y) + c.size / 2, h / 2 + 1) << c.count;
            // Rows are counted as distinct y values, which requires all pictures of a row to have
            // exactly the same y.
            ys.insert(y);
        }
        EXPECT_EQ(int(ys.size()), c.rows) << c.count;
        // asked again, the same symbol
        EXPECT_EQ(gen::kit::pictureGroup(s, "🍎", c.count, c.size, c.perRow), g);
    }
}

// A ten-frame at rest shows its first things in its first places, one to a place, and the others
// waiting below; played to its end, it holds ten and the rest start the row below.
TEST(Kit, MakeTenFillsTheFrameFromWhereItRests) {
    struct Case {
        int have, add;
    };
    for (const Case c : {Case{9, 4}, Case{8, 5}, Case{7, 3}}) {
        gen::Screen s("x");
        const double size = 80, step = size * 1.15;
        std::string clip = gen::kit::scenes::makeTenClip(s, "🍓", c.have, c.add, size);
        auto lib = s.toJson()["library"];
        // Asking for the same picture again gives the name of the symbol the clip uses, by which
        // its layers are told from the others in the clip.
        std::string pic = gen::kit::emoji(s, "🍓", size);
        const auto& tl = lib[clip]["timeline"];
        int end = tl["frames"].get<int>();
        auto place = [&](double x, double y) {  // the place under (x, y): row 0 the frame, row 1 below it
            // With size 80 the step is 92, so the ten columns have centres from -414 (column 0) to
            // 414 (column 9). Rounding would accept any x, hence the checks that the point really
            // lies on the grid.
            int col = int(std::lround(x / step + 4.5)), row = y < 0 ? 0 : 1;
            EXPECT_NEAR(x, (col - 4.5) * step, 1e-6);
            EXPECT_NEAR(y, row == 0 ? -step / 2 : step / 2, 1e-6);
            return std::pair{row, col};
        };
        std::set<std::pair<int, int>> rest, last;
        for (const auto& l : tl["layers"]) {
            if (l["symbol"] != pic) continue;
            const auto& k0 = l["keys"].front();
            const auto& k1 = l["keys"].back();
            rest.insert(place(k0["x"].get<double>(), k0["y"].get<double>()));
            // A last key may leave out x or y, in which case the first key's value stands. A layer
            // with a single key therefore rests and ends in the same place.
            last.insert(place(k1.value("x", k0["x"].get<double>()), k1.value("y", k0["y"].get<double>())));
            EXPECT_LE(k1["frame"].get<int>(), end);
        }
        // Two things sharing a place would collapse into one set entry, so the size shows that all
        // places differ.
        ASSERT_EQ(int(rest.size()), c.have + c.add) << c.have << "+" << c.add << ": one thing to a place";
        std::set<std::pair<int, int>> wantRest, wantLast;
        for (int i = 0; i < c.have; ++i) wantRest.insert({0, i});
        // The waiting things fill the row below from its right end, while those left over at the
        // end start from its left. For 9 + 4 the rest has columns 0 to 8 above and 6 to 9 below;
        // the end has all ten above and 0 to 2 below. For 7 + 3 nothing is left over.
        for (int j = 0; j < c.add; ++j) wantRest.insert({1, 10 - c.add + j});
        for (int i = 0; i < 10; ++i) wantLast.insert({0, i});
        for (int j = 0; j < c.have + c.add - 10; ++j) wantLast.insert({1, j});
        EXPECT_EQ(rest, wantRest) << c.have << "+" << c.add;
        EXPECT_EQ(last, wantLast) << c.have << "+" << c.add;
    }
}
