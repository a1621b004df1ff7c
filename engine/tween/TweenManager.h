#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// Owns and runs every tween of an engine. Created on first use as an engine
// service (Engine::Get().Service<TweenManager>()); it then steps all tweens
// after each frame's updates, on scaled time, or on unscaled time for tweens
// that ignore the time scale.
//
// Records are pooled and reused: a running tween allocates nothing per
// frame. Callbacks may create and kill tweens, their own included: killed
// records are only recycled once no tween code is on the stack, and tweens
// created inside an update first run in the next one.
class TweenManager final : public EngineService {
public:
    TweenManager();  // made by Engine::Service; hooks into the running engine
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's manager, created on first use; nullptr (and a log
    // line) with no engine.
    static TweenManager* Get();
    // The running engine's manager if it was created, else nullptr.
    static TweenManager* Existing();

    // One step of every playing tween. The engine calls this each frame with
    // its deltas; tests may call it by hand.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Kills every tween bound to the target, and every sequence holding one;
    // kill callbacks run (after completion, with `complete`). Returns how
    // many were killed.
    int KillTarget(const Object* target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens and sequences alive on their own (a sequence's tweens count as
    // part of it).
    int ActiveCount() const;

    // For tween factories: a tween of `duration` seconds whose values the
    // driver writes. Shortcuts and value tweens are built on this.
    Tween Create(std::unique_ptr<TweenDriver> driver, float duration);
    Sequence CreateSequence();

private:
    friend class TweenBase;
    friend class Tween;
    friend class Sequence;

    static constexpr uint32_t kNone = 0xffffffffu;
    enum class State : uint8_t { Free, Root, Nested, Dead };
    enum class TargetKind : uint8_t { None, Object, Node, Component };

    struct Item {
        float at = 0;
        float span = 0;          // delay plus every loop of the child
        uint32_t child = kNone;  // kNone: a callback
        std::function<void()> callback;
    };

    struct Record {
        uint32_t gen = 0;
        uint32_t stamp = 0;  // bumped by controls that move a running tween
        State state = State::Free;
        bool isSequence = false;
        TargetKind targetKind = TargetKind::None;
        uint32_t targetSlot = 0, targetGen = 0;

        float duration = 0;  // one loop; the speed until start when speed-based
        float delay = 0;
        int loops = 1;  // -1: endless
        LoopMode loopMode = LoopMode::Restart;
        EaseSpec ease;
        bool autoKill = true, ignoreTimeScale = false, relative = false, speedBased = false;

        bool playing = true, backwards = false, started = false, complete = false;
        float delayElapsed = 0;
        float position = 0;  // within the current loop, 0..duration
        int loop = 0;        // index of the current loop
        uint32_t parent = kNone;

        std::array<std::function<void()>, 6> callbacks;
        std::unique_ptr<TweenDriver> driver;

        std::vector<Item> items;  // sequences: ordered by start time
        float lastInsert = 0;
        float seqTime = 0;     // sequence time rendered last
        bool seqFresh = true;  // nothing rendered since the loop started over
    };
    struct Entry {
        uint32_t index;
        uint32_t gen;
    };
    struct Snap {
        uint32_t gen, stamp;
    };
    // Counts tween code on the stack; records are recycled when it is 0.
    class Scope {
    public:
        explicit Scope(TweenManager& m) : m_(m) { ++m_.depth_; }
        ~Scope() {
            if (--m_.depth_ == 0) m_.Reclaim();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenManager& m_;
    };

    // Handle plumbing.
    static Record* Resolve(TweenId id);  // live (root or nested) record or nullptr
    static Record* ResolveRoot(TweenId id, const char* what);
    void DoKill(uint32_t index, bool complete);
    void DoComplete(uint32_t index);
    void DoRestart(uint32_t index);
    void DoPlayBackwards(uint32_t index);
    void DoStep(uint32_t index, float seconds);
    enum class Place { End, Join, At };
    void AddItem(TweenId seq, Place place, float at, TweenId child, std::function<void()> fn);
    void AddInterval(TweenId seq, float seconds, bool prepend);
    void SetCallback(Record& r, TweenEvent e, std::function<void()> fn);

    // Time.
    uint32_t Allocate();
    void StepRoot(uint32_t index, float dt);
    float Forward(uint32_t index, float dt);
    float Backward(uint32_t index, float amount);
    void Startup(Record& r);
    bool Render(uint32_t index, Snap s, float t, float pos);
    bool RenderSequence(uint32_t index, Snap s, float time);
    bool SequencePass(uint32_t index, Snap s, float from, float to, bool fresh);
    bool Fire(uint32_t index, Snap s, TweenEvent e);
    bool Call(uint32_t index, Snap s, const std::function<void()>& fn);
    void ApplyDriver(Record& r, float t);
    void ResetChildren(uint32_t index);
    void FinishChildren(uint32_t index);
    void Bump(uint32_t index);
    bool TargetAlive(uint32_t index) const;
    bool HasTarget(uint32_t index, uint32_t slot, uint32_t gen) const;
    uint32_t RootOf(uint32_t index) const;
    float LocalTime(const Record& r) const;

    // Lifetime.
    void KillTree(uint32_t index, bool callbacks);
    void Reclaim();
    void Compact();

    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::deque<Record> records_;  // a deque keeps references stable as it grows
    std::vector<uint32_t> free_;
    std::vector<Entry> active_;  // roots in creation order; stale entries are skipped
    std::vector<uint32_t> dying_;
    std::vector<std::function<void()>> retired_;  // callbacks replaced while tween code ran
    size_t stale_ = 0;
    int depth_ = 0;
    bool compactDue_ = false;

    static TweenManager* instance_;
};

}  // namespace engine

namespace engine::tween {

// A new empty sequence on the running engine.
Sequence NewSequence();
// Kills every tween of the target (see TweenManager::KillTarget).
int KillTweens(const Object* target, bool complete = false);

}  // namespace engine::tween
