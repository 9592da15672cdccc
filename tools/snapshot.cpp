// snapshot: renders one screen after a few frames to a PNG, without a window or sound device.
//   snapshot --content DIR --screen PATH --out FILE.png [--size WxH] [--frames N]
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/behaviours.h"
#include "runtime/render/renderer.h"
#include "runtime/stage.h"

namespace {

void usage() {
    std::cerr << "usage: snapshot --content DIR --screen PATH --out FILE.png [--size WxH] [--frames N]\n";
}

// Leaves w and h untouched unless the whole text is accepted.
bool parseSize(const std::string& s, int& w, int& h) {
    int a = 0, b = 0;
    char x = 0, extra = 0;
    // The fourth conversion catches trailing text: "1280x720" fills three fields and passes,
    // "1280x720p" fills four and is refused.
    if (std::sscanf(s.c_str(), "%d%c%d%c", &a, &x, &b, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (a <= 0 || b <= 0 || a > 16384 || b > 16384) return false;
    w = a;
    h = b;
    return true;
}

bool parseCount(const std::string& s, int& n) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // Overflow needs no test of its own, since strtol then returns the largest or smallest long,
    // which the range refuses.
    if (s.empty() || *end != '\0' || v < 0 || v > 100000) return false;
    n = int(v);
    return true;
}

}  // namespace

// Exits with 2 for a bad command line, 1 when loading, sizing or writing fails, and 0 otherwise.
int main(int argc, char** argv) {
    std::string content, screen, out;
    int w = 0, h = 0, frames = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Consumes the next argument by advancing the loop's own index, so the value is not read
        // as an option, even if it starts with dashes.
        auto value = [&](std::string& dst) {
            if (i + 1 >= argc) {
                std::cerr << "snapshot: " << a << " needs a value\n";
                return false;
            }
            dst = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--content") {
            if (!value(content)) return 2;
        } else if (a == "--screen") {
            if (!value(screen)) return 2;
        } else if (a == "--out") {
            if (!value(out)) return 2;
        } else if (a == "--size") {
            if (!value(v)) return 2;
            if (!parseSize(v, w, h)) {
                std::cerr << "snapshot: bad --size '" << v << "' (expected WxH, e.g. 1280x720)\n";
                return 2;
            }
        } else if (a == "--frames") {
            if (!value(v)) return 2;
            if (!parseCount(v, frames)) {
                std::cerr << "snapshot: bad --frames '" << v << "' (expected a count from 0)\n";
                return 2;
            }
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            std::cerr << "snapshot: unknown argument '" << a << "'\n";
            usage();
            return 2;
        }
    }
    if (content.empty() || screen.empty() || out.empty()) {
        usage();
        return 2;
    }

    // Registered before any screen starts, so that the screen can find its behaviour.
    app::registerAllBehaviours();
    rt::Stage stage(content);
    stage.setAudio(std::make_unique<rt::HeadlessAudio>());
    stage.setTraceSink([](const std::string& line) { std::cerr << "trace: " << line << "\n"; });
    if (!stage.startScreen(screen)) {
        std::cerr << "snapshot: cannot load screen '" << screen << "' from '" << content << "'\n";
        return 1;
    }
    // A stage without a positive frame rate is stepped at 24 a second, about 41.7 ms each.
    const double step = 1000.0 / (stage.fps() > 0 ? stage.fps() : 24);
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the tick, so each frame runs at its new time. With --frames 0 the
        // screen is drawn just as it started.
        stage.setNow(stage.now() + step);
        stage.tick();
    }

    // Zero can only mean that --size was not given, because parseSize refuses it. Adding 0.5
    // rounds to the nearest pixel: 549.6 becomes 550.
    if (w == 0) {
        w = int(stage.width() + 0.5);
        h = int(stage.height() + 0.5);
    }
    if (w <= 0 || h <= 0) {
        std::cerr << "snapshot: the stage has no size; pass --size\n";
        return 1;
    }
    // RGB24 carries no alpha, so the picture is opaque.
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surf);
    rt::renderStage(cr, stage, w, h);
    // The status lives in the context and has to be read before the context is destroyed. A
    // drawing error is only reported; the exit code depends on the write.
    cairo_status_t drawStatus = cairo_status(cr);
    cairo_destroy(cr);
    if (drawStatus != CAIRO_STATUS_SUCCESS)
        std::cerr << "snapshot: drawing reported: " << cairo_status_to_string(drawStatus) << "\n";
    cairo_status_t st = cairo_surface_write_to_png(surf, out.c_str());
    cairo_surface_destroy(surf);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::cerr << "snapshot: cannot write '" << out << "': " << cairo_status_to_string(st) << "\n";
        return 1;
    }
    return 0;
}
