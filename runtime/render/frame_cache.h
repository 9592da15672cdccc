#pragma once
// The caches of the renderer (text layouts, images of shapes, glows).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace rt {

// What the renderer keeps from frame to frame: each entry notes the frame it was last drawn on, and
// a sweep once a frame forgets the entries nobody drew for `maxAge` frames, once there are at least
// `minSize` of them.
template <class Map>
struct FrameCache {
    using Entry = typename Map::mapped_type;
    FrameCache(void (*release)(Entry&), std::size_t minSize, std::uint64_t maxAge)
        : release(release), minSize(minSize), maxAge(maxAge) {}
    ~FrameCache() { clear(); }
    void clear() {
        for (auto& [k, e] : entries) release(e);
        entries.clear();
    }
    // Forgets what was not used on the last `age` frames, however many entries there are.
    void forgetOlder(std::uint64_t age) {
        for (auto it = entries.begin(); it != entries.end();) {
            if (frame - it->second.lastUsed > age) {
                release(it->second);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    void sweep() {
        ++frame;
        if (entries.size() >= minSize) forgetOlder(maxAge);
    }
    // Keeps what the entries hold within `budget` bytes, releasing those used longest ago first
    // (a released entry stays, holding nothing, until a sweep forgets it).
    void keepWithin(std::size_t budget, std::size_t (*bytesOf)(const Entry&)) {
        std::size_t bytes = 0;
        std::vector<std::pair<std::uint64_t, Entry*>> held;
        for (auto& [k, e] : entries)
            if (std::size_t b = bytesOf(e)) {
                bytes += b;
                held.emplace_back(e.lastUsed, &e);
            }
        if (bytes <= budget) return;
        std::sort(held.begin(), held.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [used, e] : held) {
            if (bytes <= budget) break;
            bytes -= bytesOf(*e);
            release(*e);
        }
    }
    Map entries;
    std::uint64_t frame = 0;
    void (*release)(Entry&);
    std::size_t minSize;
    std::uint64_t maxAge;
};

}  // namespace rt
