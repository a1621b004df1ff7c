#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class RoutineScheduler;

// What a routine can wait for (co_await one of these inside a Routine).
struct WaitFrame {};       // the next frame, after its updates
struct WaitEndOfFrame {};  // the end of the current frame, after drawing
struct WaitSeconds {       // scaled game time; stands still at time scale 0
    float seconds;
};
struct WaitRealSeconds {  // real time, ignoring the time scale
    float seconds;
};
struct WaitUntil {  // checked once per frame, after updates
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// Anything asynchronous that can report completion (scene loads, content
// loads, HTTP requests) can be awaited through a shared pointer to it.
template <class T>
concept AsyncDone = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

struct RoutineWait {
    enum class Kind { None, Frame, EndOfFrame, Seconds, RealSeconds, Condition, Child };
    Kind kind = Kind::None;
    int64_t frame = 0;
    double until = 0;
    std::function<bool()> condition;  // true when the routine may resume
    uint64_t child = 0;
};

// A routine across frames, written as a C++20 coroutine:
//
//   Routine Blink(Node* n) {
//       co_await WaitSeconds{0.5f};
//       n->SetActive(false);
//   }
//   behaviour->StartRoutine(Blink(node));
//
// A Routine does nothing until started on a Behaviour; awaiting another
// Routine runs it as a child and resumes when it ends. An exception escaping
// a routine is logged and ends that routine only.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        uint64_t id = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Awaiter await_transform(WaitFrame);
        Awaiter await_transform(WaitEndOfFrame);
        Awaiter await_transform(WaitSeconds w);
        Awaiter await_transform(WaitRealSeconds w);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(Routine child);
        template <AsyncDone T>
        Awaiter await_transform(std::shared_ptr<T> op) {
            if (!op || op->IsDone()) return {true};
            return AwaitCondition([op] { return op->IsDone(); });
        }

    private:
        Awaiter AwaitCondition(std::function<bool()> cond);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(h_); }
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Refers to a started routine; empty when starting failed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id_ = 0;
};

}  // namespace engine
