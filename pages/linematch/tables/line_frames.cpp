#include "pages/linematch/tables/line_frames.h"

namespace linematch {

// The instant-check page judges each link as it is drawn; every other page judges from `da`.
shell::FrameWiring wiringOf(const LineRow& row) {
    return shell::pageWiring(row.page, row.wired, row.unwired,
                             row.rule == Rule::InstantCheck ? shell::AnswerForm::SelfJudging : shell::AnswerForm::Judged);
}

}  // namespace linematch
