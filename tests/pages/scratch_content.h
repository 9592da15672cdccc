#pragma once
// A scratch content root holding one generated page under another path, with some of its named
// layers left out, and any other change made to its file: bad content for the tests that a page
// names what is wrong and does not crash, or a variant of a page without what its content adds.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace page_tests {

class ScratchContent {
public:
    ScratchContent(const std::filesystem::path& contentRoot, const std::string& from, const std::string& to,
                   const std::vector<std::string>& dropLayers = {},
                   const std::function<void(nlohmann::ordered_json&)>& edit = {}) {
        namespace fs = std::filesystem;
        root = fs::temp_directory_path() / ("scratch_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories((root / to).parent_path());
        // The sounds it names: the shared effects and its own spoken ones, beside it.
        fs::copy(contentRoot / "sounds", root / "sounds");
        const fs::path src = contentRoot / from;
        for (const auto& e : fs::directory_iterator(src.parent_path()))
            if (e.path().filename().string().rfind(src.filename().string() + ".", 0) == 0 && e.path().extension() == ".wav")
                fs::copy_file(e.path(), (root / to).parent_path() / e.path().filename());
        std::ifstream in(contentRoot / (from + ".json"));
        auto j = nlohmann::ordered_json::parse(in, nullptr, false);
        ok = !j.is_discarded();
        if (!ok) return;
        auto& layers = j["timeline"]["layers"];
        for (auto it = layers.begin(); it != layers.end();) {
            bool drop = it->contains("name") && std::find(dropLayers.begin(), dropLayers.end(), (*it)["name"]) != dropLayers.end();
            it = drop ? layers.erase(it) : it + 1;
        }
        if (edit) edit(j);
        std::ofstream(root / (to + ".json")) << j.dump();
    }
    ~ScratchContent() { std::filesystem::remove_all(root); }
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;
    std::filesystem::path root;
    bool ok = false;

private:
    static inline int counter = 0;
};

}  // namespace page_tests
