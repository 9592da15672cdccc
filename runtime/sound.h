#pragma once
// Sound channels. A channel plays one library sound once; stopping it fires no end event; playing
// to its end fires the end event once, on the main thread between frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/defs.h"
#include "runtime/events.h"

namespace rt {

class AudioBackend;

class Channel : public std::enable_shared_from_this<Channel> {
public:
    Channel(AudioBackend& backend, std::string symbol, std::shared_ptr<const SoundData> data)
        : backend_(backend), symbol_(std::move(symbol)), data_(std::move(data)) {}
    const std::string& symbol() const { return symbol_; }
    bool playing() const { return playing_; }
    void stop();
    void onEnd(ListenerKey key, std::function<void()> fn);
    void offEnd(const ListenerKey& key);

    // Internal
    void started(int id, double endsAtMs) { id_ = id; playing_ = true; endsAt_ = endsAtMs; }
    void finished();  // natural end: fires the end listeners
    int id() const { return id_; }
    // The liveness of the screen that played it (its end listeners are that screen's).
    void setOwner(std::weak_ptr<bool> alive) { owner_ = std::move(alive); owned_ = true; }
    double endsAt() const { return endsAt_; }
    const std::shared_ptr<const SoundData>& data() const { return data_; }

private:
    AudioBackend& backend_;
    std::string symbol_;
    std::shared_ptr<const SoundData> data_;
    int id_ = -1;
    bool playing_ = false;
    double endsAt_ = 0;
    std::weak_ptr<bool> owner_;
    bool owned_ = false;
    std::vector<std::pair<ListenerKey, std::shared_ptr<std::function<void()>>>> end_;
};

// Where sounds go. The headless backend keeps each sound's real length on the stage clock.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Start the channel's sound now; returns false when nothing could be started.
    virtual bool start(const std::shared_ptr<Channel>& c, double nowMs) = 0;
    virtual void stop(Channel& c) = 0;
    // Deliver end events that are due at `nowMs` (called by the stage between frames).
    virtual void poll(double nowMs) = 0;
    // The channels that are playing now.
    virtual std::vector<std::shared_ptr<Channel>> playing() const = 0;
    void stopAll() {
        for (auto& c : playing()) c->stop();
    }
};

class HeadlessAudio : public AudioBackend {
public:
    bool start(const std::shared_ptr<Channel>& c, double nowMs) override;
    void stop(Channel& c) override;
    void poll(double nowMs) override;
    std::vector<std::shared_ptr<Channel>> playing() const override { return active_; }

private:
    std::vector<std::shared_ptr<Channel>> active_;
    int nextId_ = 1;
};

}  // namespace rt
