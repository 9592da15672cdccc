/*
 * Gives a test its own directory under the system's temporary one and deletes the whole tree when
 * the object dies. Files go in through write and wav, which create parent directories as needed,
 * and the reader is then given root(). The object must outlive whatever still reads from it.
 */
#pragma once
// A throw-away content root for runtime tests: screens written as JSON text, sounds as WAV files.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

class TempContent {
public:
    TempContent() {
        std::random_device rd;
        // Two random numbers in the name keep test processes that run side by side apart.
        dir_ = std::filesystem::temp_directory_path() / ("cw-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~TempContent() {
        std::error_code ec;
        // The overload with an error code does not throw on a failed delete, which in a destructor
        // would end the program.
        std::filesystem::remove_all(dir_, ec);
    }
    std::string root() const { return dir_.string(); }
    void write(const std::string& rel, const std::string& text) const {
        auto p = dir_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // A silent 16-bit mono WAV of the given length.
    void wav(const std::string& rel, double ms, int rate = 8000) const {
        auto p = dir_ / rel;
        std::filesystem::create_directories(p.parent_path());
        // 500 ms at 8000 Hz gives 4000 samples, so 8000 bytes of data.
        std::uint32_t samples = std::uint32_t(ms * rate / 1000.0);
        std::uint32_t data = samples * 2;
        std::vector<unsigned char> b;
        auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff); };
        auto u16 = [&](std::uint16_t v) { b.push_back(v & 0xff); b.push_back(v >> 8); };
        auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(t[i])); };
        // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the
        // data.
        tag("RIFF"); u32(36 + data); tag("WAVE");
        tag("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
        tag("data"); u32(data);
        b.resize(b.size() + data, 0);
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }

private:
    std::filesystem::path dir_;
};

}  // namespace testing_support
