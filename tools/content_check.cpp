// content-check FILE...: loads each content file the way the runtime does and says "ok FILE" or
// "error FILE: <what and where>". Exit 0 when every file is fine, 1 when any is not, 2 on bad usage.
//
// The content root of a file is the nearest folder at or above it that holds start.json (the
// folder of the file itself when there is none); its content path is the file's path under that
// root without ".json".
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>

#include "app/behaviours.h"
#include "runtime/content/store.h"

namespace fs = std::filesystem;

namespace {

fs::path findRoot(const fs::path& file) {
    fs::path dir = file.parent_path();
    for (fs::path d = dir; !d.empty(); d = d.parent_path()) {
        std::error_code ec;
        if (fs::is_regular_file(d / "start.json", ec)) return d;
        if (d == d.parent_path()) break;
    }
    return dir;
}

// Empty when fine, else the diagnostic (without the leading file name for faults found before
// parsing; the parser's own diagnostics already name the file).
std::string check(const std::string& arg) {
    std::error_code ec;
    fs::path file = fs::absolute(fs::path(arg), ec);
    if (ec) return arg + ": cannot be resolved";
    file = file.lexically_normal();
    if (file.extension() != ".json") return arg + ": not a .json content file";
    if (!fs::is_regular_file(file, ec)) return arg + ": no such file";

    fs::path root = findRoot(file);
    fs::path rel = file.lexically_relative(root);
    std::string contentPath = rel.replace_extension().generic_string();

    rt::ContentStore store(root.string());
    std::string why;
    if (!store.resolveScreen(contentPath, &why)) return arg + ": content path " + contentPath + ": " + why;

    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || (!in && !in.eof())) return arg + ": cannot be read";

    std::string error;
    if (!rt::parseScreen(text, arg, contentPath, store, &error)) return error.empty() ? arg + ": not loaded" : error;
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    bool usage = argc < 2;
    for (int i = 1; i < argc; ++i) usage = usage || argv[i][0] == '-' || argv[i][0] == '\0';
    if (usage) {
        std::cerr << "usage: content-check FILE...\n";
        return 2;
    }
    app::registerAllBehaviours();
    bool allOk = true;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string error;
        try {
            error = check(arg);
        } catch (const std::exception& e) {
            error = arg + ": " + e.what();
        }
        if (error.empty()) {
            std::cout << "ok " << arg << "\n";
        } else {
            std::cout << "error " << error << "\n";
            allOk = false;
        }
    }
    return allOk ? 0 : 1;
}
