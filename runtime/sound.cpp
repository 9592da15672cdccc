/*
 * Plays channels against a clock time passed in by the caller. HeadlessAudio::start works out when
 * a channel ends; poll later takes the channels whose time has come off the active list and calls
 * finished, which runs their end listeners. Channel::stop clears the playing flag first, so no end
 * event follows it.
 */
#include "runtime/sound.h"

#include <algorithm>

#include "runtime/handler_watch.h"

namespace rt {

void Channel::stop() {
    if (!playing_) return;
    playing_ = false;
    backend_.stop(*this);
}

void Channel::onEnd(ListenerKey key, std::function<void()> fn) {
    for (auto& e : end_)
        if (e.first == key) return;
    end_.emplace_back(std::move(key), std::make_shared<std::function<void()>>(std::move(fn)));
}

void Channel::offEnd(const ListenerKey& key) {
    end_.erase(std::remove_if(end_.begin(), end_.end(), [&](auto& e) { return e.first == key; }), end_.end());
}

void Channel::finished() {
    if (!playing_) return;
    playing_ = false;
    // Copied, since a listener may add or remove end listeners while this loop runs.
    auto run = end_;
    for (auto& [k, fn] : run) {
        if (owned_) watchHandler("sound end", owner_);
        (*fn)();
    }
}

bool HeadlessAudio::start(const std::shared_ptr<Channel>& c, double nowMs) {
    double len = c->data() ? c->data()->durationMs : 0;
    c->started(nextId_++, nowMs + len);
    active_.push_back(c);
    return true;
}

void HeadlessAudio::stop(Channel& c) {
    active_.erase(std::remove_if(active_.begin(), active_.end(), [&](auto& p) { return p.get() == &c; }),
                  active_.end());
}

void HeadlessAudio::poll(double nowMs) {
    std::vector<std::shared_ptr<Channel>> due;
    for (auto& c : active_)
        if (c->endsAt() <= nowMs) due.push_back(c);
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a->endsAt() < b->endsAt(); });
    for (auto& c : due) {
        stop(*c);
        // A listener run earlier in this loop may have stopped this channel; finished then returns
        // at once.
        c->finished();
    }
}

}  // namespace rt
