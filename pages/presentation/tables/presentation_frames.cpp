#include "pages/presentation/tables/presentation_frames.h"

namespace presentation {

// Nothing on these pages is judged. The first classroom page leads to the props board; a scene page
// has no page buttons.
shell::FrameWiring wiringOf(const PresentationRow& row) {
    shell::FrameWiring w;
    if (row.page == "ketang1") w.pageButtons = {2};
    w.restart = hasRestart(row) ? shell::RestartForm::Local : shell::RestartForm::None;
    w.answer = shell::AnswerForm::Absent;
    return w;
}

// The props board leads back to the first classroom page.
shell::FrameWiring wiringOf(const BoardRow&) {
    shell::FrameWiring w;
    w.pageButtons = {1};
    w.answer = shell::AnswerForm::Absent;
    return w;
}

}  // namespace presentation
