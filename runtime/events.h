#pragma once
#include <functional>
#include <memory>
#include <string>

namespace rt {

class Node;

enum class EventType { Press, Release, Click, Move };

// Listener identity: the object that registers and the handler's name. Registering the same key
// again for the same event does nothing; removing it removes it.
struct ListenerKey {
    const void* owner = nullptr;
    std::string name;
    bool operator==(const ListenerKey& o) const { return owner == o.owner && name == o.name; }
};

struct PointerEvent {
    EventType type = EventType::Press;
    double stageX = 0, stageY = 0;
    std::shared_ptr<Node> target;         // the topmost node hit
    std::shared_ptr<Node> currentTarget;  // the node whose listener runs
    bool stopped = false;                 // stop bubbling
};

using PointerHandler = std::function<void(PointerEvent&)>;

}  // namespace rt
