#include "pages/tools/tables/tool_frames.h"

namespace tools {

using shell::AnswerForm;
using shell::pageWiring;
using shell::RestartForm;

// ---- drag pages: the card and drop pages judge each drop themselves ---------------------------

shell::FrameWiring wiringOf(const CardRow& row) {
    auto w = pageWiring(row.page, row.wired, {}, AnswerForm::SelfJudging);
    if (row.localRestartInPlace) w.restart = RestartForm::Local;
    return w;
}
shell::FrameWiring wiringOf(const SortDropRow& row) { return pageWiring(row.page, {}, {}, AnswerForm::SelfJudging); }
shell::FrameWiring wiringOf(const FillDropRow& row) { return pageWiring(row.page, {}, {}, AnswerForm::SelfJudging); }
shell::FrameWiring wiringOf(const CountDragRow& row) { return pageWiring(row.page, row.wired, row.unwired, AnswerForm::Judged); }
shell::FrameWiring wiringOf(const SlotRow& row) { return pageWiring(row.page, row.wired, row.unwired, AnswerForm::Judged); }

// ---- pen pages: drawing judges nothing --------------------------------------------------------

// The pick-up pen pages leave their restart and their answer button placed without a handler.
shell::FrameWiring wiringOf(const PenRow& row) {
    auto w = pageWiring(row.page, row.wired, {}, AnswerForm::PlacedUnwired);
    w.restart = RestartForm::PlacedUnwired;
    return w;
}
shell::FrameWiring wiringOf(const CanvasRow& row) { return pageWiring(row.page, row.wired, {}, AnswerForm::PlacedUnwired); }
shell::FrameWiring wiringOf(const MarkRow& row) {
    return pageWiring(row.page, row.wired, row.unwired, row.judged() ? AnswerForm::Judged : AnswerForm::PlacedUnwired);
}
// The apples page colours and places cards freely; every other colour page is judged.
shell::FrameWiring wiringOf(const ColourRow& row) {
    return pageWiring(row.page, row.wired, {}, row.form == ColourForm::Apples ? AnswerForm::PlacedUnwired : AnswerForm::Judged);
}
shell::FrameWiring wiringOf(const CrayonRow& row) { return pageWiring(row.page, {}, {}, AnswerForm::Judged); }
shell::FrameWiring wiringOf(const StampRow& row) { return pageWiring(row.page, {}, {}, AnswerForm::Judged); }

// ---- tap pages ------------------------------------------------------------------------------

shell::FrameWiring wiringOf(const TapPathRow& row) {
    auto w = pageWiring(row.page, row.wired, row.unwired, AnswerForm::Judged);
    w.titleTrace = row.titleTrace;
    return w;
}
// Lines are drawn freely and never judged.
shell::FrameWiring wiringOf(const FreeLinkRow& row) {
    auto w = pageWiring(row.page, row.wired, {}, AnswerForm::PlacedUnwired);
    w.titleTrace = row.titleTrace;
    return w;
}
shell::FrameWiring wiringOf(const DotJoinRow& row) {
    auto w = pageWiring(row.page, row.wired, {}, AnswerForm::Judged);
    w.titleTrace = row.titleTrace;
    return w;
}
shell::FrameWiring wiringOf(const ChoiceRow& row) { return pageWiring(row.page, row.wired, {}, AnswerForm::Judged); }
// An instant tap answers each tap with its sound and shows no feedback.
shell::FrameWiring wiringOf(const InstantRow& row) { return pageWiring(row.page, row.wired, row.unwired, AnswerForm::PlacedUnwired); }
shell::FrameWiring wiringOf(const OrderRow& row) { return pageWiring(row.page, row.wired, row.unwired, AnswerForm::SelfJudging); }
// The reveal page's `da` shows the answer; a frame-only page leaves restart and `da` without a handler.
shell::FrameWiring wiringOf(const RevealRow& row) {
    if (row.form == RevealForm::Reveal) return pageWiring(row.page, row.wired, row.unwired, AnswerForm::RevealOnly);
    auto w = pageWiring(row.page, row.wired, row.unwired, AnswerForm::PlacedUnwired);
    w.restart = RestartForm::PlacedUnwired;
    return w;
}
shell::FrameWiring wiringOf(const DiceRow& row) { return pageWiring(row.page, row.wired, row.unwired, AnswerForm::PlacedUnwired); }

}  // namespace tools
