// The link step, the judge and the restarts of every link rule of the line-matching pages.
#include "pages/linematch/line_engine.h"

#include <charconv>

#include "shell/page_frame.h"

namespace linematch {

namespace {

const rt::Color kLineRed{1, 0, 0, 1};
constexpr double kLineWidth = 3;

}  // namespace

// The two-letter prefix is skipped unchecked, so "mc12" and "nc12" both give 12. from_chars has to
// use up the rest of the name: "mc3a" gives 0, and so does "mc". Item numbers start at 1, which
// leaves 0 free to mean "nothing chosen" in mcID and ncID.
int itemNumber(const std::string& name) {
    if (name.size() < 3) return 0;
    int v = 0;
    auto [end, ec] = std::from_chars(name.data() + 2, name.data() + name.size(), v);
    if (ec != std::errc() || end != name.data() + name.size() || v < 0) return 0;
    return v;
}

EngineConfig engineConfigOf(const LineRow& row) {
    EngineConfig c;
    c.rule = row.rule;
    c.mcNum = row.mcNum;
    c.ncNum = row.ncNum;
    c.lineBound = row.lineBound;
    c.layersMade = row.layersMade;
    c.records = row.records;
    c.key = row.key;
    c.glow = glowWithBlur(row.blur);
    return c;
}

LineEngine::LineEngine(rt::Behaviour& page, EngineConfig c) : page_(page), cfg_(std::move(c)) {}

rt::NodePtr LineEngine::mc(int k) const { return page_.child("mc" + std::to_string(k)); }
rt::NodePtr LineEngine::nc(int j) const { return page_.child("nc" + std::to_string(j)); }

std::shared_ptr<rt::Surface> LineEngine::line(int k) const {
    if (k < 1 || k > int(lines_.size())) return nullptr;
    return lines_[size_t(k - 1)];
}

void LineEngine::setup() {
    const std::string& path = page_.screen().path();
    // Layers made and layers shown have separate bounds. With layersMade 7 and lineBound 5, seven
    // surfaces exist, but just line1 to line4 go on the page.
    for (int k = 1; k <= cfg_.layersMade; ++k) {
        auto s = std::make_shared<rt::Surface>();
        s->setName("line" + std::to_string(k));
        s->setScreen(page_.screen().shared_from_this());
        lines_.push_back(s);
    }
    duiArr = cfg_.key;
    // Record k lives at index k - 1. Sort-or-free starts each one at [k, 0] instead of empty, so a
    // left item nobody touches already equals a key pair with 0.
    BoxArr.assign(size_t(cfg_.records), std::nullopt);
    if (cfg_.rule == Rule::SortOrFree)
        for (int k = 1; k <= cfg_.records; ++k) BoxArr[size_t(k - 1)] = std::pair{k, 0};
    for (int k = 1; k < cfg_.lineBound; ++k) {
        if (auto l = line(k)) page_.self()->addChild(l);
        else page_.trace(path + ": no line layer line" + std::to_string(k) + " was made; it stays off the page");
    }
    if (cfg_.rule == Rule::Reveal)
        for (int k = 1; k < cfg_.mcNum; ++k) showPicture(k, false);
    for (int k = 1; k < cfg_.mcNum; ++k)
        shell::wireClickRow(page_, "mc" + std::to_string(k), "mcF", [this](const std::string& n) { mcF(n); });
    for (int j = 1; j < cfg_.ncNum; ++j)
        shell::wireClickRow(page_, "nc" + std::to_string(j), "ncF", [this](const std::string& n) { ncF(n); });
}

void LineEngine::glowOffAll() {
    for (int k = 1; k < cfg_.mcNum; ++k) removFilter(mc(k));
    for (int j = 1; j < cfg_.ncNum; ++j) removFilter(nc(j));
}

// The order matters: the old glow goes before the new item gets its own, so one item glows at a
// time, and the id is stored before jiance, which reads mcID and ncID to decide what to take off
// or join.
void LineEngine::choose(const std::string& item, bool left) {
    if (beforeChoice) beforeChoice();
    glowOffAll();
    (left ? mcID : ncID) = itemNumber(item);
    creatFilter(page_.child(item), cfg_.glow);
    jiance();
}

void LineEngine::mcF(const std::string& item) { choose(item, true); }
void LineEngine::ncF(const std::string& item) { choose(item, false); }

void LineEngine::traceRecords() { page_.trace(recordsText()); }

std::string LineEngine::recordsText() const {
    std::string out;
    for (const Record& r : BoxArr) {
        if (!out.empty()) out += ' ';
        out += r ? "[" + std::to_string(r->first) + "," + std::to_string(r->second) + "]" : "[]";
    }
    return out;
}

void LineEngine::clearLine(int k) {
    if (auto l = line(k)) l->clear();
}

void LineEngine::setRecord(int k, Record r) {
    if (k < 1 || k > int(BoxArr.size())) {
        page_.trace(page_.screen().path() + ": no record for left item " + std::to_string(k));
        return;
    }
    BoxArr[size_t(k - 1)] = r;
}

void LineEngine::showPicture(int k, bool show) {
    if (auto d = page_.child("dai" + std::to_string(k))) d->setVisible(show);
}

// Takes off every link whose end on one side is the chosen item of that side. A record that
// keeps its place (sort-or-free) goes back to [k, 0].
void LineEngine::sweep(bool rightSide, bool keepRecord) {
    int id = rightSide ? ncID : mcID;
    // 0 means no choice on this side. Without this return a right-side pass would take a free
    // record [k, 0] for a match.
    if (id == 0) return;
    for (Record& r : BoxArr) {
        if (!r || (rightSide ? r->second : r->first) != id) continue;
        // The layer belongs to the left item even when the right end is matched: with ncID 2,
        // record [3,2] clears line3.
        int k = r->first;
        if (cfg_.rule == Rule::Reveal) showPicture(k, false);
        else clearLine(k);
        if (keepRecord) r = std::pair{k, 0};
        else r.reset();
        traceRecords();
    }
}

// Adds to whatever the layer holds, so the old line of the left item has to be cleared beforehand,
// by sweep or by clearLine.
void LineEngine::draw(int k, int j) {
    auto l = line(k);
    auto from = mc(k), to = nc(j);
    if (!l || !from || !to) {
        page_.trace(page_.screen().path() + ": cannot draw the line of mc" + std::to_string(k) + " to nc" +
                    std::to_string(j));
        return;
    }
    l->lineStyle(kLineWidth, kLineRed);
    l->moveTo(from->x(), from->y());
    l->lineTo(to->x(), to->y());
}

// Runs after each click, also when just one side is chosen, so old links go at the first click.
// Under Pairs with [1,1] and [2,2] linked, choosing mc1 removes the first link; choosing nc2 then
// removes the second, draws line1 from mc1 to nc2 and stores [1,2].
void LineEngine::jiance() {
    const int k = mcID, j = ncID;
    switch (cfg_.rule) {
        case Rule::Pairs:
            sweep(true, false);
            sweep(false, false);
            break;
        case Rule::ManyToOne:
        case Rule::InstantCheck: sweep(false, false); break;
        case Rule::SortOrFree: sweep(false, true); break;
        case Rule::Reveal:
            sweep(true, false);
            sweep(false, false);
            break;
        case Rule::NoSweep:
        case Rule::TwoSided: break;
    }
    if (k == 0 || j == 0) return;

    if (cfg_.rule == Rule::Reveal) {
        if (k != j) return;  // both stay chosen; the next click replaces one of them
        showPicture(k, true);
        setRecord(k, std::pair{k, k});
        mcID = ncID = 0;
        return;
    }
    if (cfg_.rule == Rule::InstantCheck) {
        // Both ids are dropped before the key is asked, so a wrong pair also starts the next try
        // from nothing.
        mcID = ncID = 0;
        int want = -1;
        for (const auto& p : duiArr)
            if (p.first == k) {
                want = p.second;
                break;
            }
        if (want != j) {
            if (onWrongPair) onWrongPair();
            return;
        }
        draw(k, j);
        // The record goes in before onRightLink, since LinePage answers that hook by asking
        // complete().
        setRecord(k, std::pair{k, j});
        traceRecords();
        if (onRightLink) onRightLink();
        return;
    }
    // No sweep has run for this rule, so without this the left item's old line would stay beside
    // the new one.
    if (cfg_.rule == Rule::NoSweep) clearLine(k);
    draw(k, j);
    setRecord(k, std::pair{k, j});
    mcID = ncID = 0;
    traceRecords();
}

// Compares by position, pair i with record i, so the key has to list the left items in order from
// 1. The first mismatch ends the loop. Records past the end of the key are not looked at, and an
// empty key gives true.
bool LineEngine::judge() {
    flag = true;
    for (size_t i = 0; i < duiArr.size() && flag; ++i) {
        const Record r = i < BoxArr.size() ? BoxArr[i] : std::nullopt;
        flag = r && r->first == duiArr[i].first && r->second == duiArr[i].second;
    }
    return flag;
}

bool LineEngine::complete() const {
    for (const Record& r : BoxArr)
        if (!r) return false;
    return true;
}

void LineEngine::restartF() {
    for (int k = 1; k <= int(BoxArr.size()); ++k)
        BoxArr[size_t(k - 1)] = cfg_.rule == Rule::SortOrFree ? Record{std::pair{k, 0}} : std::nullopt;
    for (int k = 1; k < cfg_.lineBound; ++k) clearLine(k);
    if (cfg_.rule == Rule::Reveal)
        for (int k = 1; k < cfg_.mcNum; ++k) showPicture(k, false);
    // The sort-or-free and instant-check pages keep the glow and the choice through a restart.
    if (cfg_.rule == Rule::SortOrFree || cfg_.rule == Rule::InstantCheck) return;
    glowOffAll();
    mcID = ncID = 0;
}

}  // namespace linematch
