/*
 * Draws the driver's current stage into an image and writes it as a PNG, at the stage's own size
 * unless a "WxH" text is given; failures are reported on the given stream.
 */
#include <cairo.h>

#include <ostream>

#include "runtime/render/renderer.h"
#include "tools/driver/driver.h"

namespace driver {

bool Driver::shot(const std::string& file, const std::string& size, std::ostream& out) {
    int w = int(stage_->width()), h = int(stage_->height());
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2) {
        out << "shot: bad size " << size << '\n';
        return false;
    }
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        out << "shot: bad size " << size << '\n';
        return false;
    }
    // Cairo returns an error surface rather than null, so a failed creation surfaces as a failed
    // write below.
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surf);
    rt::renderStage(cr, *stage_, w, h);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(surf, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surf);
    if (!ok) out << "shot: cannot write " << file << '\n';
    return ok;
}

}  // namespace driver
