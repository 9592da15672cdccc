#pragma once
// Pages whose buttons a1.. slide a pair of pictures apart: b<k> moves left and c<k> right by a fixed
// step on every frame until b<k> reaches the stop line; on the classroom page mc<k> then shows.
#include <vector>

#include "pages/presentation/classroom/page_form.h"

namespace presentation {

class SlidingPairs : public PageForm {
public:
    using PageForm::PageForm;
    void setup() override;
    void restartF() override;
    void aFun(int k);
    void yidong();  // the per-frame slide step
    bool sliding() const;

    std::vector<double> bxarr, byarr, cxarr, cyarr;  // each pair's home, at the pair's number
    int n = 0;  // the pair that slides or slid last

private:
    void stopSlide();
    void allHome();
    const SlideForm& f() const { return row_.slide; }
};

}  // namespace presentation
