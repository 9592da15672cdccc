/*
 * Draws straight lines through the origins of placed items, taking an origin from the item's own
 * space through global space into the layer's. beginAt has to set style and position before
 * lineToItem draws.
 */
#include "pages/tools/taps/path_layer.h"

#include "pages/tools/pens/pen_canvas.h"

namespace tools::taps {

std::shared_ptr<rt::Surface> addPathLayer(rt::Behaviour& page, const std::string& name) {
    auto sp = std::make_shared<rt::Surface>();
    sp->setName(name);
    sp->setTakesPointer(false);
    // Without a node for the page the surface is still returned, attached to nothing.
    if (page.self()) page.self()->addChild(sp);
    return sp;
}

rt::Point originOn(const rt::Surface& layer, const rt::NodePtr& item) {
    if (!item) return {0, 0};
    return layer.globalToLocal(item->localToGlobal({0, 0}));
}

void beginAt(rt::Surface& layer, const rt::NodePtr& item, double width, std::uint32_t rgb) {
    layer.lineStyle(width, colourOf(rgb));
    rt::Point p = originOn(layer, item);
    layer.moveTo(p.x, p.y);
}

void lineToItem(rt::Surface& layer, const rt::NodePtr& item) {
    rt::Point p = originOn(layer, item);
    layer.lineTo(p.x, p.y);
}

}  // namespace tools::taps
