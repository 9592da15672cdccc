#pragma once
// A lesson page under construction, for the families that draw a page from its table row: the
// page's background and behaviour, the layers the family places (decoration that lets the pointer
// through, controls under instance names), the instruction line, and at the end the lesson frame on
// top and the file written.
#include <string>

#include "content/gen/generator.h"
#include "content/gen/json_screen.h"
#include "shell/frame_wiring.h"

namespace gen::kit {

class LessonScreen {
public:
    LessonScreen(Generator& gen, int lesson, const std::string& page, const std::string& behaviour, std::string accent);

    Generator& g;
    Layer& deco(const std::string& sym, double x, double y) { return m.add(sym).noMouse().at(x, y); }
    Layer& put(const std::string& sym, const std::string& name, double x, double y, double scale = 1) {
        return m.add(sym).name(name).at(x, y, scale);
    }
    // The instruction, 40 px, centred on one line under the title.
    void instruction(const std::string& text);
    // The lesson frame as the page's row wires it (wiringOf); writes the screen.
    void finish(const shell::FrameWiring& wiring, const std::string& instruction);
    Screen& screen() { return s; }
    // "lesson N page", for what the generator reports.
    std::string where() const { return "lesson " + std::to_string(lesson_) + " " + page_; }

protected:
    int lesson_;
    std::string page_;
    std::string accent_;
    Screen s;
    Timeline& m;
};

}  // namespace gen::kit
