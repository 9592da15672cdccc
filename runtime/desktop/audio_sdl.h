#pragma once
// Sound through the SDL mixer. The mixer reports finished channels on its audio thread; the
// backend only queues them there and turns them into end events in poll(), on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/sound.h"

struct Mix_Chunk;

namespace rt {

class SdlAudio : public AudioBackend {
public:
    // Opens the mixer on SDL's current audio driver; nullptr when there is no device (the reason
    // goes to *why). One instance at a time: the mixer is process-wide.
    static std::unique_ptr<SdlAudio> open(std::string* why = nullptr);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool start(const std::shared_ptr<Channel>& c, double nowMs) override;
    void stop(Channel& c) override;
    void poll(double nowMs) override;
    std::vector<std::shared_ptr<Channel>> playing() const override;

    // Where diagnostics go (undecodable sound data); stderr by default.
    void setDiagnostics(std::function<void(const std::string&)> f) { diag_ = std::move(f); }
    std::size_t cachedSounds() const { return cache_.size(); }

private:
    SdlAudio() = default;
    static void channelFinished(int mixerChannel);  // audio thread
    Mix_Chunk* chunkFor(const std::shared_ptr<const SoundData>& d);
    void dropUnheldChunks();

    struct Cached {
        std::shared_ptr<const SoundData> keep;  // the key's address stays unique while cached
        Mix_Chunk* chunk = nullptr;
    };
    std::map<const SoundData*, Cached> cache_;
    std::vector<std::shared_ptr<Channel>> slots_;   // by mixer channel: the channel playing there
    std::vector<std::shared_ptr<Channel>> ended_;   // ended naturally, end event not yet delivered
    std::function<void(const std::string&)> diag_;

    static std::mutex queueMutex_;
    static std::vector<int> queue_;      // mixer channels reported finished, guarded by queueMutex_
    static SdlAudio* instance_;          // guarded by queueMutex_
};

// The desktop's sound: the SDL mixer when there is a real audio device, otherwise the headless
// backend on the stage clock (no device, a failed open, or the dummy driver), so sounds still end
// on time. `note` says which was chosen and why.
std::unique_ptr<AudioBackend> makeDesktopAudio(std::string* note = nullptr);

// A complete WAV file for raw PCM (for sound data that carries only samples).
std::vector<unsigned char> wavFileBytes(const SoundData& d);

}  // namespace rt
