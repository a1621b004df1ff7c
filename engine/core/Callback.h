#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Multicast callback list. Add returns an id for Remove. Listeners removed
// during Invoke are skipped if not yet called; listeners added during Invoke
// first run on the next Invoke. A listener may destroy the object that owns
// the list: the list's state lives until the running Invoke returns.
template <class... Args>
class Callback {
public:
    using Fn = std::function<void(Args...)>;
    using Id = uint64_t;

    Callback() = default;
    Callback(const Callback& o) : s_(o.s_ ? std::make_shared<State>(*o.s_) : nullptr) {
        if (s_) s_->depth = 0;
    }
    Callback& operator=(const Callback& o) {
        if (this != &o) {
            s_ = o.s_ ? std::make_shared<State>(*o.s_) : nullptr;
            if (s_) s_->depth = 0;
        }
        return *this;
    }
    Callback(Callback&&) noexcept = default;
    Callback& operator=(Callback&&) noexcept = default;

    Id Add(Fn fn) {
        if (!s_) s_ = std::make_shared<State>();
        Id id = ++s_->lastId;
        s_->entries.push_back({id, std::move(fn)});
        return id;
    }
    bool Remove(Id id) {
        if (!s_) return false;
        for (auto& e : s_->entries)
            if (e.id == id && e.fn) {
                e.fn = nullptr;
                s_->dirty = true;
                Compact(*s_);
                return true;
            }
        return false;
    }
    void RemoveAll() {
        if (!s_) return;
        for (auto& e : s_->entries) e.fn = nullptr;
        s_->dirty = true;
        Compact(*s_);
    }
    size_t Count() const {
        size_t n = 0;
        if (s_)
            for (auto& e : s_->entries) n += e.fn ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        if (!s_) return;
        std::shared_ptr<State> keep = s_;  // survives the owner's destruction
        State& s = *keep;
        ++s.depth;
        const size_t n = s.entries.size();
        for (size_t i = 0; i < n; ++i) {
            if (!s.entries[i].fn) continue;
            // Copy: the listener may remove itself, which clears the stored one.
            Fn fn = s.entries[i].fn;
            fn(args...);
        }
        --s.depth;
        Compact(s);
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        Id id;
        Fn fn;
    };
    struct State {
        std::vector<Entry> entries;
        Id lastId = 0;
        int depth = 0;
        bool dirty = false;
    };
    static void Compact(State& s) {
        if (s.depth > 0 || !s.dirty) return;
        std::erase_if(s.entries, [](const Entry& e) { return !e.fn; });
        s.dirty = false;
    }
    std::shared_ptr<State> s_;
};

}  // namespace engine
