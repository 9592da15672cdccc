/*
 * Puts the shared page frame over a lesson page, deriving the title, the spoken title and the
 * marked page button from the page id. The id's prefix picks the section name and the narration
 * symbol; an id that starts with neither "lian" nor "ketang" counts as an exercise page.
 */
#include "content/gen/kit_lesson_page.h"

#include "content/families/lessons.h"
#include "content/gen/kit.h"

namespace gen::kit {

namespace {

bool isClassroom(const std::string& page) { return page.rfind("ketang", 0) == 0; }
bool isSectionEntry(const std::string& page) { return page == "tiandi1" || page == "lian1" || page == "ketang1"; }
std::string sectionName(const std::string& page) { return isPracticePage(page) ? "巩固" : isClassroom(page) ? "课堂" : "练习"; }

}  // namespace

bool isPracticePage(const std::string& page) { return page.rfind("lian", 0) == 0; }

std::string chineseNumber(int n) {
    static const char* const digits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (n < 0 || n > 99) return std::to_string(n);
    if (n < 10) return digits[n];
    std::string tens = n < 20 ? "十" : std::string(digits[n / 10]) + "十";
    return tens + (n % 10 ? digits[n % 10] : "");
}

void lessonFrame(Screen& s, Generator& g, const LessonPage& p) {
    const auto& l = gen::lessons::lesson(p.lesson);
    size_t digits = p.page.find_first_of("0123456789");  // tiandi3: 3, ketang1: 1
    // Practice pages and ids without a digit get 0, which marks no page button.
    int current = isPracticePage(p.page) || digits == std::string::npos ? 0 : std::stoi(p.page.substr(digits));
    pageFrame(s, g, {.page = current, .accent = p.accent,
                     .title = "第" + std::to_string(l.number) + "课 " + l.title + " · " + sectionName(p.page),
                     .titleSpeech = "第" + chineseNumber(l.number) + "课，" + sectionName(p.page),
                     .titleSound = isSectionEntry(p.page), .wiring = p.wiring});
    narration(s, g, isPracticePage(p.page) ? "s_g4" : isClassroom(p.page) ? "s_r1" : "sond", p.instruction);
}

}  // namespace gen::kit
