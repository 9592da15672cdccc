#pragma once
// Classroom pages whose buttons play, restart or toggle animation clips; on one page a background
// sound loops on a channel of its own for as long as the page lives.
#include <memory>

#include "pages/presentation/classroom/page_form.h"
#include "runtime/sound.h"

namespace presentation {

class AnimationButtons : public PageForm {
public:
    using PageForm::PageForm;
    void setup() override;
    void restartF() override;
    void aFun(int k);
    void over();  // the background sound came to its end

    // Button k answers clicks (armed) or not (spent, on the play-once pages).
    bool armed(int k) const;
    const std::shared_ptr<rt::Channel>& backgroundChannel() const { return sc2; }
    int n = 0;  // the button clicked last
    std::string bg;  // the background sound's symbol

private:
    rt::ClipPtr clipOf(int k) const;
    void arm(int k);
    void playBackground();
    const AnimationForm& f() const { return row_.animation; }
    std::shared_ptr<rt::Channel> sc2;
};

}  // namespace presentation
