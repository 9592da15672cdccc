#include "runtime/desktop/audio_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "runtime/defs.h"

namespace rt {

std::mutex SdlAudio::queueMutex_;
std::vector<int> SdlAudio::queue_;
SdlAudio* SdlAudio::instance_ = nullptr;

namespace {

constexpr int kChannels = 64;
constexpr int kMaxChannels = 256;

void put16(std::vector<unsigned char>& v, unsigned x) {
    v.push_back(x & 0xff);
    v.push_back((x >> 8) & 0xff);
}
void put32(std::vector<unsigned char>& v, unsigned long x) {
    for (int i = 0; i < 4; ++i) v.push_back((x >> (8 * i)) & 0xff);
}

// alsa-lib writes its own error lines to standard error when there is no sound device (and SDL
// then reports the failure to us anyway, which we say in one line). SDL loads the library at run
// time; loading it first and giving it a handler that says nothing quiets the copy SDL gets too.
extern "C" void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
    static const bool done = [] {
        void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!lib) return false;  // no ALSA here: nothing to quiet
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto set = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
        if (set) set(&quietAlsaError);
        return true;  // the library stays loaded, so the handler stays in place
    }();
    (void)done;
}

}  // namespace

std::vector<unsigned char> wavFileBytes(const SoundData& d) {
    std::vector<unsigned char> w;
    unsigned channels = d.channels > 0 ? unsigned(d.channels) : 1;
    unsigned bits = d.bitsPerSample > 0 ? unsigned(d.bitsPerSample) : 16;
    unsigned long rate = d.rate > 0 ? unsigned(d.rate) : 22050;
    unsigned block = channels * ((bits + 7) / 8);
    w.insert(w.end(), {'R', 'I', 'F', 'F'});
    put32(w, 36 + d.pcm.size());
    w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(w, 16);
    put16(w, 1);  // PCM
    put16(w, channels);
    put32(w, rate);
    put32(w, rate * block);
    put16(w, block);
    put16(w, bits);
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    put32(w, d.pcm.size());
    w.insert(w.end(), d.pcm.begin(), d.pcm.end());
    return w;
}

std::unique_ptr<SdlAudio> SdlAudio::open(std::string* why) {
    auto fail = [&](std::string m) {
        if (why) *why = std::move(m);
        return nullptr;
    };
    {
        std::lock_guard<std::mutex> l(queueMutex_);
        if (instance_) return fail("the mixer is already open");
    }
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no audio: ") + SDL_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0 &&
        Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string e = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("no audio device: " + e);
    }
    std::unique_ptr<SdlAudio> a(new SdlAudio());
    a->slots_.resize(std::size_t(Mix_AllocateChannels(kChannels)));
    {
        std::lock_guard<std::mutex> l(queueMutex_);
        queue_.clear();
        instance_ = a.get();
    }
    Mix_ChannelFinished(&SdlAudio::channelFinished);
    return a;
}

SdlAudio::~SdlAudio() {
    Mix_ChannelFinished(nullptr);
    {
        std::lock_guard<std::mutex> l(queueMutex_);
        instance_ = nullptr;
        queue_.clear();
    }
    // Channels outliving the backend must not call back into it: mark them stopped.
    for (auto& c : playing()) c->stop();
    Mix_HaltChannel(-1);
    for (auto& [k, v] : cache_) Mix_FreeChunk(v.chunk);
    cache_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::channelFinished(int mixerChannel) {
    // Runs on the audio thread (or inside Mix_HaltChannel): record it and nothing else.
    std::lock_guard<std::mutex> l(queueMutex_);
    if (instance_) queue_.push_back(mixerChannel);
}

Mix_Chunk* SdlAudio::chunkFor(const std::shared_ptr<const SoundData>& d) {
    if (auto it = cache_.find(d.get()); it != cache_.end()) return it->second.chunk;
    dropUnheldChunks();
    std::vector<unsigned char> made;
    const std::vector<unsigned char>* bytes = &d->fileBytes;
    if (bytes->empty()) {
        made = wavFileBytes(*d);
        bytes = &made;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        std::string m = std::string("sound: cannot decode the sound data: ") + Mix_GetError();
        if (diag_) diag_(m);
        else std::cerr << m << '\n';
        return nullptr;
    }
    cache_[d.get()] = Cached{d, chunk};
    return chunk;
}

// A mixer chunk holds the sound converted to the device's format (often four times the samples):
// once no screen and no channel holds the sound any more, its chunk goes. A channel that plays it
// holds it, so a chunk is never freed while the mixer plays it.
void SdlAudio::dropUnheldChunks() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.keep.use_count() == 1) {
            Mix_FreeChunk(it->second.chunk);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlAudio::start(const std::shared_ptr<Channel>& c, double nowMs) {
    if (!c || !c->data()) return false;
    Mix_Chunk* chunk = chunkFor(c->data());
    if (!chunk) return false;
    int ch = Mix_PlayChannel(-1, chunk, 0);
    if (ch < 0 && int(slots_.size()) < kMaxChannels) {
        slots_.resize(std::size_t(Mix_AllocateChannels(int(slots_.size()) * 2)));
        ch = Mix_PlayChannel(-1, chunk, 0);
    }
    if (ch < 0 || ch >= int(slots_.size())) {
        std::string m = std::string("sound: no free channel: ") + Mix_GetError();
        if (diag_) diag_(m);
        else std::cerr << m << '\n';
        return false;
    }
    // A channel still held here ended naturally and its end was not delivered yet: the mixer only
    // hands out free channels. Keep its end for the next poll.
    if (auto& old = slots_[std::size_t(ch)]; old && old != c) {
        if (old->playing()) ended_.push_back(old);
    }
    slots_[std::size_t(ch)] = c;
    c->started(ch, nowMs + c->data()->durationMs);
    return true;
}

void SdlAudio::stop(Channel& c) {
    // The channel is already marked stopped (Channel::stop); the halt's finished report that
    // follows finds its slot empty and delivers nothing.
    std::erase_if(ended_, [&](auto& p) { return p.get() == &c; });
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].get() == &c) {
            auto keep = std::move(slots_[i]);
            slots_[i].reset();
            Mix_HaltChannel(int(i));
            return;
        }
    }
}

void SdlAudio::poll(double) {
    std::vector<int> done;
    {
        std::lock_guard<std::mutex> l(queueMutex_);
        done.swap(queue_);
    }
    for (int ch : done) {
        if (ch < 0 || ch >= int(slots_.size())) continue;
        auto& slot = slots_[std::size_t(ch)];
        // A stale report (a halt, or an end whose channel was already taken again) finds the slot
        // empty or playing a newer sound.
        if (!slot || Mix_Playing(ch)) continue;
        ended_.push_back(std::move(slot));
        slot.reset();
    }
    auto ends = std::move(ended_);
    ended_.clear();
    for (auto& c : ends) c->finished();
}

std::vector<std::shared_ptr<Channel>> SdlAudio::playing() const {
    std::vector<std::shared_ptr<Channel>> out;
    for (auto& c : slots_)
        if (c) out.push_back(c);
    for (auto& c : ended_) out.push_back(c);
    return out;
}

std::unique_ptr<AudioBackend> makeDesktopAudio(std::string* note) {
    auto say = [&](std::string m) {
        if (note) *note = std::move(m);
    };
    const char* env = SDL_getenv("SDL_AUDIODRIVER");
    if (env && (std::strcmp(env, "dummy") == 0 || std::strcmp(env, "disk") == 0 || std::strcmp(env, "none") == 0 ||
                *env == 0)) {
        say(std::string("sound: no audio device (SDL_AUDIODRIVER=") + env + "), sounds keep time silently");
        return std::make_unique<HeadlessAudio>();
    }
    std::string why;
    if (auto a = SdlAudio::open(&why)) {
        const char* drv = SDL_GetCurrentAudioDriver();
        if (drv && (std::strcmp(drv, "dummy") == 0 || std::strcmp(drv, "disk") == 0)) {
            say(std::string("sound: only the ") + drv + " audio driver, sounds keep time silently");
            return std::make_unique<HeadlessAudio>();
        }
        say(std::string("sound: ") + (drv ? drv : "?"));
        return a;
    }
    say("sound: " + why + ", sounds keep time silently");
    return std::make_unique<HeadlessAudio>();
}

}  // namespace rt
