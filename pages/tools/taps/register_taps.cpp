/*
 * Fills the global behaviour registry with factories for the tap pages, under the names that
 * content files give in their behaviour fields. It has to run before such a screen is parsed,
 * since the parser refuses a behaviour name that the registry does not hold. Each factory makes a
 * new page object when it is called.
 */
#include <memory>

#include "pages/tools/register.h"
#include "pages/tools/taps/choice_page.h"
#include "pages/tools/taps/dice_page.h"
#include "pages/tools/taps/dot_join_page.h"
#include "pages/tools/taps/free_link_page.h"
#include "pages/tools/taps/instant_tap_page.h"
#include "pages/tools/taps/order_tap_page.h"
#include "pages/tools/taps/reveal_page.h"
#include "pages/tools/taps/tap_path_page.h"
#include "runtime/screen.h"

namespace tools {

void registerTapsBehaviours() {
    using namespace taps;
    auto& r = rt::BehaviourRegistry::global();
    r.add("TapPathPage", [] { return std::make_unique<TapPathPage>(); });
    r.add("FreeLinkPage", [] { return std::make_unique<FreeLinkPage>(); });
    r.add("DotJoinPage", [] { return std::make_unique<DotJoinPage>(); });
    r.add("ChoicePage", [] { return std::make_unique<ChoicePage>(); });
    r.add("InstantTapPage", [] { return std::make_unique<InstantTapPage>(); });
    r.add("OrderTapPage", [] { return std::make_unique<OrderTapPage>(); });
    r.add("RevealPage", [] { return std::make_unique<RevealPage>(); });
    r.add("DicePage", [] { return std::make_unique<DicePage>(); });
}

}  // namespace tools
