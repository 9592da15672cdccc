#pragma once
// Pages whose shapes btn0.. are dragged about freely and stay where they are let go; on some a
// rotate button turns the shape pressed last, on one two buttons switch a picture clip above them.
#include <vector>

#include "pages/presentation/classroom/page_form.h"

namespace presentation {

class DragShapes : public PageForm {
public:
    using PageForm::PageForm;
    void setup() override;
    void restartF() override;
    void downF(int k);
    void upF();
    void rotateF();
    void aFun(int k);

    std::vector<double> xarr, yarr;  // each shape's home
    int btnID = 0;  // the rotate target: the shape pressed last
    int n = 0;      // the shape pressed last

private:
    rt::NodePtr shape(int k) const { return control("btn" + std::to_string(k)); }
    const DragForm& f() const { return row_.drag; }
};

}  // namespace presentation
