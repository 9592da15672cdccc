/*
 * Turns a page's row into its frame wiring through pageWiring; all four overloads ask for the
 * Judged form, and only a beads row passes on a list of unwired buttons.
 */
#include "pages/combined/tables/combined_frames.h"

namespace combined {

using shell::AnswerForm;
using shell::pageWiring;

shell::FrameWiring wiringOf(const GridRow& row) { return pageWiring(row.page, row.wired, {}, AnswerForm::Judged); }
shell::FrameWiring wiringOf(const BeadsRow& row) { return pageWiring(row.page, row.wired, row.unwired, AnswerForm::Judged); }
shell::FrameWiring wiringOf(const MarksRow& row) { return pageWiring(row.page, row.wired, {}, AnswerForm::Judged); }
shell::FrameWiring wiringOf(const CirclingRow& row) { return pageWiring(row.page, {}, {}, AnswerForm::Judged); }

}  // namespace combined
