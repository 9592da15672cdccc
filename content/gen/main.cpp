// content-gen: writes every content file of the default content, and its sounds.
//   content-gen --out DIR [--speech PROGRAM] [--jobs N] [--only FAMILY]... [--list]
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <set>
#include <string>

#include "content/gen/generator.h"

namespace {

// Prints the reason and the usage line to stderr and returns 2, so a bad command line can be told
// from a failed run, which exits with 1.
int usage(const std::string& why) {
    std::cerr << "content-gen: " << why << "\n"
              << "usage: content-gen --out DIR [--speech PROGRAM] [--jobs N] [--only FAMILY]... [--list]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, speech = "espeak-ng";
    int jobs = 0;
    bool list = false;
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the current option by advancing i, so the loop does not read it
        // again as an option. At the end of the list it returns false and leaves v as it was.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--out") {
            if (!value(out)) return usage("--out needs a folder");
        } else if (a == "--speech") {
            if (!value(speech)) return usage("--speech needs a program");
        } else if (a == "--jobs") {
            if (!value(v)) return usage("--jobs needs a number");
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // The whole text must be a number in range: "8x" stops strtol at x, an empty text
            // gives 0 and fails n < 1, and an overflowing number is clamped to a limit of long,
            // outside 1..256.
            if (!end || *end || n < 1 || n > 256) return usage("--jobs needs a number 1..256, found " + v);
            jobs = int(n);
        } else if (a == "--only") {
            if (!value(v)) return usage("--only needs a family name");
            only.insert(v);
        } else if (a == "--list") {
            list = true;
        } else {
            return usage("unknown argument " + a);
        }
    }

    auto fams = gen::families();
    // Sorting by name makes the listing and the run order independent of the order in which
    // families() returns them.
    std::sort(fams.begin(), fams.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    if (list) {
        for (const auto& f : fams) std::cout << f.name << "\n";
        return 0;
    }
    if (out.empty()) return usage("--out is required");
    // Names are checked before the generator exists, so a misspelt one ends the program before a
    // family has run.
    for (const auto& name : only)
        if (std::none_of(fams.begin(), fams.end(), [&](const auto& f) { return f.name == name; }))
            return usage("no family named " + name + " (see --list)");

    gen::Generator g(out, speech, jobs);
    int failed = 0;
    for (const auto& f : fams) {
        if (!only.empty() && !only.contains(f.name)) continue;
        // A family that throws is reported and counted, and the families after it still run; the
        // count makes the exit status 1.
        try {
            f.run(g);
        } catch (const std::exception& e) {
            std::cerr << "content-gen: error in family " << f.name << ": " << e.what() << "\n";
            ++failed;
        }
    }
    int errors = g.finish(std::cout);
    return failed || errors ? 1 : 0;
}
