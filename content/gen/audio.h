#pragma once
// Sounds made at build time: a WAV writer, a few synthesized effects and spoken Mandarin prompts
// from espeak-ng (run as a child process, several at once, cached across builds).
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace gen::audio {

constexpr int kRate = 22050;

// Mono 16-bit PCM.
struct Pcm {
    int rate = kRate;
    std::vector<std::int16_t> samples;
    double seconds() const { return double(samples.size()) / rate; }
};

// The bytes of a PCM WAV file holding `pcm`.
std::vector<unsigned char> wavBytes(const Pcm& pcm);
// Writes the file unless it already holds exactly these bytes. False with `error` set on failure.
bool writeFileIfChanged(const std::filesystem::path& file, const std::vector<unsigned char>& bytes, std::string* error);
bool writeWav(const std::filesystem::path& file, const Pcm& pcm, std::string* error);

// The effects.
Pcm chime();     // bright, two rising bell notes: right
Pcm softTone();  // soft, low, falling: wrong, gently
Pcm click();     // a short tick: buttons
Pcm fanfare();   // a short rising arpeggio with a held chord: under the right-answer movies
Pcm sparkle();   // a light glitter of high notes
Pcm musicBox();  // a gentle music-box tune of a few seconds that loops without a seam
// What a narration becomes when speech cannot be made: a quiet short hum.
Pcm placeholderTone();

// Spoken prompts. request() collects them; run() makes the missing ones, at most `jobs` at once.
// A prompt is up to date when its WAV exists beside a sidecar "<wav>.txt" holding the same text.
// When the speech program is missing or fails, the prompt becomes placeholderTone() and a warning
// is printed; it never fails the build.
class Speech {
public:
    explicit Speech(std::string program = "espeak-ng", int jobs = 0);
    void request(const std::filesystem::path& wav, const std::string& text);
    // Returns the number of prompts that fell back to the placeholder.
    int run(std::ostream& log);
    size_t pending() const { return jobs_.size(); }
    int made() const { return made_; }
    int cached() const { return cached_; }

private:
    struct Job {
        std::filesystem::path wav;
        std::string text;
    };
    std::string program_;
    int parallel_;
    std::vector<Job> jobs_;
    int made_ = 0, cached_ = 0;
};

// The text as it should be read aloud: number-sentence signs and ranges become words
// ("3+2=5" -> "3加2等于5", "1～5" -> "1到5"), pictures (emoji) are left out.
std::string speakable(const std::string& text);

// True when `wav` and its sidecar say `text` was spoken into it.
bool speechUpToDate(const std::filesystem::path& wav, const std::string& text);

}  // namespace gen::audio
