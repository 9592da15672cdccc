// Pixel checks of the renderer: nodes built in code, drawn into small image surfaces.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/node.h"
#include "runtime/render/glow.h"
#include "runtime/render/letterbox.h"
#include "runtime/render/renderer.h"
#include "runtime/stage.h"
#include "tests/runtime/shapes_in_code.h"

namespace rt {
namespace {

// Holds channel values from 0 to 255 as they lie in the image, where cairo stores colour already
// multiplied by alpha. The canvas starts opaque, so drawing over it leaves alpha at 255 and the
// values are the colours one would see.
struct Rgba {
    int r, g, b, a;
};

// A white ARGB image to draw into.
class Canvas {
public:
    // The context is made from the surface, so surf_ must be initialised first, which the order of
    // the fields below ensures. A new cairo image is transparent black. Without the white fill,
    // isWhite would fail on untouched pixels and darkPixels would count them as ink.
    Canvas(int w, int h) : surf_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr_(cairo_create(surf_)) {
        cairo_set_source_rgb(cr_, 1, 1, 1);
        cairo_paint(cr_);
    }
    ~Canvas() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surf_);
    }
    // Lent, not given: the Canvas destroys the context in its destructor, so callers must not
    // destroy it or keep it longer.
    cairo_t* cr() { return cr_; }
    int width() const { return cairo_image_surface_get_width(surf_); }
    int height() const { return cairo_image_surface_get_height(surf_); }
    // The flush makes cairo finish pending drawing before the memory is read directly. The stride
    // counts bytes, so the row is found on the byte pointer and only then read as 32-bit pixels.
    // An ARGB32 pixel is one native-endian word with alpha on top, so the shifts hold on either
    // byte order: 0xFFFF0000 gives {255, 0, 0, 255}. Nothing checks x and y, so callers must stay
    // inside the image.
    Rgba at(int x, int y) {
        cairo_surface_flush(surf_);
        auto row = cairo_image_surface_get_data(surf_) + y * cairo_image_surface_get_stride(surf_);
        std::uint32_t p = reinterpret_cast<std::uint32_t*>(row)[x];
        return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255), int(p >> 24)};
    }
    // The limits allow for slight rounding but not for a soft edge: red covering half a white
    // pixel leaves green and blue near 128, which counts as neither red nor white. Test points
    // therefore keep a few pixels away from edges.
    bool isRed(int x, int y) {
        Rgba p = at(x, y);
        return p.r > 200 && p.g < 60 && p.b < 60;
    }
    bool isWhite(int x, int y) {
        Rgba p = at(x, y);
        return p.r > 250 && p.g > 250 && p.b > 250;
    }
    // Counts over x0 to x1 and y0 to y1, with the upper ends left out. The sum runs from 0 for
    // black to 765 for white, so a pixel half covered by black ink, about 384, is not counted and
    // only solid ink is.
    int darkPixels(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Rgba p = at(x, y); p.r + p.g + p.b < 200) ++n;
        return n;
    }

private:
    cairo_surface_t* surf_;
    cairo_t* cr_;
};

const Color kRed{1, 0, 0, 1};
// Blue passes neither isRed nor isWhite, so a blue shape that should stay hidden shows up in
// checks made with either.
const Color kBlue{0, 0, 1, 1};

std::shared_ptr<ShapeDef> rectDef(double x, double y, double w, double h, Color c) {
    return testing_support::filled(testing_support::rectPathOf(x, y, w, h), testing_support::solid(c));
}

std::shared_ptr<ShapeDef> circleDef(double cx, double cy, double r, Color c) {
    auto d = std::make_shared<ShapeDef>();
    ShapeItem it;
    const double k = 0.5522847498 * r;  // four cubic quarter arcs
    // The path starts at the rightmost point and passes bottom, left and top, each arc beginning
    // where the last one ended. For the mask circle at (50,50) with r = 20, it starts at (70,50)
    // and k is about 11.05, so the first arc runs through control points (70,61.05) and (61.05,70)
    // to (50,70).
    it.path = {PathOp{PathOp::Move, {cx + r, cy}},
               PathOp{PathOp::Curve, {cx + r, cy + k, cx + k, cy + r, cx, cy + r}},
               PathOp{PathOp::Curve, {cx - k, cy + r, cx - r, cy + k, cx - r, cy}},
               PathOp{PathOp::Curve, {cx - r, cy - k, cx - k, cy - r, cx, cy - r}},
               PathOp{PathOp::Curve, {cx + k, cy - r, cx + r, cy - k, cx + r, cy}},
               PathOp{PathOp::Close, {}}};
    it.fill.kind = Paint::Solid;
    it.fill.color = c;
    d->items.push_back(it);
    return d;
}

TEST(RenderSurface, RoundCappedLineReachesHalfWidthPastItsEnds) {
    // A 10 px wide line from (20,50) to (80,50), drawn inside a parent that may scale it.
    struct Case {
        double scale;
        int x, y;
        bool red;
    } cases[] = {
        {1, 50, 50, true},  {1, 83, 50, true},  {1, 17, 50, true},   // within the round caps
        {1, 87, 50, false}, {1, 13, 50, false},                      // beyond them
        {1, 50, 53, true},  {1, 50, 57, false},                      // across the width
        {1, 83, 54, false},                                          // the cap is round, not square
        {2, 166, 100, true}, {2, 174, 100, false}, {2, 100, 108, true}, {2, 100, 112, false},
    };
    for (const auto& c : cases) {
        auto parent = std::make_shared<Container>();
        auto s = std::make_shared<Surface>();
        s->lineStyle(10, kRed);
        s->moveTo(20, 50);
        s->lineTo(80, 50);
        parent->addChild(s);
        // The scale applies to the line's width as well as its ends. At 2 the right end lies at x
        // = 160 and its cap reaches 170, so 166 is red and 174 is not. Across the line, around y =
        // 100, the half width is 10, so 108 is red and 112 is not.
        parent->setScale(c.scale);
        Canvas cv(200, 200);
        renderNode(cv.cr(), *parent);
        EXPECT_EQ(cv.isRed(c.x, c.y), c.red) << "scale " << c.scale << " at " << c.x << "," << c.y;
    }
}

TEST(RenderSurface, SinglePointStrokeIsADotAndTranslucentStrokesDoNotDarkenTheirJoints) {
    auto s = std::make_shared<Surface>();
    // The width of 12 makes a dot of radius 6 around (30,30), so x = 34 is inside it and x = 38 is
    // outside.
    s->lineStyle(12, kRed);
    s->moveTo(30, 30);
    s->lineTo(30, 30);
    // A polyline folding back on itself at half alpha: one stroke, so no darker overlap.
    s->lineStyle(10, Color{0, 0, 1, 1}, 0.5);
    // The second lineStyle must leave the dot already drawn red and opaque, which the first isRed
    // checks confirm.
    s->moveTo(60, 60);
    s->lineTo(90, 60);
    s->lineTo(60, 60);
    Canvas cv(120, 120);
    renderNode(cv.cr(), *s);
    EXPECT_TRUE(cv.isRed(30, 30));
    EXPECT_TRUE(cv.isRed(34, 30));
    EXPECT_FALSE(cv.isRed(38, 30));
    // The point lies where the line runs over itself. Blue at half alpha over white leaves red at
    // 255 * 0.5, about 128. If the two segments were painted one after the other, red would drop
    // to about 64. Blue stays at 255 either way, so red is the channel that tells.
    Rgba mid = cv.at(75, 60);
    EXPECT_NEAR(mid.r, 128, 3);
    EXPECT_NEAR(mid.b, 255, 2);
}

TEST(RenderMask, NodeShowsOnlyWhereItsMaskDraws) {
    // A red 100x100 square masked by a blue circle of radius 20; the mask keeps its own placement,
    // whether it is a sibling or sits in another branch of the tree (inside a moved holder).
    struct Case {
        const char* what;
        double maskX;
        bool inHolder;
        int x, y;
        bool red;
    } cases[] = {
        {"centre of circle", 0, false, 50, 50, true},
        {"square corner outside circle", 0, false, 10, 10, false},
        {"square edge outside circle", 0, false, 50, 85, false},
        {"moved circle centre", 30, false, 80, 50, true},
        {"where the circle was", 30, false, 40, 50, false},
        {"circle in a moved holder", 30, true, 80, 50, true},
        {"outside the held circle", 30, true, 40, 50, false},
    };
    for (const auto& c : cases) {
        auto parent = std::make_shared<Container>();
        auto square = std::make_shared<ShapeNode>(rectDef(0, 0, 100, 100, kRed));
        auto circle = std::make_shared<ShapeNode>(circleDef(50, 50, 20, kBlue));
        parent->addChild(square);
        // Both ways put the circle's centre at (80,50) when maskX is 30, once by moving the circle
        // and once by moving its parent. The mask then covers x from 60 to 100 at that height, so
        // x = 80 shows red and x = 40 does not. A renderer that ignored the holder's position
        // would fail the last two cases.
        if (c.inHolder) {
            auto holder = std::make_shared<Container>();
            holder->addChild(circle);
            holder->setX(c.maskX);
            parent->addChild(holder);
        } else {
            parent->addChild(circle);
            circle->setX(c.maskX);
        }
        square->setMask(circle);
        Canvas cv(140, 120);
        renderNode(cv.cr(), *parent);
        EXPECT_EQ(cv.isRed(c.x, c.y), c.red) << c.what;
        // Needed beside the check above, since a blue pixel also counts as not red and would pass
        // there.
        EXPECT_TRUE(cv.isRed(c.x, c.y) || cv.isWhite(c.x, c.y)) << c.what << ": the mask itself must not show";
    }
}

TEST(RenderMask, ChildMaskOfAContainerUnderAScaledStage) {
    // The masked node is the container; its mask is one of its own children. Drawn at 2x.
    auto stage = std::make_shared<Container>();
    auto box = std::make_shared<Container>();
    auto square = std::make_shared<ShapeNode>(rectDef(0, 0, 100, 100, kRed));
    auto circle = std::make_shared<ShapeNode>(circleDef(50, 50, 20, kBlue));
    box->addChild(square);
    box->addChild(circle);
    box->setMask(circle);
    box->setPos(10, 0);
    stage->addChild(box);
    stage->setScale(2);
    // The box's offset of 10 is scaled too, so the square covers x from 20 to 220 and y from 0 to
    // 200. The mask circle has a radius of 40 px here, and the last check lies 50 px from its
    // centre.
    Canvas cv(240, 220);
    renderNode(cv.cr(), *stage);
    EXPECT_TRUE(cv.isRed(120, 100));   // circle centre (60,50) at 2x
    EXPECT_TRUE(cv.isWhite(40, 20));   // inside the square, outside the circle
    EXPECT_TRUE(cv.isWhite(120, 150)); // 25 px below the centre in stage units
}

TEST(RenderGlow, GlowReachesPastTheNodeAndLiesUnderIt) {
    // The run without a glow is the control: it shows that the same points are white when only the
    // square is drawn, so the tint in the second run can come only from the glow.
    for (bool withGlow : {false, true}) {
        auto sq = std::make_shared<ShapeNode>(rectDef(40, 40, 20, 20, kRed));
        if (withGlow) sq->setGlow(Glow{Color{0, 1, 0, 1}, 1, 8, 8, 2, 2});
        Canvas cv(100, 100);
        renderNode(cv.cr(), *sq);
        EXPECT_TRUE(cv.isRed(50, 50)) << "the node is drawn on top of its glow";
        // All three points lie outside the square, which spans 40 to 60: to its right, above it
        // and off its top left corner. Green over white lowers red and blue but leaves green high,
        // hence the comparison of green with red.
        for (auto [x, y] : {std::pair{63, 50}, std::pair{50, 36}, std::pair{38, 38}}) {
            Rgba p = cv.at(x, y);
            if (withGlow) {
                EXPECT_LT(p.r, 235) << "tinted at " << x << "," << y;
                EXPECT_GT(p.g, p.r) << "green tint at " << x << "," << y;
            } else {
                EXPECT_TRUE(cv.isWhite(x, y)) << "untouched at " << x << "," << y;
            }
        }
        EXPECT_TRUE(cv.isWhite(90, 50)) << "the glow fades out";
    }
}

TEST(RenderGlow, BoxBlurSpreadsAndKeepsMass) {
    // A single bright column spreads to 2r+1 columns per pass.
    unsigned char img[8 * 16] = {};
    for (int y = 0; y < 8; ++y) img[y * 16 + 8] = 210;
    // With a radius of 1 across and 0 down, the 210 in column 8 is shared among three columns as
    // 210 / 3 = 70. Rows do not mix, so checking row 3 is enough.
    boxBlurAlpha(img, 16, 8, 16, 1, 0, 1);
    EXPECT_EQ(img[3 * 16 + 7], 70);
    EXPECT_EQ(img[3 * 16 + 8], 70);
    EXPECT_EQ(img[3 * 16 + 9], 70);
    EXPECT_EQ(img[3 * 16 + 10], 0);
    // The blur works in place, so this goes on from the result above. Column 10 now sees 70, 0 and
    // 0 and becomes about 23, while column 11 sees only columns that were still 0 before this
    // pass.
    boxBlurAlpha(img, 16, 8, 16, 1, 0, 1);
    EXPECT_GT(img[3 * 16 + 10], 0);
    EXPECT_EQ(img[3 * 16 + 11], 0);
}

// Each pass averages 2r+1 samples along a line, rounded, with nothing beyond the image's edges,
// across first, then down, whatever the image's shape and the radii.
TEST(RenderGlow, BoxBlurIsTheAverageOfEachWindow) {
    // A slow, direct version to compare with. It takes its input by value, so the caller's vector
    // changes only when the result is assigned back.
    const auto reference = [](std::vector<int> a, int w, int h, int rx, int ry, int passes) {
        auto line = [&](int r, bool across) {
            // Results go into a copy, so every window reads values from before this step and not
            // neighbours already averaged.
            std::vector<int> b = a;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    long long sum = 0;
                    const int at = across ? x : y, n = across ? w : h;
                    // The window is cut to the image, so even a radius of 1000000000 visits at
                    // most n samples.
                    for (int k = std::max(-r, -at); k <= std::min(r, n - 1 - at); ++k)
                        sum += a[size_t(across ? y * w + x + k : (y + k) * w + x)];
                    // The divisor stays 2r+1 even where the window was cut, so edges fade as if
                    // zeros lay beyond them: with r = 1, an edge pixel of 90 beside another 90
                    // gives (180 + 1) / 3 = 60. Adding r, half the odd divisor rounded down,
                    // rounds to the nearest whole number. In the huge-radius case the sum is at
                    // most 6 * 255 = 1530, so every result is 0.
                    b[size_t(y * w + x)] = int((sum + r) / (2LL * r + 1));
                }
            a = b;
        };
        for (int p = 0; p < passes; ++p) {
            // Rounding happens after each direction, so swapping the two or grouping the passes
            // differently could change the exact values compared below. A radius of 0 would
            // average one sample and change nothing, so it is skipped.
            if (rx > 0) line(rx, true);
            if (ry > 0) line(ry, false);
        }
        return a;
    };
    // Together the cases cover wide and tall images, a direction with no blur, several passes, a
    // single pixel and windows wider than the image.
    struct Case { int w, h, rx, ry, passes; };
    // The last: a blur far wider than the image, as a content file may ask for.
    for (Case c : {Case{13, 9, 2, 3, 1}, Case{7, 20, 0, 4, 2}, Case{20, 5, 6, 9, 3}, Case{1, 1, 3, 3, 2}, Case{9, 2, 12, 1, 2},
                   Case{6, 2, 1000000000, 1, 1}}) {
        const int stride = c.w + 3;  // rows padded as cairo pads them
        // The 77 marks the padding bytes. The loops below overwrite only the first w bytes of each
        // row, so a blur that wrote past the width would disturb the marks.
        std::vector<unsigned char> img(size_t(stride * c.h), 77);
        std::vector<int> want(size_t(c.w * c.h));
        // A fixed seed gives the same image on every run, and unsigned arithmetic wraps by
        // definition. About a third of the pixels are forced to 255, so windows also meet the
        // highest sums.
        unsigned seed = 12345;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                seed = seed * 1103515245u + 12345u;
                int v = (seed >> 16) % 3 == 0 ? 255 : int((seed >> 8) % 256);
                img[size_t(y * stride + x)] = static_cast<unsigned char>(v);
                want[size_t(y * c.w + x)] = v;
            }
        want = reference(want, c.w, c.h, c.rx, c.ry, c.passes);
        boxBlurAlpha(img.data(), c.w, c.h, stride, c.rx, c.ry, c.passes);
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " r " + std::to_string(c.rx) + "," +
                           std::to_string(c.ry) + " passes " + std::to_string(c.passes);
        for (int y = 0; y < c.h; ++y) {
            // ASSERT ends the test at the first wrong pixel, so one bad blur does not print a
            // failure for each of its pixels.
            for (int x = 0; x < c.w; ++x) ASSERT_EQ(img[size_t(y * stride + x)], want[size_t(y * c.w + x)]) << what << " at " << x << "," << y;
            for (int x = c.w; x < stride; ++x) ASSERT_EQ(img[size_t(y * stride + x)], 77) << what << ": the padding is left alone";
        }
    }
}

TEST(RenderText, ChineseGlyphDrawsInkInItsBox) {
    TextDef d;
    d.box = Rect::of(0, 0, 300, 100);
    d.size = 60;
    d.color = Color{0, 0, 0, 1};
    d.blank = {"?"};
    struct Case {
        TextDef::Align align;
        const char* text;
        int minInkX, maxInkX;  // where the ink's centre must fall across the box
    } cases[] = {
        {TextDef::Left, "数", 0, 70},
        {TextDef::Center, "数", 120, 180},
        {TextDef::Right, "数", 230, 300},
    };
    for (const auto& c : cases) {
        d.align = c.align;
        auto t = std::make_shared<TextField>(d);
        t->setText(c.text);
        Canvas cv(300, 100);
        renderNode(cv.cr(), *t);
        // Sums the positions of solid ink pixels, so that sx / n and sy / n give the centre of the
        // ink.
        long sx = 0, sy = 0, n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x)
                if (Rgba p = cv.at(x, y); p.r + p.g + p.b < 200) sx += x, sy += y, ++n;
        // This must stop the test before the divisions below, as n is 0 when no glyph was drawn.
        ASSERT_GT(n, 300) << "align " << int(c.align);
        EXPECT_GE(sx / n, c.minInkX);
        EXPECT_LE(sx / n, c.maxInkX);
        EXPECT_NEAR(double(sy) / n, 50, 10) << "vertically centred";
    }
    auto blank = std::make_shared<TextField>(d);
    blank->setText("?");
    Canvas cv(300, 100);
    renderNode(cv.cr(), *blank);
    EXPECT_EQ(cv.darkPixels(0, 0, 300, 100), 0) << "a blank text draws nothing";
}

// A field draws what the content says to draw for a text, and still holds the text itself.
TEST(RenderText, ShownTextIsDrawnInPlaceOfTheText) {
    TextDef d;
    d.box = Rect::of(0, 0, 300, 100);
    d.size = 72;
    d.bold = true;
    d.color = Color{0, 0, 0, 1};
    // The lambda captures d by reference, so each call builds its field from d as it is at that
    // moment. That is why the plain counts are taken before d.shown is set and the later calls
    // pick up the replacement.
    auto inkOf = [&](const std::string& text) {
        auto t = std::make_shared<TextField>(d);
        t->setText(text);
        Canvas cv(300, 100);
        renderNode(cv.cr(), *t);
        return cv.darkPixels(0, 0, 300, 100);
    };
    long hyphen = inkOf("-"), minus = inkOf("−"), plus = inkOf("+");
    ASSERT_GT(minus, hyphen) << "the fixture needs a minus sign that inks more than a hyphen";
    d.shown = {{"-", "−"}};
    auto t = std::make_shared<TextField>(d);
    t->setText("-");
    EXPECT_EQ(t->text(), "-");
    // The amount of ink stands in for the glyph drawn. It can tell the two apart only because the
    // minus was found to ink more than the hyphen above.
    EXPECT_EQ(inkOf("-"), minus);
    EXPECT_EQ(inkOf("+"), plus) << "other texts draw as they are";
}

TEST(RenderText, EmojiDrawInColour) {
    TextDef d;
    d.box = Rect::of(0, 0, 100, 100);
    d.size = 64;
    d.color = Color{0, 0, 0, 1};
    auto t = std::make_shared<TextField>(d);
    t->setText("\xF0\x9F\x8D\x8E");  // red apple
    Canvas cv(100, 100);
    renderNode(cv.cr(), *t);
    // The text colour is black, so red pixels can come only from a colour glyph. An outline glyph
    // filled with the text colour would leave the count at 0, so the test needs a font with colour
    // emoji.
    int reddish = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (Rgba p = cv.at(x, y); p.r > 150 && p.g < 90 && p.b < 90) ++reddish;
    EXPECT_GT(reddish, 200);
}

TEST(RenderTree, AlphaVisibilityAndGroupedTranslucency) {
    // Two overlapping opaque squares in a half-transparent container: the overlap looks like the
    // rest (the container fades as a whole); an invisible sibling draws nothing.
    auto root = std::make_shared<Container>();
    auto box = std::make_shared<Container>();
    box->addChild(std::make_shared<ShapeNode>(rectDef(10, 10, 40, 40, kRed)));
    box->addChild(std::make_shared<ShapeNode>(rectDef(30, 30, 40, 40, kRed)));
    box->setAlpha(0.5);
    auto hidden = std::make_shared<ShapeNode>(rectDef(80, 80, 10, 10, kBlue));
    hidden->setVisible(false);
    auto faint = std::make_shared<ShapeNode>(rectDef(80, 10, 10, 10, kBlue));
    faint->setAlpha(0.25);
    root->addChild(box);
    root->addChild(hidden);
    root->addChild(faint);
    Canvas cv(100, 100);
    renderNode(cv.cr(), *root);
    // The squares share the area from 30 to 50, so (40,40) is covered twice and (20,20) once. Red
    // at half alpha over white gives green 128 at both. Fading each square by itself would give
    // about 64 in the overlap.
    Rgba single = cv.at(20, 20), overlap = cv.at(40, 40);
    EXPECT_NEAR(single.g, 128, 3);
    EXPECT_NEAR(overlap.g, single.g, 2);
    EXPECT_TRUE(cv.isWhite(85, 85));
    // A quarter of blue over white keeps three quarters of the red channel: 255 * 0.75 is about
    // 191.
    EXPECT_NEAR(cv.at(85, 15).r, 191, 3);
}

TEST(RenderTree, DegenerateScaleDrawsNothingAndLeavesTheContextUsable) {
    auto root = std::make_shared<Container>();
    auto flat = std::make_shared<ShapeNode>(rectDef(0, 0, 50, 50, kBlue));
    // A zero scale makes a matrix that cannot be inverted. Cairo answers such a matrix by putting
    // the context into an error state that lasts, after which it draws nothing more. The red
    // square comes after this node so that it would go missing if that happened.
    flat->setScaleX(0);
    root->addChild(flat);
    root->addChild(std::make_shared<ShapeNode>(rectDef(60, 60, 20, 20, kRed)));
    Canvas cv(100, 100);
    renderNode(cv.cr(), *root);
    EXPECT_EQ(cairo_status(cv.cr()), CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(cv.isRed(70, 70));
    EXPECT_TRUE(cv.isWhite(10, 10));
}

TEST(Letterbox, UniformScaleCentredWithBars) {
    struct Case {
        double outW, outH, scale, offX, offY;
        Point window;
        Point stage;
        bool inside;
    } cases[] = {
        {1920, 1080, 1, 0, 0, {100, 200}, {100, 200}, true},
        {960, 540, 0.5, 0, 0, {480, 270}, {960, 540}, true},
        {2000, 1080, 1, 40, 0, {40, 0}, {0, 0}, true},
        {2000, 1080, 1, 40, 0, {20, 500}, {-20, 500}, false},          // left bar
        {1920, 1200, 1, 0, 60, {960, 30}, {960, -30}, false},          // top bar
        {1920, 1200, 1, 0, 60, {1920, 1140}, {1920, 1080}, true},      // bottom-right corner
        {1000, 1000, 1000.0 / 1920, 0, 218.75, {500, 500}, {960, 540}, true},
        {1000, 1000, 1000.0 / 1920, 0, 218.75, {500, 990}, {960, 1480.8}, false},
    };
    // The smaller of the two ratios sets the scale, and the space left over is split evenly. For
    // 1000x1000 the ratios are about 0.521 and 0.926, so the stage is 1080 * 0.521 = 562.5 px high
    // and starts at (1000 - 562.5) / 2 = 218.75. The point at y = 990 then maps to (990 - 218.75)
    // / 0.5208 = 1480.8, below the stage.
    for (const auto& c : cases) {
        Letterbox lb = letterbox(1920, 1080, c.outW, c.outH);
        EXPECT_DOUBLE_EQ(lb.scale, c.scale);
        EXPECT_NEAR(lb.offX, c.offX, 1e-9);
        EXPECT_NEAR(lb.offY, c.offY, 1e-9);
        Point s = lb.toStage(c.window);
        EXPECT_NEAR(s.x, c.stage.x, 0.01);
        EXPECT_NEAR(s.y, c.stage.y, 0.01);
        // Mapping back must also work for points in the bars, so toStage may not clamp: 20 in the
        // left bar becomes -20 and returns to 20.
        Point back = lb.toWindow(s);
        EXPECT_NEAR(back.x, c.window.x, 1e-9);
        EXPECT_NEAR(back.y, c.window.y, 1e-9);
        EXPECT_EQ(lb.inside(c.window), c.inside) << c.outW << "x" << c.outH;
    }
    Letterbox none = letterbox(1920, 1080, 0, 0);  // a minimised window: no division by zero
    EXPECT_TRUE(std::isfinite(none.toStage({10, 10}).x));
}

TEST(RenderStage, DrawsTheStageLetterboxedOnBlack) {
    Stage stage(FIXTURES_DIR);
    stage.setStageSize(200, 100, 24);
    stage.root().addChild(std::make_shared<ShapeNode>(rectDef(0, 0, 20, 20, kRed)));
    Canvas cv(400, 400);  // scale 2, stage 400x200 with 100 px bars above and below
    renderStage(cv.cr(), stage, 400, 400);
    // The canvas was white, so black here shows that the bars are painted and not merely left
    // alone.
    Rgba bar = cv.at(200, 50);
    EXPECT_EQ(bar.r + bar.g + bar.b, 0);
    EXPECT_EQ(cv.at(200, 350).r, 0);
    EXPECT_TRUE(cv.isWhite(200, 200));
    EXPECT_TRUE(cv.isRed(30, 130));    // stage (15,15)
    EXPECT_TRUE(cv.isWhite(50, 150));  // stage (25,25)
}

TEST(RenderStage, CachedShapesRedrawRightAtEverySizeAndPlace) {
    // Boards and gradients are drawn from an image made once per scale: a change of output size or of
    // the shape's place must still show the shape where it is, at its size.
    Stage stage(FIXTURES_DIR);
    stage.setStageSize(1920, 1080, 24);
    auto def = rectDef(0, 0, 1000, 800, kRed);
    // A gradient whose two stops are both red takes the gradient path while every pixel can still
    // be checked with isRed.
    def->items[0].fill.kind = Paint::Linear;
    def->items[0].fill.x1 = 1000;
    def->items[0].fill.stops = {{0, kRed}, {1, kRed}};
    auto board = std::make_shared<ShapeNode>(def);
    stage.root().addChild(board);
    struct Case { int outW, outH; double x; int inX, inY, outX, outY; };
    for (Case c : {Case{1920, 1080, 100, 1050, 500, 1150, 500}, Case{960, 540, 100, 525, 250, 560, 250},
                   Case{1920, 1080, 400, 1350, 500, 350, 500}, Case{1920, 1080, 400, 1350, 500, 1450, 500}}) {
        // The same stage and board serve all cases, so each one starts with whatever the case
        // before it left behind. At x = 100 the board spans 100 to 1100, at half size 50 to 550,
        // and at x = 400 it spans 400 to 1400. The point at 350 lies inside the earlier place, so
        // an image left there would show.
        board->setPos(c.x, 100);
        Canvas cv(c.outW, c.outH);
        // Several frames are drawn because a shape gets its image only once it holds still. One
        // frame alone might never draw from the image.
        for (int frame = 0; frame < 3; ++frame) renderStage(cv.cr(), stage, c.outW, c.outH);
        EXPECT_TRUE(cv.isRed(c.inX, c.inY)) << c.outW << " x " << c.x;
        EXPECT_FALSE(cv.isRed(c.outX, c.outY)) << c.outW << " x " << c.x;
    }
}

TEST(RenderStage, ABackgroundReachingBeyondTheStageIsPaintedFromItsPartOnTheStage) {
    // A page background larger than the stage (here larger than a full-HD image may be) is painted
    // from an image of what the stage shows of it, and looks as it does drawn directly.
    Stage stage(FIXTURES_DIR);
    stage.setStageSize(1920, 1080, 24);
    auto def = rectDef(-430, -180, 2780, 1440, kRed);
    def->items[0].fill.kind = Paint::Linear;
    def->items[0].fill.x0 = -430;
    def->items[0].fill.x1 = 2350;
    // Unlike a plain fill, this gradient reveals an image put in the wrong place: red falls by 255
    // over 2780 units, about one level in every 11.
    def->items[0].fill.stops = {{0, kRed}, {1, Color{0, 0, 1, 1}}};
    stage.root().addChild(std::make_shared<ShapeNode>(def));
    struct Case { int outW, outH; };
    for (Case c : {Case{1920, 1080}, Case{1920, 1200}, Case{1280, 720}}) {
        Canvas cached(c.outW, c.outH), direct(c.outW, c.outH);
        for (int frame = 0; frame < 3; ++frame) renderStage(cached.cr(), stage, c.outW, c.outH);
        EXPECT_GT(shapeImageBytes(), 0u) << c.outW << "x" << c.outH;
        // Allows four bytes for each output pixel plus a margin of 3 px each way. At 1920x1080
        // that is about 8.3 million bytes, while an image of the whole shape would need about 16
        // million. The limit for 1280x720, about 3.7 million, also leaves no room for the image of
        // a larger size before it.
        EXPECT_LE(shapeImageBytes(), std::size_t(c.outW + 3) * std::size_t(c.outH + 3) * 4) << c.outW << "x" << c.outH;
        setShapeImages(false);
        renderStage(direct.cr(), stage, c.outW, c.outH);
        // Must be switched on again before the next case, which expects image bytes above 0.
        setShapeImages(true);
        int worst = 0;
        for (int y = 0; y < c.outH; y += 7)
            for (int x = 0; x < c.outW; x += 7) {
                Rgba a = cached.at(x, y), b = direct.at(x, y);
                // Keeps the largest difference found in any one channel. Sampling every seventh
                // pixel both ways keeps the work small, and one level is allowed for rounding on
                // the way through the image.
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        EXPECT_LE(worst, 1) << c.outW << "x" << c.outH;
    }
}

TEST(RenderStage, ANewScreenLetsGoOfWhatOnlyTheScreensBeforeDrew) {
    // After a new screen's first frame, shape images that frame did not use are gone, and text
    // (whose glyph images cairo was made to let go of) still draws as before.
    Stage stage(FIXTURES_DIR "/showcase");
    stage.setTraceSink([](const std::string&) {});
    stage.setStageSize(1920, 1080, 24);
    auto def = rectDef(0, 0, 400, 300, kRed);
    auto board = std::make_shared<ShapeNode>(def);
    // The board spans 1200 to 1600 across and 600 to 900 down, clear of the area from 100 to 300
    // where the apple's red is counted.
    board->setPos(1200, 600);
    TextDef d;
    d.box = Rect::of(0, 0, 200, 200);
    d.size = 150;
    auto apple = std::make_shared<TextField>(d);
    apple->setText("\xF0\x9F\x8D\x8E");
    apple->setPos(100, 100);
    stage.root().addChild(board);
    stage.root().addChild(apple);
    auto reddish = [](Canvas& cv) {
        int n = 0;
        for (int y = 100; y < 300; ++y)
            for (int x = 100; x < 300; ++x)
                if (Rgba p = cv.at(x, y); p.r > 150 && p.g < 90 && p.b < 90) ++n;
        return n;
    };
    Canvas before(1920, 1080);
    for (int frame = 0; frame < 3; ++frame) renderStage(before.cr(), stage, 1920, 1080);
    ASSERT_GT(shapeImageBytes(), 0u) << "the board is drawn from an image once it holds still";
    const int applePixels = reddish(before);
    ASSERT_GT(applePixels, 2000);

    // The board has to leave the tree before the next frame, or that frame would use its image
    // again. The test still holds the node itself, so the image must go because no frame drew it
    // and not because the shape was destroyed.
    stage.root().removeChild(board);
    ASSERT_NE(stage.startScreen("showcase"), nullptr);
    stage.root().addChild(apple);  // on top of the new screen
    Canvas after(1920, 1080);
    // Exactly one frame, since the old image must be gone after the first frame of the new screen
    // and not some frames later.
    renderStage(after.cr(), stage, 1920, 1080);
    EXPECT_EQ(shapeImageBytes(), 0u) << "the board's image went with the screen that drew it";
    // The count was found to be above 2000, so the allowance of one percent is at least 20 pixels.
    EXPECT_NEAR(reddish(after), applePixels, applePixels / 100) << "the new screen shows a little under the apple's edge";
}

}  // namespace
}  // namespace rt
