#pragma once
// What a page can tell of its own state, for random play and the tests: the bounds its state must
// keep (clone lists within their stocks, records that name what lies on the page). The driver's
// random play asks every page that offers it after each event.
#include <string>

namespace shell {

class SelfCheck {
public:
    virtual ~SelfCheck() = default;
    // "" while the page's state keeps its bounds; otherwise what is out of bounds, in words.
    virtual std::string selfCheck() const = 0;
};

}  // namespace shell
