/*
 * Builds a lesson page in two steps: the constructor names the screen, sets its behaviour and lays
 * the background, and finish() adds the lesson frame and writes the file. Layers placed between
 * the two calls lie above the background and below the controls.
 */
#include "content/gen/kit_lesson_screen.h"

#include "content/gen/kit.h"
#include "content/gen/kit_lesson_page.h"

namespace gen::kit {

// The class declares s before m, so the screen exists when m binds to its main timeline; keep that
// order.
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

void LessonScreen::finish(const shell::FrameWiring& wiring, const std::string& instruction) {
    lessonFrame(s, g, {.lesson = lesson_, .page = page_, .accent = accent_, .wiring = wiring, .instruction = instruction});
    g.write(s);
}

}  // namespace gen::kit
