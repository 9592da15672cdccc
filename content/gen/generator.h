#pragma once
// The content generator: writes screens and their sounds into the output folder. Page families
// register a function that adds their screens (CONTENT_FAMILY below); main() runs them all.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "content/gen/audio.h"
#include "content/gen/json_screen.h"

namespace gen {

class Generator {
public:
    explicit Generator(std::filesystem::path out, std::string speechProgram = "espeak-ng", int jobs = 0);

    const std::filesystem::path& out() const { return out_; }

    // Writes <out>/<screen path>.json. A screen path written twice is an error (reported, counted).
    void write(const Screen& s);

    // Adds to `s` a sound symbol `symbol` playing the shared effect `effect` (one of chime,
    // soft_tone, click, fanfare, sparkle, music_box), kept once in <out>/sounds/. Returns the symbol name.
    std::string effect(Screen& s, const std::string& symbol, const std::string& effect);

    // Adds to `s` a sound symbol `symbol` speaking `text` (Mandarin), in the file
    // "<screen base name>.<symbol>.wav" beside the screen. Returns the symbol name.
    std::string speech(Screen& s, const std::string& symbol, const std::string& text);

    // Makes the queued speech; returns the number of problems (files that could not be written).
    int finish(std::ostream& log);

    int errors() const { return errors_; }
    size_t screensWritten() const { return written_.size(); }

private:
    std::filesystem::path out_;
    audio::Speech speech_;
    std::set<std::string> written_, effects_;
    int errors_ = 0;
};

using Family = void (*)(Generator&);

struct FamilyEntry {
    std::string name;
    Family run;
};
std::vector<FamilyEntry>& families();

struct FamilyRegistrar {
    FamilyRegistrar(const char* name, Family f) { families().push_back({name, f}); }
};

}  // namespace gen

// In a page family's source file (content/families/<family>.cpp):
//   static void addScreens(gen::Generator& g) { ... g.write(screen); ... }
//   CONTENT_FAMILY(my_family, addScreens);
// Families run in the order of their names.
#define CONTENT_FAMILY(id, fn) static const ::gen::FamilyRegistrar contentFamily_##id(#id, fn)
