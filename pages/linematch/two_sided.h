#pragma once
// Two-sided line matching: a line is opened at an item of either side and finished at an item of
// the other side. Each line lives on a layer of its start item (spm<k> for left item k, spn<j> for
// right item j), Allline keeps the links in the order made, and the pair flags isdui<k> tell which
// pairs k-k are joined.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "pages/linematch/glow.h"
#include "runtime/screen.h"

namespace linematch {

class TwoSidedEngine {
public:
    static constexpr int kItems = 5;  // mc1..mc5 and nc1..nc5
    struct Link {
        rt::NodePtr start, end;  // the item clicked first and the item clicked second
    };

    TwoSidedEngine(rt::Behaviour& page, GlowSettings glow) : page_(page), glow_(glow) {}
    // Makes spm1..spm5 and spn1..spn5 on top of the page and wires the item clicks.
    void setup();

    void mcF(const std::string& item);
    void ncF(const std::string& item);
    void panduan();
    void checkFun1();
    bool judge() const;  // every pair flag set

    std::shared_ptr<rt::Surface> spm(int k) const { return layer(spm_, k); }
    std::shared_ptr<rt::Surface> spn(int j) const { return layer(spn_, j); }
    rt::NodePtr mc(int k) const { return page_.child("mc" + std::to_string(k)); }
    rt::NodePtr nc(int j) const { return page_.child("nc" + std::to_string(j)); }

    std::vector<Link> Allline;
    int mcNum = 0, ncNum = 0;  // the left and the right item clicked last
    int flagID = 0;            // 1: the click being handled is on the left, 2: on the right
    bool ncisSleep = false;    // a line opened at a left item waits for its right end
    bool mcisSleep = false;    // a line opened at a right item waits for its left end
    std::array<bool, kItems + 1> isdui{};  // isdui[1..5]
    int spID = 0;

private:
    static std::shared_ptr<rt::Surface> layer(const std::vector<std::shared_ptr<rt::Surface>>& v, int k) {
        return k >= 1 && k <= int(v.size()) ? v[size_t(k - 1)] : nullptr;
    }
    void glowOffAll();
    void open(const rt::NodePtr& item, const std::shared_ptr<rt::Surface>& layer);
    void finish(const std::shared_ptr<rt::Surface>& layer, const rt::NodePtr& start, const rt::NodePtr& end, int flag);

    rt::Behaviour& page_;
    GlowSettings glow_;
    std::vector<std::shared_ptr<rt::Surface>> spm_, spn_;
};

}  // namespace linematch
