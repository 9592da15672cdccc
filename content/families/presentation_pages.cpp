// The scene pages (menu/lession<N>/mofa) and first classroom pages (menu/lession<N>/ketang1) of the
// presentation tables: one screen per row, its own controls drawn by the lesson's art, the page
// frame of its kind, and its narration. A row whose page lacks a control its form wires is an error.
#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "content/families/lessons.h"
#include "content/families/presentation_art.h"
#include "pages/presentation/tables/presentation_frames.h"
#include "content/gen/kit_page_batch.h"

namespace {

using namespace presentation_art;
namespace k = gen::kit;

void checkControls(const Page& p) {
    std::set<std::string> placed;
    for (const auto& l : p.m.layers())
        if (!l.instanceName().empty()) placed.insert(l.instanceName());
    std::string missing;
    for (const auto& name : presentation::controlsOf(p.row))
        if (!placed.contains(name)) missing += " " + name;
    if (!missing.empty())
        throw std::runtime_error("lesson " + std::to_string(p.row.lesson) + " " + p.row.page + ": the page places no" + missing);
}

void presentationPage(gen::Generator& g, const presentation::PresentationRow& row) {
    Page p(g, row);
    const bool scene = row.page == "mofa";
    p.s.behaviour("PresentationPage");
    k::pageBackground(p.s);
    if (scene) sceneArt(p);
    else classroomArt(p);
    const auto& l = gen::lessons::lesson(row.lesson);
    std::string section = scene ? "情境" : "课堂";
    k::FrameOptions fo;
    fo.page = scene ? 0 : 1;
    fo.accent = p.accent;
    fo.title = "第" + std::to_string(l.number) + "课 " + l.title + " · " + section;
    fo.titleSpeech = "第" + std::to_string(l.number) + "课，" + l.title + "，" + section;
    fo.wiring = presentation::wiringOf(row);
    k::pageFrame(p.s, g, fo);
    k::narration(p.s, g, scene ? "s_qj1" : "s_r1", row.narration);
    checkControls(p);
    g.write(p.s);
}

void addScreens(gen::Generator& g) {
    gen::kit::PageBatch batch;
    for (const auto& row : presentation::presentationPages()) batch.attempt([&] { presentationPage(g, row); });
    batch.finish();
}

}  // namespace

CONTENT_FAMILY(presentation_pages, addScreens);
