#pragma once
// The parsed, immutable form of a content file: a screen's stage settings, its main timeline and its
// library of symbols. Built by the content parser, shared by every instance made from it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

struct PathOp {
    enum Kind { Move, Line, Curve, Close } kind = Move;
    double v[6] = {0, 0, 0, 0, 0, 0};
};

struct GradientStop {
    double offset = 0;
    Color color;
};

struct Paint {
    enum Kind { None, Solid, Linear, Radial } kind = None;
    Color color;
    // Linear: (x0,y0)-(x1,y1). Radial: centre (x0,y0), radius r1, inner radius r0.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, r0 = 0, r1 = 0;
    std::vector<GradientStop> stops;
};

// One filled and/or stroked path of a vector shape.
struct ShapeItem {
    std::vector<PathOp> path;
    Paint fill;
    Color strokeColor;
    double strokeWidth = 0;  // 0: no stroke
    std::vector<double> dash;
};

struct ShapeDef {
    std::vector<ShapeItem> items;
};

struct TextDef {
    std::string text;
    Rect box;  // the field's box in its own coordinates
    std::string font = "Noto Sans CJK SC";
    double size = 40;
    bool bold = false;
    Color color{0.1, 0.15, 0.35, 1};
    enum Align { Left, Center, Right } align = Center;
    std::vector<std::string> blank;  // texts that the field draws as nothing
    // Texts that the field draws as another text (a "-" drawn as a true minus sign); the page
    // still reads and writes the text itself.
    std::map<std::string, std::string> shown;
};

struct SoundData {
    int rate = 22050;
    int channels = 1;
    int bitsPerSample = 16;
    std::vector<unsigned char> pcm;  // raw little-endian samples as in the file
    std::vector<unsigned char> fileBytes;  // a whole WAV file, if one is at hand (decodeWav keeps none)
    double durationMs = 0;
};

struct SoundDef {
    std::string file;  // content-root relative, resolved and checked at parse time
    std::shared_ptr<const SoundData> data;
};

struct FrameProps {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

struct Keyframe {
    int frame = 1;
    FrameProps props;
    bool tween = false;  // interpolate towards the next keyframe
};

// One instance placed on a timeline over a span of frames (one layer).
struct Placement {
    std::string name;    // instance name; may be empty
    std::string symbol;  // library symbol
    int from = 1, to = 1;
    std::vector<Keyframe> keys;  // sorted, first at `from`
    bool visible = true;
    bool mouse = true;  // pointer input
    int frame = 0;      // > 0: a clip instance starts stopped on this frame
};

struct TimelineDef {
    int frames = 1;
    std::map<std::string, int> labels;
    std::map<int, std::vector<std::string>> actions;  // frame -> content actions ("stop", "play")
    std::vector<Placement> layers;                     // bottom to top
};

struct ButtonDef {
    // state symbols; an empty name falls back to `up`
    std::string up, over, down, hit;
};

struct GlowDef {
    Color color{1, 0, 0, 1};
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
    int quality = 1;
};

struct SymbolDef {
    enum Kind { Clip, Shape, Button, Text, Sound, Surface } kind = Clip;
    std::string name;
    std::string behaviour;
    TimelineDef timeline;  // Clip
    ShapeDef shape;        // Shape
    ButtonDef button;      // Button
    TextDef text;          // Text
    SoundDef sound;        // Sound
    std::optional<GlowDef> glow;  // a glow the symbol's instances start with
    std::string mask;             // name of a child that masks the other children
    // What a shape is to the page's layout: a panel (a board, tray or card that holds items),
    // scenery (background, meadow, clouds: behind everything) or an edge mark (the dot where a link
    // line joins a card, astride the card's edge). Only layout checks read it.
    enum class Role { None, Panel, Scenery, Edge } role = Role::None;
};

struct ScreenDef {
    std::string path;  // content path, e.g. "menu/lession12/caidan"
    std::string file;  // file on disk
    double width = 1920, height = 1080, fps = 24;
    Color background{1, 1, 1, 1};
    std::string behaviour;
    TimelineDef main;
    std::map<std::string, SymbolDef> library;
    const SymbolDef* symbol(const std::string& n) const {
        auto it = library.find(n);
        return it == library.end() ? nullptr : &it->second;
    }
};

}  // namespace rt
