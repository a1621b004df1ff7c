#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

// Runs the routines of every behaviour. Routines resume once per frame after
// the updates (end-of-frame waits after drawing); a routine whose owner died
// or was deactivated is dropped with its frame destroyed.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour* owner, Routine routine, std::string name);
    void Stop(uint64_t id);
    void StopNamed(const Behaviour* owner, std::string_view name);
    void StopAll(const Behaviour* owner);
    void StopNamedPrefix(const Behaviour* owner, std::string_view prefix);
    bool IsRunning(uint64_t id) const;
    bool HasNamed(const Behaviour* owner, std::string_view name) const;
    size_t Count() const;

    void ResumeAfterUpdate();
    void ResumeEndOfFrame();

    // Used by a routine's promise to start a child it awaits; 0 when the
    // child already finished.
    uint64_t StartChild(uint64_t parentId, Routine child);

private:
    struct Entry {
        uint64_t id = 0;
        Handle<Behaviour> owner;
        const Behaviour* ownerKey = nullptr;
        Routine::Handle h;
        std::string name;
        uint64_t parent = 0;
        uint64_t child = 0;
        bool running = false;
        bool finished = false;
    };
    Entry* Find(uint64_t id) const;
    uint64_t Launch(const Handle<Behaviour>& owner, const Behaviour* key, Routine routine,
                    std::string name, uint64_t parent);
    void Step(Entry& e);
    void Finish(Entry& e);
    bool Ready(const Entry& e, bool endOfFrame) const;
    void Sweep();
    void Pass(bool endOfFrame);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<uint64_t, Entry*> byId_;
    uint64_t nextId_ = 1;
    int passDepth_ = 0;
    std::vector<std::vector<uint64_t>> passIds_;
};

}  // namespace engine
