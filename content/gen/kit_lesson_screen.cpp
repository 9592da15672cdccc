/*
 * Builds one lesson page from start to finish: the constructor lays the background first, the
 * caller then places layers on the main timeline, and finish puts the frame over them and writes
 * the screen.
 */
#include "content/gen/kit_lesson_screen.h"

#include "content/gen/kit.h"
#include "content/gen/kit_lesson_page.h"

namespace gen::kit {

// m binds to s.main(), so the class must keep s declared before m.
LessonScreen::LessonScreen(Generator& gen, int lesson, const std::string& page, const std::string& behaviour,
                           std::string accent)
    : g(gen), lesson_(lesson), page_(page), accent_(std::move(accent)),
      s("menu/lession" + std::to_string(lesson) + "/" + page), m(s.main()) {
    s.behaviour(behaviour);
    pageBackground(s);
}

void LessonScreen::instruction(const std::string& text) {
    deco(kit::instruction(s, "ins", text, 1760), 960, 214);
}

void LessonScreen::finish(const std::vector<int>& wired, const std::vector<int>& unwired, const std::string& instruction) {
    LessonPage lp{.lesson = lesson_, .page = page_, .accent = accent_, .named = {}, .instruction = instruction};
    // Both lists merge into one set, so a page listed twice is named once.
    lp.named.insert(wired.begin(), wired.end());
    lp.named.insert(unwired.begin(), unwired.end());
    lessonFrame(s, g, lp);
    g.write(s);
}

}  // namespace gen::kit
