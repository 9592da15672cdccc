#pragma once
// The content root: turns content paths into files, never outside the root, and parses screens.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/defs.h"

namespace rt {

class ContentStore {
public:
    explicit ContentStore(std::string root);
    const std::string& root() const { return root_; }

    // A content path ("menu/lession3/tiandi1", no extension) or a file named by a content file
    // (relative to that file's folder) resolved to a file under the root. nullopt when it would
    // leave the root or is malformed; `why` then says so.
    std::optional<std::string> resolveScreen(const std::string& contentPath, std::string* why) const;
    std::optional<std::string> resolveBeside(const std::string& contentPath, const std::string& rel,
                                             std::string* why) const;

    // Parse (or take from the cache) the screen at a content path. nullptr on any fault, with a
    // diagnostic naming the file and the place in `error`.
    std::shared_ptr<const ScreenDef> screen(const std::string& contentPath, std::string* error);
    void clearCache() { cache_.clear(); }
    // The cache keeps the screens used last, at most this many (with their sounds), so that a day
    // of use holds as much memory as its first lesson does. A screen on show keeps its own copy.
    // Eight hold the lesson list, a menu and the pages last worked from it; reading a screen again
    // takes a few milliseconds (4 ms median over the generated content), a small part of the
    // first frame of a screen.
    void setCacheLimit(size_t n);
    size_t cached() const { return cache_.size(); }

private:
    std::string root_;
    size_t cacheLimit_ = 8;
    std::vector<std::pair<std::string, std::shared_ptr<const ScreenDef>>> cache_;  // last used at the end
};

// Parse one content file's text. `contentPath` is the path the screen was asked by; sound files
// are resolved through `store`. nullptr on any fault, with `error` naming file and place.
std::shared_ptr<ScreenDef> parseScreen(const std::string& text, const std::string& fileName,
                                       const std::string& contentPath, const ContentStore& store,
                                       std::string* error);

// Read a WAV file's bytes (PCM 8/16-bit, mono or stereo). nullptr with `error` on a bad file.
std::shared_ptr<SoundData> decodeWav(std::vector<unsigned char> bytes, std::string* error);

}  // namespace rt
