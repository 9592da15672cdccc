#pragma once
// The scene pages and first classroom pages under construction: the page's screen, its table row
// and the pieces the art of every such page places. The family (presentation_pages.cpp) makes the
// frame and checks the result; the art of each lesson's page is drawn by classroomArt / sceneArt.
#include <string>
#include <utility>
#include <vector>

#include "content/gen/generator.h"
#include "content/gen/kit.h"
#include "content/gen/kit_scenes.h"
#include "pages/presentation/tables/classroom_table.h"

namespace presentation_art {

using gen::Key;
using gen::Layer;
using gen::Shape;
using gen::Timeline;
namespace k = gen::kit;
namespace sc = gen::kit::scenes;
namespace c = gen::kit::colour;
using Parts = std::vector<std::pair<std::string, std::pair<double, double>>>;
inline std::string n(int v) { return std::to_string(v); }

struct Page {
    Page(gen::Generator& gen, const presentation::PresentationRow& r)
        : g(gen), row(r), s("menu/lession" + std::to_string(r.lesson) + "/" + r.page), m(s.main()),
          accent(gen::kit::colour::accents[size_t((r.lesson - 1) % 6)]) {}

    gen::Generator& g;
    const presentation::PresentationRow& row;
    gen::Screen s;
    gen::Timeline& m;
    std::string accent;

    // A named control or clip of the page.
    Layer& put(const std::string& symbol, const std::string& name, double x, double y, double scale = 1) {
        return m.add(symbol).name(name).at(x, y, scale);
    }
    // Decoration: takes no pointer input.
    Layer& deco(const std::string& symbol, double x, double y, double scale = 1) { return m.add(symbol).noMouse().at(x, y, scale); }
    // A label button of the page, in the page's accent unless given a colour.
    Layer& button(const std::string& name, const std::string& label, double x, double y, double w = 260, double h = 104,
                  const std::string& picture = "", const std::string& fill = "") {
        return put(gen::kit::scenes::pillButton(s, label, fill.empty() ? accent : fill, w, h, picture), name, x, y);
    }
    void board(double x, double y, double w, double h, int tone) {
        deco(gen::kit::scenes::board(s, w, h, gen::kit::colour::pastels[size_t(tone) % gen::kit::colour::pastels.size()]), x, y);
    }
    void caption(const std::string& str, double x, double y, double size = 40) { deco(gen::kit::scenes::caption(s, str, size), x, y); }
    void sentence(const std::string& str, double x, double y, double size = 80) { deco(gen::kit::scenes::sentence(s, str, size), x, y); }
    void pic(const std::string& e, double x, double y, double size = 96, double scale = 1) { deco(gen::kit::emoji(s, e, size), x, y, scale); }
    void group(const std::string& e, int n, double x, double y, double size = 80, int perRow = 5) {
        deco(gen::kit::pictureGroup(s, e, n, size, perRow), x, y);
    }
    // The sound `sond<j>` speaking `text`.
    void sound(int j, const std::string& text) { gen::kit::narration(s, g, "sond" + std::to_string(j), text); }
};

// Two rows, each a button on the left and the clip it drives on a board.
struct Row {
    std::string button, label, picture, clip, clipName;
    double clipX = 1080, clipY = 0;
};
void twoRows(Page& p, const Row& top, const Row& bottom);

// The art of the first classroom page and of the scene page of the row's lesson.
void classroomArt(Page& p);
void sceneArt(Page& p);

// The draggable shapes btn0..btn<n-1>: squares, rectangles, triangles and circles in bright
// colours, each centred on its origin, in rows along the lower part of the page.
void shapeRows(Page& p, int n, double top);

}  // namespace presentation_art
