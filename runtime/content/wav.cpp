#include <cstdint>
#include <string>

#include "runtime/content/store.h"

namespace rt {

namespace {

std::uint32_t le32(const std::vector<unsigned char>& b, size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t le16(const std::vector<unsigned char>& b, size_t at) {
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

bool tagIs(const std::vector<unsigned char>& b, size_t at, const char* tag) {
    return b[at] == tag[0] && b[at + 1] == tag[1] && b[at + 2] == tag[2] && b[at + 3] == tag[3];
}

}  // namespace

std::shared_ptr<SoundData> decodeWav(std::vector<unsigned char> bytes, std::string* error) {
    auto fail = [&](const std::string& w) -> std::shared_ptr<SoundData> {
        if (error) *error = "not a usable WAV file: " + w;
        return nullptr;
    };
    if (bytes.size() < 12 || !tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE"))
        return fail("no RIFF/WAVE header");

    bool haveFmt = false, haveData = false;
    size_t dataAt = 0, dataSize = 0;
    int format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;

    // Chunks follow the 12-byte header; each is id, 32-bit size, body, padded to an even length.
    // The RIFF size field is not trusted (writers get it wrong); the file's end is.
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = le32(bytes, at + 4);
        size_t body = at + 8;
        if (size > bytes.size() - body) return fail("a chunk runs past the end of the file");
        if (tagIs(bytes, at, "fmt ")) {
            if (haveFmt) return fail("two fmt chunks");
            if (size < 16) return fail("fmt chunk too short");
            haveFmt = true;
            format = le16(bytes, body);
            channels = le16(bytes, body + 2);
            rate = le32(bytes, body + 4);
            blockAlign = le16(bytes, body + 12);
            bits = le16(bytes, body + 14);
        } else if (tagIs(bytes, at, "data")) {
            if (haveData) return fail("two data chunks");
            haveData = true;
            dataAt = body;
            dataSize = size;
        }
        at = body + size + (size & 1);
    }
    if (!haveFmt) return fail("no fmt chunk");
    if (!haveData) return fail("no data chunk");
    if (format != 1) return fail("format " + std::to_string(format) + " is not PCM");
    if (channels != 1 && channels != 2) return fail(std::to_string(channels) + " channels (1 or 2 expected)");
    if (bits != 8 && bits != 16) return fail(std::to_string(bits) + " bits per sample (8 or 16 expected)");
    if (rate == 0 || rate > 384000) return fail("sample rate " + std::to_string(rate));
    if (blockAlign != channels * bits / 8) return fail("block size does not match channels and bits");

    auto out = std::make_shared<SoundData>();
    out->rate = int(rate);
    out->channels = channels;
    out->bitsPerSample = bits;
    // The samples alone are kept: a backend that wants a whole file makes one when it first plays
    // the sound (wavFileBytes), so a screen's sounds are held once, not twice.
    out->pcm.assign(bytes.begin() + std::ptrdiff_t(dataAt), bytes.begin() + std::ptrdiff_t(dataAt + dataSize));
    out->durationMs = double(dataSize / size_t(blockAlign)) * 1000.0 / double(rate);
    return out;
}

}  // namespace rt
