#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimationData.h"
#include "engine/anim/AnimationPlayhead.h"
#include "engine/anim/AnimationSetField.h"
#include "engine/core/Behaviour.h"
#include "engine/json/Fields.h"

namespace engine {

// Plays authored clips on its node, one at a time: a default clip and named
// ones, each with a length, a repeat count (0 loops) and events. An event
// calls the method of its name on the node's behaviours, through
// AnimationEventMethods. The clips' curves come with the content system;
// the timing and the events are real and follow scaled game time.
class ClipPlayer : public Behaviour {
public:
    static void Describe(Fields<ClipPlayer>& f);
    // Clips read from a file replace any, like SetClips.
    void OnAfterDeserialize() { DataReplaced(); }

    // Replaces the clips; whatever plays stops.
    void SetClips(AnimationSet clips);
    const AnimationSet& Clips() const;

    // Plays the default clip (the first when none is named) from its start.
    bool Play();
    // Plays the named clip from its start, restarting it when it already
    // plays. False, with a log line, for an unknown clip.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return head_.Running(); }
    bool IsPlaying(std::string_view name) const;

    // Moves time on by `seconds` of game time; the frame does this.
    void Advance(float seconds);

    void OnUpdate() override;

private:
    bool Start(const AnimationData* clip);
    void DataReplaced();

    std::shared_ptr<const AnimationSet> data_;
    AnimationPlayhead head_;
    uint64_t playId_ = 0;
    std::set<std::string, std::less<>> unanswered_;  // event names already logged
};

}  // namespace engine
