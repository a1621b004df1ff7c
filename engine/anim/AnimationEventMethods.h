#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/anim/AnimationData.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Node;

// The methods that clip events call by name, standing in for reflection: a
// behaviour adds its methods in its creation hook,
//
//   AnimationEventMethods::Get().Add(this, "CheckResult",
//                                    [this](const AnimationEventData&) { CheckResult(); });
//
// and an event named "CheckResult" on its node calls it. Entries of
// destroyed behaviours are never called and are dropped over time.
class AnimationEventMethods : public EngineService {
public:
    using Method = std::function<void(const AnimationEventData&)>;

    static AnimationEventMethods& Get();

    // A second method of the same name on the same behaviour replaces it.
    void Add(Behaviour* owner, std::string name, Method method);
    void RemoveAll(Behaviour* owner);
    // Calls the event's method on every behaviour of the node that has one,
    // in component order; returns how many were called.
    int Invoke(Node* node, const AnimationEventData& event);

private:
    struct Entry {
        Handle<Behaviour> owner;
        std::vector<std::pair<std::string, Method>> methods;
    };
    void DropDead();

    std::unordered_map<uint32_t, Entry> bySlot_;
    size_t pruneAt_ = 64;
};

}  // namespace engine
