#pragma once
// Classroom pages whose buttons play a sound of the page on the page channel, cutting off whatever
// played there; on most of them a button also starts a clip or changes a picture.
#include <string>
#include <vector>

#include "pages/presentation/classroom/page_form.h"

namespace presentation {

class SoundButtons : public PageForm {
public:
    using PageForm::PageForm;
    void setup() override;
    void restartF() override;
    void aFun(int k);

    std::vector<std::string> mc_sd;  // mc_sd[j - 1] holds sond<j>
    int n = 0;                       // the button clicked last

private:
    void soundStep(int k);  // stop the page channel, play button k's sound on it
    void play(int k);
    void steps(int k);      // the three steps of one picture
    const SoundForm& f() const { return row_.sound; }
};

}  // namespace presentation
