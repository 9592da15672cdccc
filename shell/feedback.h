#pragma once
// The feedback overlay: a right- or wrong-answer movie picked at random, loaded over the page as its
// topmost child, watched every frame and removed at its last frame, which releases the answer lock.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/screen.h"

namespace shell {

struct FeedbackOptions {
    // false: the start leaves out registering `com`; the page's judge calls attachCom() itself.
    bool registerCom = true;
    // false: removal leaves the answer button alone (pages that never wire it).
    bool unlockOnRemove = true;
    std::function<void()> unlock;       // releases the answer lock (PageFrame::unlockAnswer);
                                        // unset: `da` is made clickable directly
    std::function<void()> afterRemove;  // an extra removal step of a page
};

class FeedbackOverlay {
public:
    FeedbackOverlay(rt::Behaviour& page, FeedbackOptions opts);
    // Sets the path lists `dui` and `cuo`.
    void setup();
    void duiFun();
    void cuoFun();
    void attachCom();  // registers `com` on the loader last started

    // The pick, exposed for tests: index from r in [0, 1).
    static int pickRight(double r);  // 0..3
    static int pickWrong(double r);  // 0..1

    std::vector<std::string> dui, cuo;
    std::shared_ptr<rt::Loader> ld;  // the loader of the overlay last started
    std::string url;                 // the path last picked
    rt::ClipPtr mc;                  // the main timeline of the movie last loaded
    int active() const;              // overlays on the page now (loading or playing); each is
                                     // removed at its own last frame, or with the page

private:
    void pickAndStart(const std::vector<std::string>& list, int (*pick)(double), const char* name, const char* what);
    void start(const std::string& path, const char* list);
    void com(const std::shared_ptr<rt::Loader>& l);
    void watch();
    rt::Behaviour& page_;
    FeedbackOptions opts_;
    struct Active {
        std::shared_ptr<rt::Loader> loader;
        rt::ClipPtr movie;  // set by com
        int id;
    };
    std::vector<Active> active_;
    int nextId_ = 1;
};

}  // namespace shell
