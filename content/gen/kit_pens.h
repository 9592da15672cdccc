#pragma once
// Kit pieces of the pen pages: pencils, crayons and stamps whose tip lies on their origin, the tray
// they rest in, pictures to colour with one frame per colour, marks to tap, and the drawing area.
#include <string>
#include <vector>

#include "content/gen/generator.h"
#include "content/gen/json_screen.h"

namespace gen::kit::pens {

// The four colour pens' colours, for frames 2 to 5 of a pen and of a picture.
const std::vector<std::string>& penColours();
// "#rrggbb" of a 0xRRGGBB value.
std::string hexOf(unsigned rgb);

// A pencil pointing down-left with its tip on the origin, in one colour (one frame).
std::string pencil(Screen& s, const std::string& name, const std::string& colour);
// A pencil whose frame f (2 to 5) shows penColours()[f - 2]; frame 1 is grey.
std::string colourPen(Screen& s);
// A pencil with a child clip `color_mc` (the colour strip: frame 1 red).
std::string markerPen(Screen& s);
// A crayon with one frame per colour, tip on the origin.
std::string crayon(Screen& s, const std::string& name, const std::vector<std::string>& colours);
// A stamp standing on its origin (where it prints), in `colour`: a knob and a stem on a block that
// shows `picture` (a symbol: what the stamp prints) beside `faceLabel` in 40 px.
std::string stamp(Screen& s, const std::string& name, const std::string& colour, const std::string& faceLabel,
                  const std::string& picture);
// What the stamps print, centred on the origin: a red flower, a blue star; and the eraser's picture.
std::string flowerPrint(Screen& s);
std::string starPrint(Screen& s);
std::string eraserPicture(Screen& s);
// The tray a tool rests in and goes back to: a clip w x h centred on its origin, labelled.
std::string tray(Screen& s, const std::string& name, double w, double h, const std::string& label);

enum class Outline { Balloon, Plate, Card, Apple, Star, Square };  // Card: 1.6 x 0.9 of size; Square: size x size
// A picture to colour: frame 1 white with a dark outline, frame f (2..) filled with fills[f - 2];
// `parts` (symbol, x, y) drawn on top on every frame. Rests on frame 1.
std::string colourItem(Screen& s, const std::string& name, Outline outline, double size,
                       const std::vector<std::string>& fills,
                       const std::vector<std::pair<std::string, std::pair<double, double>>>& parts);
// The outline's size: the box w x h the picture covers.
std::pair<double, double> outlineSize(Outline outline, double size);

// A mark for a card w x h: a soft highlight with a red ring and a tick; taps show it.
std::string cardMark(Screen& s, double w, double h);
// A card w x h with a sum on it (decoration under a mark or a picture).
std::string sumCard(Screen& s, const std::string& sum, double w, double h, double textSize = 48);

// The drawing area: a placed button (the mask of a canvas) w x h centred on its origin, drawn as
// white paper beneath it. `asClip`: a clip instead of a button.
std::string drawArea(Screen& s, const std::string& name, double w, double h, bool asClip = false);
std::string paper(Screen& s, double w, double h);

// A clock face of radius r without hands, the hours printed round it.
std::string clockFace(Screen& s, double r);

// Which numbers a clock to read prints, in 32 px: all twelve (a face of radius 100 or more has room
// for them) or 12, 3, 6 and 9 (from radius 64 on).
enum class Numerals { Twelve, Quarters };
// A clock of radius r in a yellow rim 6 px wide, showing h:mm with its numbers printed inside; its
// hands end short of them, so that a half hour reads apart from the whole hour.
std::string readingClock(Screen& s, int h, int m, double r, Numerals numerals);

}  // namespace gen::kit::pens
