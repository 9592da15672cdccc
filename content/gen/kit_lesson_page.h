#pragma once
// The frame of a lesson's exercise or practice page: the shared page frame, the page title with the
// lesson and section, the page buttons the page names (the current page marked; the others it
// names are placed as buttons, wired or not), and the spoken title and narration.
#include <set>
#include <string>

#include "content/gen/generator.h"
#include "content/gen/json_screen.h"

namespace gen::kit {

struct LessonPage {
    int lesson = 1;
    std::string page;              // "tiandi3", "lian1", "ketang1"
    std::string accent;
    std::set<int> named;           // page buttons g<N> placed as buttons
    std::string instruction;       // spoken by the narration
};

bool isPracticePage(const std::string& page);
std::string chineseNumber(int n);  // 0..99 in Chinese numerals
// Adds the frame on top of what the screen holds so far.
void lessonFrame(Screen& s, Generator& g, const LessonPage& p);

}  // namespace gen::kit
