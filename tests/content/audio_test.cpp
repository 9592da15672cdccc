// The generator's sounds: WAV files the runtime reads back, and spoken prompts made once, remade
// when their text changes and replaced by a placeholder when speech cannot be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/gen/audio.h"
#include "runtime/content/store.h"

namespace fs = std::filesystem;
using namespace gen::audio;

namespace {

// The process id keeps test runs at the same time out of each other's folders, and anything left
// under the same name is wiped first.
fs::path freshDir(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("content_tests_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// A file that cannot be opened reads as an empty string, so a missing log shows up as a failed
// search in the caller.
std::string readText(const fs::path& f) {
    std::ifstream in(f);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A stand-in for the speech program: logs each text it is asked for and writes a small WAV.
fs::path fakeSpeech(const fs::path& dir, int exitCode = 0) {
    // The tone is written before the script, which only copies it to the requested output.
    fs::path tone = dir / "tone.wav";
    std::string err;
    EXPECT_TRUE(writeWav(tone, chime(), &err)) << err;
    fs::path prog = dir / "fake-speech";
    // The script exits with 3 unless its first five arguments are exactly the expected ones, then
    // logs the text from argument 7. With a nonzero exitCode it stops after logging and before the
    // copy, so no output appears. The stream is a temporary, so the file is closed before it is
    // made executable.
    std::ofstream(prog) << "#!/bin/sh\n"
                        << "# -v cmn -s 150 -w OUT TEXT\n"
                        << "[ \"$1 $2 $3 $4 $5\" = \"-v cmn -s 150 -w\" ] || exit 3\n"
                        << "echo \"$7\" >> '" << (dir / "log").string() << "'\n"
                        << (exitCode ? "exit " + std::to_string(exitCode) + "\n" : "")
                        << "cp '" << tone.string() << "' \"$6\"\n";
    fs::permissions(prog, fs::perms::owner_all);
    return prog;
}

}  // namespace

TEST(Audio, EffectsReadBackAsTheirLength) {
    struct Case {
        const char* name;
        Pcm pcm;
        double minS, maxS;
    };
    const Case cases[] = {
        {"chime", chime(), 0.5, 1.5},   {"soft tone", softTone(), 0.5, 1.5}, {"click", click(), 0.01, 0.15},
        {"fanfare", fanfare(), 1.0, 2.5}, {"sparkle", sparkle(), 0.3, 1.0},  {"placeholder", placeholderTone(), 0.2, 0.6},
    };
    for (const auto& c : cases) {
        std::string err;
        auto data = rt::decodeWav(wavBytes(c.pcm), &err);
        ASSERT_TRUE(data) << c.name << ": " << err;
        EXPECT_EQ(data->rate, kRate) << c.name;
        EXPECT_EQ(data->channels, 1) << c.name;
        EXPECT_EQ(data->bitsPerSample, 16) << c.name;
        // Compares the decoded length with the length the samples give, within one millisecond.
        EXPECT_NEAR(data->durationMs, c.pcm.seconds() * 1000, 1) << c.name;
        EXPECT_GE(c.pcm.seconds(), c.minS) << c.name;
        EXPECT_LE(c.pcm.seconds(), c.maxS) << c.name;
        // audible, and never clipped
        int peak = 0;
        // Widening to int first lets the lowest 16-bit value, -32768, count as 32768 and fail the
        // upper bound, as a sample at 32767 does.
        for (auto v : c.pcm.samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 3000) << c.name;
        EXPECT_LT(peak, 32767) << c.name;
    }
}

TEST(Audio, WriteLeavesAnUnchangedFileAlone) {
    fs::path d = freshDir("write");
    std::string err;
    ASSERT_TRUE(writeWav(d / "a" / "click.wav", click(), &err)) << err;
    auto t0 = fs::last_write_time(d / "a" / "click.wav");
    // Moving the file time back an hour makes any rewrite visible, however coarse the file
    // system's clock is.
    fs::last_write_time(d / "a" / "click.wav", t0 - std::chrono::hours(1));
    ASSERT_TRUE(writeWav(d / "a" / "click.wav", click(), &err)) << err;
    EXPECT_EQ(fs::last_write_time(d / "a" / "click.wav"), t0 - std::chrono::hours(1));
    // Different samples under the same name must be written, or a changed effect would never reach
    // the disk.
    ASSERT_TRUE(writeWav(d / "a" / "click.wav", chime(), &err)) << err;
    EXPECT_NE(fs::last_write_time(d / "a" / "click.wav"), t0 - std::chrono::hours(1));
    fs::remove_all(d);
}

// The first run makes three prompts. The second asks for two of them, one unchanged and one with
// new text, so it should find one cached and call the program once more.
TEST(Speech, MadeOnceThenCachedUntilTheTextChanges) {
    fs::path d = freshDir("cache");
    fs::path prog = fakeSpeech(d);
    std::ostringstream log;
    {
        Speech s(prog.string(), 2);
        s.request(d / "out" / "p.sond.wav", "数一数");
        s.request(d / "out" / "p.title_sond.wav", "第一课");
        s.request(d / "out" / "q.sond.wav", "比一比");
        EXPECT_EQ(s.run(log), 0) << log.str();
        EXPECT_EQ(s.made(), 3);
    }
    EXPECT_TRUE(speechUpToDate(d / "out" / "p.sond.wav", "数一数"));
    std::string first = readText(d / "log");
    for (const char* t : {"数一数\n", "第一课\n", "比一比\n"}) EXPECT_NE(first.find(t), std::string::npos) << first;
    {
        // A new Speech object starts with nothing in memory, so the cached result has to come from
        // what the first run left on disk.
        Speech s(prog.string(), 2);
        s.request(d / "out" / "p.sond.wav", "数一数");
        s.request(d / "out" / "p.title_sond.wav", "第二课");
        EXPECT_EQ(s.run(log), 0) << log.str();
        EXPECT_EQ(s.cached(), 1);
        EXPECT_EQ(s.made(), 1);
    }
    std::string calls = readText(d / "log");
    // Three calls from the first run and one from the second make four log lines; a fifth would
    // mean that the unchanged prompt was spoken again.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), '\n'), 4) << calls;
    EXPECT_NE(calls.find("第二课"), std::string::npos);
    EXPECT_TRUE(speechUpToDate(d / "out" / "p.title_sond.wav", "第二课"));
    // The file now belongs to the new text, so asking with the old one must not match.
    EXPECT_FALSE(speechUpToDate(d / "out" / "p.title_sond.wav", "第一课"));
    fs::remove_all(d);
}

TEST(Speech, FailureGivesAPlaceholderAndAWarning) {
    struct Case {
        const char* name;
        bool missingProgram;
        int exitCode;
    };
    // Covers a program that cannot be started and one that starts but reports an error; both must
    // end in the same way. The exit code is not used in the first case.
    for (const Case c : {Case{"missing program", true, 0}, Case{"program fails", false, 1}}) {
        fs::path d = freshDir("fail");
        fs::path prog = c.missingProgram ? d / "no-such-program" : fakeSpeech(d, c.exitCode);
        std::ostringstream log;
        Speech s(prog.string(), 4);
        s.request(d / "p.sond.wav", "数一数");
        EXPECT_EQ(s.run(log), 1) << c.name;
        EXPECT_NE(log.str().find("warning"), std::string::npos) << c.name;
        std::string err;
        std::ifstream in(d / "p.sond.wav", std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The placeholder has to be a WAV the runtime can decode, so that the content still plays
        // without real speech.
        EXPECT_TRUE(rt::decodeWav(bytes, &err)) << c.name << ": " << err;
        // not taken for real speech next time
        EXPECT_FALSE(speechUpToDate(d / "p.sond.wav", "数一数")) << c.name;
        // No partial output may stay behind beside the finished file.
        EXPECT_FALSE(fs::exists(d / "p.sond.wav.part")) << c.name;
        fs::remove_all(d);
    }
}

// Covers signs in ASCII and full-width form, a range sign read as a word, and emoji dropped from
// the middle or the start of a text. The last case has no signs and must come through unchanged.
TEST(Speech, SignsAreReadAsWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"3+2=5", "3加2等于5"},
        {"5－1＝4", "5减1等于4"},
        {"1～5的认识", "1到5的认识"},
        {"7>6，6<7", "7大于6，6小于7"},
        {"数一数🍎有几个？", "数一数有几个？"},
        {"⭐️真棒", "真棒"},
        {"第几", "第几"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(speakable(in), out) << in;
}
