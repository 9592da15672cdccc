#pragma once
// The frame of a lesson's exercise, practice or classroom page: the shared page frame with the page
// title naming the lesson and section, the controls the page's row wires (the row's wiringOf; a
// control placed without a handler in its inactive look), the current page marked, and the spoken
// title and narration.
#include <string>

#include "content/gen/generator.h"
#include "content/gen/json_screen.h"
#include "shell/frame_wiring.h"

namespace gen::kit {

struct LessonPage {
    int lesson = 1;
    std::string page;              // "tiandi3", "lian1", "ketang1"
    std::string accent;
    shell::FrameWiring wiring;     // what the page's behaviour wires
    std::string instruction;       // spoken by the narration
};

bool isPracticePage(const std::string& page);
std::string chineseNumber(int n);  // 0..99 in Chinese numerals
// Adds the frame on top of what the screen holds so far.
void lessonFrame(Screen& s, Generator& g, const LessonPage& p);

}  // namespace gen::kit
