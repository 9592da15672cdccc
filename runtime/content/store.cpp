#include "runtime/content/store.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace rt {

namespace {

// Splits on '/' and refuses everything that could make a content path name something other than a
// plain file under the root. `allowUp`: ".." segments pass here (a file named beside a content
// file may climb, as long as the normalised result stays under the root; checked by the caller).
bool checkSegments(const std::string& p, bool allowUp, std::string* why) {
    auto fail = [&](const std::string& w) {
        if (why) *why = w;
        return false;
    };
    if (p.empty()) return fail("empty path");
    if (p.find('\0') != std::string::npos) return fail("path contains NUL");
    if (p.find('\\') != std::string::npos) return fail("path contains a backslash");
    if (p.front() == '/') return fail("path is absolute");
    if (p.size() >= 2 && p[1] == ':') return fail("path is absolute");
    size_t start = 0;
    while (true) {
        size_t end = p.find('/', start);
        std::string seg = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (seg.empty()) return fail("path has an empty segment");
        if (seg == ".") return fail("path has a \".\" segment");
        if (seg == ".." && !allowUp) return fail("path has a \"..\" segment");
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

bool isUnder(const fs::path& p, const fs::path& root) {
    auto r = root.begin(), q = p.begin();
    for (; r != root.end(); ++r, ++q) {
        if (r->empty()) continue;  // a trailing separator on the root
        if (q == p.end() || *q != *r) return false;
    }
    return true;
}

// The file, once symlinks and ".." are resolved, must lie under the canonical root.
std::optional<std::string> checkedUnderRoot(const std::string& root, const fs::path& file, std::string* why) {
    std::error_code ec;
    fs::path canonRoot = fs::weakly_canonical(fs::path(root), ec);
    if (ec) {
        if (why) *why = "content root \"" + root + "\" cannot be resolved";
        return std::nullopt;
    }
    fs::path canonFile = fs::weakly_canonical(file, ec);
    if (ec) {
        if (why) *why = "path cannot be resolved";
        return std::nullopt;
    }
    if (!isUnder(canonFile, canonRoot) || canonFile == canonRoot) {
        if (why) *why = "path leaves the content root";
        return std::nullopt;
    }
    return file.string();
}

}  // namespace

ContentStore::ContentStore(std::string root) : root_(std::move(root)) {
    if (root_.empty()) root_ = ".";
}

std::optional<std::string> ContentStore::resolveScreen(const std::string& contentPath, std::string* why) const {
    if (!checkSegments(contentPath, false, why)) return std::nullopt;
    return checkedUnderRoot(root_, fs::path(root_) / (contentPath + ".json"), why);
}

std::optional<std::string> ContentStore::resolveBeside(const std::string& contentPath, const std::string& rel,
                                                       std::string* why) const {
    if (!checkSegments(contentPath, false, why)) return std::nullopt;
    if (!checkSegments(rel, true, why)) return std::nullopt;
    // Climbing is judged on the content-root relative form first, so "../x" from a file at the
    // root is refused even when the root's parent happens to hold an "x".
    fs::path folder = fs::path(contentPath).parent_path();
    fs::path joined = (folder / rel).lexically_normal();
    if (joined.empty() || *joined.begin() == "..") {
        if (why) *why = "path leaves the content root";
        return std::nullopt;
    }
    return checkedUnderRoot(root_, fs::path(root_) / joined, why);
}

std::shared_ptr<const ScreenDef> ContentStore::screen(const std::string& contentPath, std::string* error) {
    for (auto it = cache_.begin(); it != cache_.end(); ++it)
        if (it->first == contentPath) {
            auto hit = *it;
            cache_.erase(it);
            cache_.push_back(hit);
            return hit.second;
        }
    std::string why;
    std::string shown = contentPath + ".json";
    auto file = resolveScreen(contentPath, &why);
    if (!file) {
        if (error) *error = shown + ": " + why;
        return nullptr;
    }
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) {
        if (error) *error = shown + ": no such content file";
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        if (error) *error = shown + ": cannot be read";
        return nullptr;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        if (error) *error = shown + ": cannot be read";
        return nullptr;
    }
    auto def = parseScreen(text, shown, contentPath, *this, error);
    if (!def) return nullptr;
    def->file = *file;
    std::shared_ptr<const ScreenDef> out = def;
    cache_.emplace_back(contentPath, out);
    setCacheLimit(cacheLimit_);
    return out;
}

void ContentStore::setCacheLimit(size_t n) {
    cacheLimit_ = n;
    if (cache_.size() > n) cache_.erase(cache_.begin(), cache_.begin() + std::ptrdiff_t(cache_.size() - n));
}

}  // namespace rt
