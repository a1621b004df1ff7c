#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Multicast callback list. Add returns an id for Remove. Listeners removed
// during Invoke are skipped if not yet called; listeners added during Invoke
// first run on the next Invoke.
template <class... Args>
class Callback {
public:
    using Fn = std::function<void(Args...)>;
    using Id = uint64_t;

    Id Add(Fn fn) {
        Id id = ++lastId_;
        entries_.push_back({id, std::move(fn)});
        return id;
    }
    bool Remove(Id id) {
        for (auto& e : entries_)
            if (e.id == id && e.fn) {
                e.fn = nullptr;
                dirty_ = true;
                Compact();
                return true;
            }
        return false;
    }
    void RemoveAll() {
        for (auto& e : entries_) e.fn = nullptr;
        dirty_ = true;
        Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.fn ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        ++depth_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!entries_[i].fn) continue;
            // Copy: the listener may remove itself, which clears the stored one.
            Fn fn = entries_[i].fn;
            fn(args...);
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        Id id;
        Fn fn;
    };
    void Compact() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
        dirty_ = false;
    }
    std::vector<Entry> entries_;
    Id lastId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
