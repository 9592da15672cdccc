#pragma once
// Helpers for the pen page tests: open a pen page on the generated content, work its tools the way a
// child does (pick up, draw, tap, colour), and read what the screen shows by rendered pixels.
#include <gtest/gtest.h>
#include <cairo.h>

#include <filesystem>
#include <string>

#include "runtime/render/renderer.h"
#include "tests/pages/page_support.h"

namespace pens_tests {

using namespace page_tests;

inline const std::string contentRoot = CONTENT_DIR;

inline std::string pathOf(int lesson, const std::string& page) {
    return "menu/lession" + std::to_string(lesson) + "/" + page;
}
inline bool generated(int lesson, const std::string& page) {
    return std::filesystem::exists(contentRoot + "/" + pathOf(lesson, page) + ".json");
}

// The whole stage rendered 1:1; pixel() reads one stage point.
class Pixels {
public:
    explicit Pixels(rt::Stage& stage)
        : surf_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080)), cr_(cairo_create(surf_)) {
        rt::renderStage(cr_, stage, 1920, 1080);
        cairo_surface_flush(surf_);
    }
    ~Pixels() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surf_);
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    struct Rgb {
        int r, g, b;
    };
    Rgb at(double x, double y) const {
        const unsigned char* data = cairo_image_surface_get_data(surf_);
        int stride = cairo_image_surface_get_stride(surf_);
        uint32_t v = *reinterpret_cast<const uint32_t*>(data + int(y) * stride + int(x) * 4);
        return {int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
    }
    // Is the pixel close to 0xRRGGBB (each channel within 40)?
    bool is(double x, double y, uint32_t rgb) const {
        Rgb p = at(x, y);
        auto near = [](int a, int b) { return a - b < 40 && b - a < 40; };
        return near(p.r, int((rgb >> 16) & 0xff)) && near(p.g, int((rgb >> 8) & 0xff)) && near(p.b, int(rgb & 0xff));
    }

private:
    cairo_surface_t* surf_;
    cairo_t* cr_;
};

// A press at `from`, moves in `steps` straight steps with a frame tick each, a release at `to`.
inline void stroke(driver::Driver& d, rt::Point from, rt::Point to, int steps = 6) {
    d.pressAt(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        d.move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        d.tickOnce();
    }
    d.releaseAt(to.x, to.y);
    d.tickOnce();
}

// Clicks a control and lets a frame pass, so that a picked-up tool reaches the pointer.
inline void clickTick(driver::Driver& d, const std::string& path) {
    ASSERT_TRUE(d.click(path)) << path;
    d.tickOnce();
}

// Clicks a tray where no tool rests on it: the middle of its lower edge.
inline void clickTray(driver::Driver& d, const std::string& tray = "kuang") {
    auto n = d.node(tray);
    ASSERT_TRUE(n) << tray;
    rt::Rect b = n->bounds();
    d.clickAt(b.x + b.w / 2, b.bottom() - 12);
    d.tickOnce();
}

}  // namespace pens_tests
