/*
 * Saves built screens as JSON under the output folder and supplies the sounds they name. An effect
 * is synthesized and saved when first asked for, while speech is only queued until finish() makes
 * it, so finish() must come after the last speech() call. Both sound calls add a symbol to the
 * screen they are given, so they belong before write() of that screen. Failed screen or effect
 * writes and repeated screen paths raise one count, which finish() returns.
 */
#include "content/gen/generator.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace gen {

namespace fs = std::filesystem;

// A function-local static is built on the first call, so registrars in other source files can add
// entries during static initialization in any order.
std::vector<FamilyEntry>& families() {
    static std::vector<FamilyEntry> list;
    return list;
}

Generator::Generator(fs::path out, std::string speechProgram, int jobs)
    : out_(std::move(out)), speech_(std::move(speechProgram), jobs) {}

void Generator::write(const Screen& s) {
    if (!written_.insert(s.path()).second) {
        std::cerr << "content-gen: error: screen " << s.path() << " is written twice\n";
        ++errors_;
        return;
    }
    std::string text = s.toJson().dump(1, '\t') + "\n";
    std::string err;
    if (!audio::writeFileIfChanged(out_ / (s.path() + ".json"), std::vector<unsigned char>(text.begin(), text.end()), &err)) {
        std::cerr << "content-gen: error: " << err << "\n";
        ++errors_;
    }
}

std::string Generator::effect(Screen& s, const std::string& symbol, const std::string& effect) {
    if (!effects_.contains(effect)) {
        audio::Pcm pcm;
        if (effect == "chime") pcm = audio::chime();
        else if (effect == "soft_tone") pcm = audio::softTone();
        else if (effect == "click") pcm = audio::click();
        else if (effect == "fanfare") pcm = audio::fanfare();
        else if (effect == "sparkle") pcm = audio::sparkle();
        else if (effect == "music_box") pcm = audio::musicBox();
        else throw std::invalid_argument("unknown sound effect " + effect);
        std::string err;
        if (!audio::writeWav(out_ / "sounds" / (effect + ".wav"), pcm, &err)) {
            std::cerr << "content-gen: error: " << err << "\n";
            ++errors_;
        }
        // Recorded even when the write failed, so a bad file is reported once, not for each screen
        // using it.
        effects_.insert(effect);
    }
    return s.sound(symbol, s.fromRoot("sounds/" + effect + ".wav"));
}

std::string Generator::speech(Screen& s, const std::string& symbol, const std::string& text) {
    std::string file = s.baseName() + "." + symbol + ".wav";
    fs::path wav = out_ / fs::path(s.path()).parent_path() / file;
    speech_.request(wav, audio::speakable(text));
    return s.sound(symbol, file);
}

int Generator::finish(std::ostream& log) {
    // Read before run(), so the total holds even if run() empties the queue.
    size_t n = speech_.pending();
    int fallbacks = speech_.run(log);
    log << "content-gen: " << written_.size() << " screens, " << n << " spoken prompts (" << speech_.made() << " made, "
        << speech_.cached() << " cached, " << fallbacks << " placeholders)\n";
    return errors_;
}

}  // namespace gen
