#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationData.h"
#include "engine/anim/AnimationPlayhead.h"
#include "engine/anim/AnimationSetField.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace engine {

// Stand-in for a skeletal runtime with tracks: each track plays one
// animation, looping or not, with a queue of animations to follow it. A
// non-looping animation that ends holds its last pose: it stays the track's
// current animation until replaced or cleared. Poses come from the runtime
// later; the timing, events and completion are real and follow scaled game
// time times the player's own time scale.
class SkeletonPlayerBase : public Behaviour {
public:
    static constexpr int kTrackCount = 4;
    static constexpr const char* kDefaultAnimation = "animation";

    static void Describe(Fields<SkeletonPlayerBase>& f);
    // Animations read from a file replace any, like SetAnimations.
    void OnAfterDeserialize();

    // Replaces the animations; every track is cleared without completing.
    void SetAnimations(AnimationSet set);
    const AnimationSet& Animations() const;
    std::vector<std::string> AnimationNames() const;
    // Length of one pass; 0 with a log line for an unknown name.
    float Duration(std::string_view name) const;

    // The current animation of track 0 by name. Setting it plays the
    // animation on track 0 with the loop flag below; the name already
    // current changes nothing; an empty name clears track 0.
    const std::string& AnimationName() const { return CurrentAnimation(0); }
    void SetAnimationName(std::string_view name);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Plays at once on the track, dropping its queue. False, with a log
    // line, for an unknown animation or a track outside 0..kTrackCount-1.
    bool SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's current animation: after a non-looping one
    // ends, or at the end of the current pass of a looping one. On an empty
    // or finished track it plays at once.
    bool AddAnimation(int track, std::string_view name, bool loop);
    void ClearTrack(int track);
    void ClearTracks();
    // Empty when the track plays nothing.
    const std::string& CurrentAnimation(int track) const;
    // The track's non-looping animation has ended and holds its last pose.
    bool IsComplete(int track) const;

    // 0 freezes every track, 2 plays twice as fast; negative values are 0.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    // Tint of the whole skeleton, for the renderer.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // Played on track 0 with the loop flag when the player is created with
    // its animations (or they arrive later), unless a track was set before
    // and if the animations have it. Empty: none.
    void SetStartingAnimation(std::string name) { startAnimation_ = std::move(name); }

    // Moves time on by `seconds` of game time, before the player's scale.
    void Advance(float seconds);

    // (track, animation, event) at the event's time in every pass.
    Callback<int, const std::string&, const AnimationEventData&>& EventFired() {
        return listeners_->eventFired;
    }
    // (track, animation) at the end of every pass.
    Callback<int, const std::string&>& LoopCompleted() { return listeners_->loopCompleted; }
    // (track, animation) when a play ends: a non-looping one at its end, a
    // looping one when a queued animation takes over. Not when replaced or
    // cleared.
    Callback<int, const std::string&>& Completed() { return listeners_->completed; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Queued {
        const AnimationData* anim;
        bool loop;
    };
    struct Track {
        AnimationPlayhead head;
        bool loop = false;
        std::deque<Queued> queue;
        uint64_t id = 0;  // changes whenever what plays on the track changes
    };

    // Shared, so a listener may destroy the player while the lists run.
    struct Listeners {
        Callback<int, const std::string&, const AnimationEventData&> eventFired;
        Callback<int, const std::string&> loopCompleted;
        Callback<int, const std::string&> completed;
    };

    const AnimationData* Resolve(int track, std::string_view name) const;
    void StartOn(Track& track, const AnimationData* anim, bool loop);
    // False when this player was destroyed during a listener.
    bool AdvanceTrack(int index, double dt);
    void StartDefault();
    void DataReplaced();

    std::shared_ptr<const AnimationSet> data_;
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
    std::array<Track, kTrackCount> tracks_;
    float timeScale_ = 1;
    Color color_;
    bool loop_ = true;
    std::string startAnimation_ = kDefaultAnimation;
    bool created_ = false;
    bool touched_ = false;
};

}  // namespace engine
