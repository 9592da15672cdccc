/*
 * Builds a scene or first classroom page from the table row that matches its content path. The
 * path gives a lesson and page name, these give the row, and the row's form decides which PageForm
 * is made. The page frame is set up before the form; afterwards restarts and outside field writes
 * are passed on to the form. A screen that finds no row gets neither frame nor form.
 */
#include "pages/presentation/classroom/presentation_page.h"

#include "pages/presentation/classroom/animation_buttons.h"
#include "pages/presentation/classroom/drag_shapes.h"
#include "pages/presentation/classroom/scene_controls.h"
#include "pages/presentation/classroom/show_hide.h"
#include "pages/presentation/classroom/sliding_pairs.h"
#include "pages/presentation/classroom/sound_buttons.h"
#include "pages/presentation/tables/presentation_frames.h"
#include "shell/page_id.h"

namespace presentation {

namespace {

std::unique_ptr<PageForm> makeForm(rt::Behaviour& page, shell::PageFrame& frame, const PresentationRow& row) {
    switch (row.form) {
        case Form::Animation: return std::make_unique<AnimationButtons>(page, frame, row);
        case Form::SoundButtons: return std::make_unique<SoundButtons>(page, frame, row);
        case Form::ShowHide: return std::make_unique<ShowHide>(page, frame, row);
        case Form::DragShapes: return std::make_unique<DragShapes>(page, frame, row);
        case Form::SlidingPairs: return std::make_unique<SlidingPairs>(page, frame, row);
        case Form::TwoStep: return std::make_unique<TwoStep>(page, frame, row);
        // These five scene forms share one class.
        case Form::PlayOnClick:
        case Form::TimelineRest:
        case Form::FrameOnly:
        case Form::Switcher:
        case Form::Covers: return std::make_unique<SceneControls>(page, frame, row);
    }
    return nullptr;
}

}  // namespace

void PresentationPage::setup() {
    const std::string& path = screen().path();
    auto id = shell::pageIdOf(path);
    auto kind = id ? shell::pageKindOf(id->page) : std::nullopt;
    row_ = id ? findPresentationPage(id->lesson, id->page) : nullptr;
    // A row alone is not enough: a page of another kind also counts as unmatched, and row() then
    // gives null.
    if (!row_ || !kind || (*kind != shell::PageKind::Scene && *kind != shell::PageKind::Classroom1)) {
        row_ = nullptr;
        trace(path + ": no scene or classroom page row for this screen; the page stays inert");
        return;
    }
    shell::FrameOptions fo{wiringOf(*row_)};
    fo.kind = *kind;
    if (row_->form == Form::DragShapes && row_->drag.raiseTitle) fo.titleStep = shell::TitleStep::RaiseEveryPress;
    // The form does not exist yet at this point, so the lambda looks form_ up when the restart
    // happens.
    fo.onRestart = [this] {
        if (form_) form_->restartF();
    };
    frame_ = std::make_unique<shell::PageFrame>(*this, std::move(fo));
    // The form keeps a reference to the frame, so the frame has to be made first.
    form_ = makeForm(*this, *frame_, *row_);
    frame_->setup();
    if (form_) form_->setup();
}

bool PresentationPage::setField(const std::string& name, int value) { return form_ && form_->setField(name, value); }

}  // namespace presentation
