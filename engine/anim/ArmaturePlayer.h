#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationData.h"
#include "engine/anim/AnimationPlayhead.h"
#include "engine/anim/AnimationSetField.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/json/Fields.h"

namespace engine {

// Stand-in for a skeletal runtime with one animation at a time, each played
// for a number of passes. Poses come from the runtime later; the timing,
// events and completion are real and follow scaled game time.
class ArmaturePlayer : public Behaviour {
public:
    static void Describe(Fields<ArmaturePlayer>& f);
    // Animations read from a file replace any, like SetAnimations.
    void OnAfterDeserialize() { DataReplaced(); }

    // Replaces the animations; whatever plays stops without completing.
    void SetAnimations(AnimationSet set);
    const AnimationSet& Animations() const;
    std::vector<std::string> AnimationNames() const;
    // Length of one pass; 0 with a log line for an unknown name.
    float Duration(std::string_view name) const;

    // Plays `name` (the default animation when empty) from its start for
    // `repeatCount` passes: 0 repeats forever, a negative count takes the
    // animation's own. Replaces what plays. False, with a log line, when
    // there is no such animation.
    bool Play(std::string_view name = {}, int repeatCount = -1);
    void StopAll();
    bool IsPlaying() const { return head_.Running(); }
    // The animation last played, kept after it ends; empty after StopAll.
    const std::string& CurrentAnimation() const { return current_; }

    // Played when the player is created with its animations (or they arrive
    // later), unless something was played or stopped before. Empty: none.
    void SetStartAnimation(std::string name) { startAnimation_ = std::move(name); }

    // Moves time on by `seconds` of game time; the frame does this.
    void Advance(float seconds);

    // (animation, event) at the event's time in every pass.
    Callback<const std::string&, const AnimationEventData&>& EventFired() {
        return listeners_->eventFired;
    }
    // (animation) at the end of every pass, the last one included.
    Callback<const std::string&>& LoopCompleted() { return listeners_->loopCompleted; }
    // (animation) once a play has made all its passes; not after StopAll.
    Callback<const std::string&>& Completed() { return listeners_->completed; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    // Shared, so a listener may destroy the player while the lists run.
    struct Listeners {
        Callback<const std::string&, const AnimationEventData&> eventFired;
        Callback<const std::string&> loopCompleted;
        Callback<const std::string&> completed;
    };
    void StartDefault();
    void DataReplaced();

    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();

    std::shared_ptr<const AnimationSet> data_;
    AnimationPlayhead head_;
    std::string current_;
    std::string startAnimation_;
    uint64_t playId_ = 0;  // changes whenever what plays changes
    bool created_ = false;
    bool touched_ = false;
};

}  // namespace engine
