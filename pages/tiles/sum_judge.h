#pragma once
// The sum judge of the sum page: the numbers shown in every slot but the last are added, and the
// answer is right when the last slot shows exactly "10" and the sum is 10.
#include <string>
#include <vector>

#include "runtime/screen.h"

namespace tiles {

class SumJudge {
public:
    static constexpr int total = 10;
    explicit SumJudge(rt::Behaviour& page) : page_(page) {}
    // Reads slots prefix0 .. prefix<slots-1>; the last is the total slot. Judging again without a
    // change gives the same verdict: nothing is kept from one judgement to the next.
    bool jisuan(const std::string& prefix, int slots);

    int heNum = 0;
    std::vector<int> duiArr;  // the slot values of the last judgement, one per slot

private:
    rt::Behaviour& page_;
};

}  // namespace tiles
