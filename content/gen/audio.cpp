/*
 * Builds short sound effects as sums of sine waves, encodes them as 16-bit mono WAV files, and has
 * an external speech program make spoken ones. Effects go through Mix, which adds notes into a
 * double buffer and scales the result once at the end. Speech jobs are queued with request() and
 * handled by run(), which skips files whose stored text still matches, keeps several child
 * processes going, and writes a placeholder tone wherever speech fails. Files are written under a
 * ".part" name and then renamed, so a half-written file does not sit under the final name.
 */
#include "content/gen/audio.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gen::audio {

namespace fs = std::filesystem;

namespace {

// WAV numbers are little-endian, so the low byte goes first: 0x1234 is stored as 34 12.
void put16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back(static_cast<unsigned char>(v & 0xff));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}
void put32(std::vector<unsigned char>& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

// A float buffer mixed into, then scaled into 16 bits.
struct Mix {
    std::vector<double> s;
    // The extra sample makes up for the truncation and keeps the buffer from being empty.
    explicit Mix(double seconds) : s(size_t(seconds * kRate) + 1, 0.0) {}

    // A note with harmonics and an attack/exponential-decay envelope.
    void note(double start, double dur, double freq, double amp, const std::vector<double>& harmonics,
              double attack = 0.005, double decay = 4.0) {
        // Samples past the end of the buffer are dropped, so a note may be longer than the room
        // left for it.
        size_t b = size_t(start * kRate), n = size_t(dur * kRate);
        for (size_t i = 0; i < n && b + i < s.size(); ++i) {
            double t = double(i) / kRate;
            // The level rises linearly over attack seconds while the decay already runs from the
            // note's start. With decay 5 a note is down to exp(-4.5), about 1%, after 0.9 s.
            double env = std::min(1.0, t / attack) * std::exp(-decay * t);
            double release = std::min(1.0, (dur - t) / 0.02);  // no click at the end
            double v = 0;
            // Entry h is the strength of h + 1 times the base frequency, so {1.0, 0.0, 0.35}
            // sounds the base and its third multiple but not the second.
            for (size_t h = 0; h < harmonics.size(); ++h) v += harmonics[h] * std::sin(2 * M_PI * freq * double(h + 1) * t);
            s[b + i] += amp * env * std::max(0.0, release) * v;
        }
    }

    Pcm toPcm(double peak = 0.8) const {
        // The tiny floor keeps an all-zero buffer from causing a division by zero; silence then
        // stays silence.
        double m = 1e-9;
        for (double v : s) m = std::max(m, std::abs(v));
        // The loudest sample lands on peak, for example 0.8 * 32767, which rounds to 26214. Note
        // amplitudes therefore only set the balance within one sound; its overall loudness comes
        // from peak alone.
        double g = peak / m * 32767;
        Pcm p;
        p.samples.reserve(s.size());
        for (double v : s) p.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v * g, -32767.0, 32767.0))));
        return p;
    }
};

// Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 Hz and 57 gives 220 Hz.
double midi(int n) { return 440.0 * std::pow(2.0, (n - 69) / 12.0); }

}  // namespace

std::vector<unsigned char> wavBytes(const Pcm& pcm) {
    std::vector<unsigned char> b;
    std::uint32_t data = std::uint32_t(pcm.samples.size() * 2);
    b.reserve(44 + data);
    for (char c : std::string("RIFF")) b.push_back(static_cast<unsigned char>(c));
    // This size leaves out the first 8 bytes of the file. For 100 samples data is 200, this field
    // is 236 and the whole file is 244 bytes.
    put32(b, 36 + data);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<unsigned char>(c));
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, std::uint32_t(pcm.rate));
    // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
    // one channel of 2 bytes and must change together.
    put32(b, std::uint32_t(pcm.rate * 2));
    put16(b, 2);
    put16(b, 16);
    for (char c : std::string("data")) b.push_back(static_cast<unsigned char>(c));
    put32(b, data);
    for (std::int16_t v : pcm.samples) put16(b, static_cast<std::uint16_t>(v));
    return b;
}

// Returns true both when the file was written and when it already held these bytes; in the second
// case it is left untouched and keeps its modification time. error may be null.
bool writeFileIfChanged(const fs::path& file, const std::vector<unsigned char>& bytes, std::string* error) {
    std::error_code ec;
    // Comparing sizes first avoids reading a file that must differ anyway.
    if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == bytes.size()) {
        std::ifstream in(file, std::ios::binary);
        std::vector<unsigned char> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) return true;
    }
    // A failure here is not reported at once; it shows up when the temporary file cannot be
    // opened.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    fs::path tmp = file;
    tmp += ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            if (error) *error = "cannot write " + tmp.string();
            return false;
        }
    }
    fs::rename(tmp, file, ec);
    if (ec) {
        if (error) *error = "cannot write " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool writeWav(const fs::path& file, const Pcm& pcm, std::string* error) {
    return writeFileIfChanged(file, wavBytes(pcm), error);
}

// ---- effects -----------------------------------------------------------------------------

Pcm chime() {
    Mix m(0.9);
    const std::vector<double> bell{1.0, 0.0, 0.35, 0.0, 0.12, 0.0, 0.05};
    m.note(0.00, 0.9, midi(88), 0.6, bell, 0.003, 5.0);  // E6
    // Starts 0.12 s in and ends at 0.9 s, exactly the length of the mix; a longer note would be
    // cut off before its release ramp.
    m.note(0.12, 0.78, midi(95), 0.6, bell, 0.003, 5.0);  // B6
    return m.toPcm(0.7);
}

Pcm softTone() {
    Mix m(0.8);
    const std::vector<double> soft{1.0, 0.25, 0.08};
    m.note(0.00, 0.38, midi(55), 0.5, soft, 0.04, 2.5);  // G3
    m.note(0.32, 0.48, midi(52), 0.5, soft, 0.04, 2.5);  // E3
    return m.toPcm(0.45);
}

Pcm musicBox() {
    // Two bars of a lullaby in C major, 0.4 s a beat; the last note has died away by the end.
    const int tune[] = {72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 72};
    const double beat = 0.4;
    Mix m(beat * 16);
    const std::vector<double> box{1.0, 0.0, 0.25, 0.0, 0.08};
    for (int i = 0; i < 16; ++i) m.note(beat * i, beat * 1.5, midi(tune[i]), 0.4, box, 0.004, 4.5);
    // Every fourth tune note is doubled two octaves lower and held for 3.5 beats, as a bass line
    // under the melody.
    for (int i = 0; i < 16; i += 4) m.note(beat * i, beat * 3.5, midi(tune[i] - 24), 0.25, box, 0.01, 2.0);
    return m.toPcm(0.35);
}

Pcm click() {
    Mix m(0.05);
    m.note(0, 0.05, 1800, 1.0, {1.0, 0.3}, 0.0005, 90);
    return m.toPcm(0.5);
}

Pcm fanfare() {
    Mix m(1.7);
    const std::vector<double> brass{1.0, 0.6, 0.45, 0.3, 0.18, 0.1};
    const int notes[] = {72, 76, 79};  // C5 E5 G5
    // Each note lasts 0.02 s longer than the step to the next, which is the length of the release
    // ramp, so one fades out while the next comes in. The chord follows at 0.42, the fourth step.
    for (int i = 0; i < 3; ++i) m.note(0.14 * i, 0.16, midi(notes[i]), 0.5, brass, 0.01, 3.0);
    for (int n : {72, 76, 79, 84}) m.note(0.42, 1.25, midi(n), 0.32, brass, 0.02, 1.8);  // held C major chord
    const std::vector<double> bell{1.0, 0.0, 0.3};
    m.note(0.42, 1.0, midi(96), 0.25, bell, 0.002, 4.0);
    return m.toPcm(0.75);
}

Pcm sparkle() {
    Mix m(0.7);
    const std::vector<double> bell{1.0, 0.0, 0.25};
    const int notes[] = {91, 95, 98, 103};
    for (int i = 0; i < 4; ++i) m.note(0.07 * i, 0.45, midi(notes[i]), 0.4, bell, 0.002, 7.0);
    return m.toPcm(0.5);
}

Pcm placeholderTone() {
    Mix m(0.4);
    m.note(0, 0.4, midi(64), 0.3, {1.0, 0.2}, 0.05, 3.0);
    return m.toPcm(0.2);
}

// ---- speech ------------------------------------------------------------------------------

namespace {

// The sidecar holds the exact text a speech file was made from; "a.wav" gets "a.wav.txt".
fs::path sidecar(const fs::path& wav) {
    fs::path s = wav;
    s += ".txt";
    return s;
}

std::string readAll(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Starts `program -v cmn -s 150 -w out text`; returns the child's pid, or -1.
pid_t spawnSpeech(const std::string& program, const fs::path& out, const std::string& text) {
    std::string outS = out.string();
    std::vector<std::string> args{program, "-v", "cmn", "-s", "150", "-w", outS, text};
    // The pointers refer into args, so args must stay unchanged until execvp has used them. Both
    // are built before the fork, leaving the child only plain system calls to make.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, STDIN_FILENO);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        execvp(argv[0], argv.data());
        // Reached only if execvp failed. finish() reads 127 as "could not be started"; _exit
        // avoids running the parent's exit handlers and flushing its copied buffers in the child.
        _exit(127);
    }
    return pid;
}

}  // namespace

// Turns signs into spoken words and drops pictures, so "3+2=5" becomes "3加2等于5". A hyphen is
// replaced wherever it stands, not just between numbers.
std::string speakable(const std::string& text) {
    static const std::pair<const char*, const char*> words[] = {
        {"＋", "加"}, {"+", "加"}, {"－", "减"}, {"-", "减"}, {"＝", "等于"}, {"=", "等于"}, {"＞", "大于"},
        {">", "大于"}, {"＜", "小于"}, {"<", "小于"}, {"～", "到"}, {"~", "到"}, {"×", "乘"}, {"÷", "除以"},
    };
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [sign, word] : words) {
            size_t n = std::strlen(sign);
            if (text.compare(i, n, sign) == 0) {
                out += word;
                i += n;
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 sequence; the next line shortens it when the
        // text ends too early.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        len = std::min(len, text.size() - i);
        unsigned cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
        // Each following byte adds 6 bits: E2 AD 90 gives 2, then 0xAD, then 0x2B50, which is in
        // the list below and is dropped.
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        // pictures, their variation selectors and joiners are not read out
        bool picture = (cp >= 0x1f000 && cp <= 0x1faff) || (cp >= 0x2600 && cp <= 0x27bf) || cp == 0xfe0f || cp == 0x200d ||
                       cp == 0x2b50 || cp == 0x23f0;
        if (!picture) out.append(text, i, len);
        i += len;
    }
    return out;
}

// A WAV of 44 bytes is a bare header without sound, so it does not count. Only the text is
// compared; a different speech program does not make a file stale.
bool speechUpToDate(const fs::path& wav, const std::string& text) {
    std::error_code ec;
    return fs::is_regular_file(wav, ec) && fs::file_size(wav, ec) > 44 && fs::is_regular_file(sidecar(wav), ec) &&
           readAll(sidecar(wav)) == text;
}

Speech::Speech(std::string program, int jobs) : program_(std::move(program)), parallel_(jobs) {
    // hardware_concurrency() may return 0, and run() needs at least one slot to make progress.
    if (parallel_ <= 0) parallel_ = std::max(1, int(std::thread::hardware_concurrency()));
}

// A repeated path replaces the earlier text, so two processes never write the same ".part" file.
// Paths are compared as spelled, so one file should be named in one way.
void Speech::request(const fs::path& wav, const std::string& text) {
    for (auto& j : jobs_)
        if (j.wav == wav) {
            j.text = text;
            return;
        }
    jobs_.push_back({wav, text});
}

// Returns how many jobs ended with a placeholder. The queue is emptied, while cached_ and made_
// keep counting over repeated runs.
int Speech::run(std::ostream& log) {
    std::vector<Job> todo;
    for (auto& j : jobs_) {
        if (speechUpToDate(j.wav, j.text)) ++cached_;
        else todo.push_back(j);
    }
    jobs_.clear();

    int fallbacks = 0;
    auto fallBack = [&](const Job& j, const std::string& why) {
        log << "content-gen: warning: speech for " << j.wav.string() << " (\"" << j.text << "\"): " << why
            << "; using a placeholder tone\n";
        std::error_code ec;
        // Without its sidecar the placeholder is never taken for finished speech, so the next run
        // tries again.
        fs::remove(sidecar(j.wav), ec);
        std::string err;
        if (!writeWav(j.wav, placeholderTone(), &err)) log << "content-gen: warning: " << err << "\n";
        ++fallbacks;
    };
    auto finish = [&](const Job& j, const fs::path& part, int status) {
        std::error_code ec;
        // A zero exit status is not enough; the program must also have left a file with more than
        // a header in it.
        bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && fs::is_regular_file(part, ec) && fs::file_size(part, ec) > 44;
        if (!ok) {
            fs::remove(part, ec);
            std::string why = WIFEXITED(status) && WEXITSTATUS(status) == 127 ? program_ + " could not be started"
                                                                            : program_ + " failed";
            fallBack(j, why);
            return;
        }
        fs::rename(part, j.wav, ec);
        std::string err;
        std::vector<unsigned char> text(j.text.begin(), j.text.end());
        // The sidecar is written only once the speech is in place, because its presence vouches
        // for the WAV beside it.
        if (ec || !writeFileIfChanged(sidecar(j.wav), text, &err)) {
            fallBack(j, ec ? ec.message() : err);
            return;
        }
        ++made_;
    };

    std::map<pid_t, size_t> running;
    size_t next = 0;
    auto partOf = [](const Job& j) {
        fs::path p = j.wav;
        p += ".part";
        return p;
    };
    while (next < todo.size() || !running.empty()) {
        while (next < todo.size() && int(running.size()) < parallel_) {
            const Job& j = todo[next];
            std::error_code ec;
            fs::create_directories(j.wav.parent_path(), ec);
            pid_t pid = spawnSpeech(program_, partOf(j), j.text);
            if (pid < 0) fallBack(j, std::string("cannot start a process: ") + std::strerror(errno));
            else running[pid] = next;
            // Advances after a failed start too, since that job already has its placeholder.
            ++next;
        }
        // If every start failed there is no child to wait for; the outer condition decides whether
        // jobs remain.
        if (running.empty()) continue;
        int status = 0;
        pid_t done = waitpid(-1, &status, 0);
        if (done < 0) {
            if (errno == EINTR) continue;
            // No child left to wait for: whatever still runs is lost.
            for (auto& [pid, idx] : running) fallBack(todo[idx], "lost track of the speech process");
            running.clear();
            continue;
        }
        auto it = running.find(done);
        // waitpid(-1) collects any child of this process, so one not started here is ignored. Its
        // exit status is used up, so other code should not be waiting for children during run().
        if (it == running.end()) continue;
        size_t idx = it->second;
        running.erase(it);
        finish(todo[idx], partOf(todo[idx]), status);
    }
    return fallbacks;
}

}  // namespace gen::audio
