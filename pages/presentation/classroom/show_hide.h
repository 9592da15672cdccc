#pragma once
// Classroom pages whose buttons only show and hide placed pictures: by the row, each button hides
// some pictures and then shows others; restart brings back the entry look.
#include "pages/presentation/classroom/page_form.h"

namespace presentation {

class ShowHide : public PageForm {
public:
    using PageForm::PageForm;
    void setup() override;
    void restartF() override;
    void aFun(int k);
    int n = 0;  // the button clicked last

private:
    void apply(const Visibility& v);
    const ShowHideForm& f() const { return row_.showHide; }
};

}  // namespace presentation
