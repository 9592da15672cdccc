#pragma once
// What the page frame of a lesson page wires: its page buttons, its restart and its answer button,
// and what its title button adds. Plain data, decided once from the page's table row by the row's
// family (`wiringOf(row)` beside each family's tables): the page behaviour configures its frame
// from it, and the content generator draws from it every control the frame places, so a control
// placed without a handler is drawn as doing nothing and the look can never disagree with the
// behaviour. Nothing here needs the runtime.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace shell {

enum class RestartForm { Local, Reload, PlacedUnwired, None };
enum class AnswerForm { Judged, SelfJudging, PlacedUnwired, RevealOnly, Absent };

struct FrameWiring {
    std::vector<int> pageButtons;     // page buttons g<N> wired to the page chain or the classroom pair
    std::vector<int> unwiredButtons;  // page buttons placed without a handler
    RestartForm restart = RestartForm::Local;
    AnswerForm answer = AnswerForm::Judged;
    bool titleTrace = false;  // the press that starts the narration writes "aa" to the debug output
};

// Whether a form places its control on the page, and whether it gives it a handler there.
inline bool placesRestart(RestartForm f) { return f != RestartForm::None; }
inline bool wiresRestart(RestartForm f) { return f == RestartForm::Local || f == RestartForm::Reload; }
inline bool placesAnswer(AnswerForm f) { return f != AnswerForm::Absent; }
inline bool wiresAnswer(AnswerForm f) { return f == AnswerForm::Judged || f == AnswerForm::RevealOnly; }
inline bool wiresPageButton(const FrameWiring& w, int n) {
    return std::find(w.pageButtons.begin(), w.pageButtons.end(), n) != w.pageButtons.end();
}

// The restart a lesson page takes unless its row says otherwise: the practice page reloads itself,
// every other page restarts in place.
inline RestartForm usualRestart(const std::string& page) {
    return page == "lian1" ? RestartForm::Reload : RestartForm::Local;
}

// The frame of a lesson page with the page buttons of its row, its answer form and the usual restart.
inline FrameWiring pageWiring(const std::string& page, std::vector<int> wired, std::vector<int> unwired,
                              AnswerForm answer) {
    return {std::move(wired), std::move(unwired), usualRestart(page), answer, false};
}

}  // namespace shell
