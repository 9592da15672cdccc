/*
 * Adds the lesson-specific parts to the common page frame. The page name decides nearly
 * everything: its prefix gives the kind of page, which selects the section wording and the
 * narration symbol, and its digits give the current page number. lessonFrame() runs pageFrame()
 * first with title and page buttons switched off, then supplies its own.
 */
#include "content/gen/kit_lesson_page.h"

#include "content/families/lessons.h"
#include "content/gen/kit.h"

namespace gen::kit {

namespace {

bool isClassroom(const std::string& page) { return page.rfind("ketang", 0) == 0; }
bool isSectionEntry(const std::string& page) { return page == "tiandi1" || page == "lian1" || page == "ketang1"; }
std::string sectionName(const std::string& page) { return isPracticePage(page) ? "巩固" : isClassroom(page) ? "课堂" : "练习"; }

// The named page buttons centred along the bottom, the current page marked; the current page's
// mark is a button only when the page names it.
void pageButtons(Screen& s, const std::string& accent, int current, const std::set<int>& named) {
    // The set sorts the numbers and merges a current page that is also named, so no button appears
    // twice. With nothing to show the loop does not run.
    std::set<int> all = named;
    if (current > 0) all.insert(current);
    int n = int(all.size()), i = 0;
    double x0 = 960 - frame::pageStep * (n - 1) / 2.0;
    for (int g : all) {
        double x = x0 + frame::pageStep * i++;
        bool cur = g == current;
        std::string sym = (cur ? "page_cur_" : "page_") + std::to_string(g);
        if (cur) labelButton(s, sym, frame::pageR, accent, std::to_string(g), 44, colour::white);
        else labelButton(s, sym, frame::pageR, "#ffffff", std::to_string(g), 44, colour::navy);
        if (cur) {
            Shape ring;
            ring.circle(0, 0, frame::pageR + 10).stroke(accent, 5);
            s.main().add(s.shape("page_ring", ring)).noMouse().at(x, frame::pageY);
        }
        Layer& l = s.main().add(sym).at(x, frame::pageY);
        if (named.contains(g)) l.name("g" + std::to_string(g));
        else l.noMouse();
    }
}

}  // namespace

bool isPracticePage(const std::string& page) { return page.rfind("lian", 0) == 0; }

// Covers 0 to 99 and falls back to plain digits outside. Ten to nineteen drop the leading one: 15
// gives 十五, 20 gives 二十 and 42 gives 四十二.
std::string chineseNumber(int n) {
    static const char* const digits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (n < 0 || n > 99) return std::to_string(n);
    if (n < 10) return digits[n];
    std::string tens = n < 20 ? "十" : std::string(digits[n / 10]) + "十";
    return tens + (n % 10 ? digits[n % 10] : "");
}

void lessonFrame(Screen& s, Generator& g, const LessonPage& p) {
    const auto& l = gen::lessons::lesson(p.lesson);
    // The empty title and zero pages keep pageFrame() from making symbols that are built below
    // under the same names.
    pageFrame(s, g, {.page = 0, .pages = 0, .accent = p.accent, .title = "", .titleSpeech = ""});
    std::string title = "第" + std::to_string(l.number) + "课 " + l.title + " · " + sectionName(p.page);
    s.main().add(kit::title(s, "title_text", title)).name("title_txt").noMouse().at(frame::titleTextX, frame::titleBtnY);
    size_t digits = p.page.find_first_of("0123456789");  // tiandi3: 3, ketang1: 1
    // Zero means no page is marked, which holds for practice pages and for names without digits.
    int current = isPracticePage(p.page) || digits == std::string::npos ? 0 : std::stoi(p.page.substr(digits));
    pageButtons(s, p.accent, current, p.named);
    if (isSectionEntry(p.page))
        narration(s, g, "title_sond", "第" + chineseNumber(l.number) + "课，" + sectionName(p.page));
    narration(s, g, isPracticePage(p.page) ? "s_g4" : isClassroom(p.page) ? "s_r1" : "sond", p.instruction);
}

}  // namespace gen::kit
