#pragma once
// The self-judging card page: cards dropped on hidden hotspots are judged at once by their text
// (right: the card stays and the right click sounds; wrong: it jumps home and the wrong click
// sounds), and each release after which every card is placed right shows right feedback.
#include <memory>
#include <vector>

#include "pages/tools/drag/drag_items.h"
#include "pages/tools/drag/drag_page.h"
#include "shell/click_sounds.h"

namespace tools::drag {

class CardJudgePage : public DragPage {
public:
    void setup() override;
    void hitTest();   // the drop step for the card pressed last
    void pandun();    // the self-judge
    void restartF() override;  // the local restart

    const CardRow* row() const { return row_; }
    std::vector<int> BoxArr;  // placed flags: entry k-1 belongs to card a<k>
    bool flag = false;        // the self-judge's last verdict
    int aID() const { return cards_.last; }

private:
    const CardRow* row_ = nullptr;
    DragItems cards_{*this};
    std::vector<rt::NodePtr> spots_;
    std::unique_ptr<shell::ClickSounds> sounds_;
};

}  // namespace tools::drag
