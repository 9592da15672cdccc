#pragma once
// The colouring add-on of a line-matching page: swatches se1.. (frame 1 not chosen, frame 2
// chosen) and objects wu1.. (frame 1 uncoloured, frame k + 1 in the colour of swatch k). A click on
// a swatch chooses it; a click on an object then colours it; the judge compares each object's
// frame with its entry of the colour key seBox.
#include <string>
#include <vector>

#include "runtime/screen.h"

namespace linematch {

class Colouring {
public:
    Colouring(rt::Behaviour& page, std::vector<int> key) : page_(page), key_(std::move(key)) {}
    void setup();  // sets the fields and the colour key, wires the swatches and the objects

    void seFun(const std::string& swatch);
    void wuFun(const std::string& object);
    void dropChoice();  // an item click: no swatch chosen, every swatch on frame 1
    bool judge();       // the colour part of the verdict, into seFlag

    int seNum = 0, wuNum = 0, seID = 0, wuID = 0;
    bool isSe = false;
    bool seFlag = false;
    std::vector<int> seBox;

private:
    void swatchesOff();
    rt::Behaviour& page_;
    std::vector<int> key_;
};

}  // namespace linematch
