// libFuzzer target: the content parser, and a screen built and played from whatever it accepts.
// Every refusal must say why; nothing may crash, hang or trip a sanitizer.
//   content_fuzz [libFuzzer options] CORPUS_DIR...   (run from a content root, or set
//   COURSEWARE_FUZZ_ROOT to one, so that sounds named by the inputs can be found)
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/content/store.h"
#include "runtime/screen.h"
#include "runtime/stage.h"

namespace {

std::string root() {
    const char* r = std::getenv("COURSEWARE_FUZZ_ROOT");
    return r && *r ? r : ".";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static rt::Stage stage(root());
    stage.setTraceSink([](const std::string&) {});
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    // Sounds are named relative to the screen's folder; the generated pages sit two folders down.
    auto def = rt::parseScreen(text, "fuzz.json", "menu/lession16/fuzz", stage.content(), &error);
    if (!def) {
        if (error.empty()) std::abort();  // a refusal without a reason
        return 0;
    }
    // What the parser accepts must build and play: a few frames of its timelines.
    auto screen = std::make_shared<rt::Screen>(stage, std::shared_ptr<const rt::ScreenDef>(std::move(def)));
    screen->build();
    stage.root().addChild(screen->root());
    stage.runEnteredActions(*screen->root());
    for (int i = 0; i < 3; ++i) {
        stage.setNow(stage.now() + 1000.0 / 24);
        stage.tick();
    }
    screen->fullStop();
    stage.tick();
    return 0;
}
