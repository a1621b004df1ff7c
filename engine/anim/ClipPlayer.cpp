/*
 * Plays one clip at a time by running a playhead over a shared, read-only clip set and calling
 * methods on the node for the events it passes. Both Play overloads look the clip up and hand it
 * to Start, and OnUpdate feeds frame time to Advance. Start, Stop and DataReplaced change playId_,
 * which is how Advance notices that a called method changed what plays.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/AnimationEventMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

void ClipPlayer::Describe(Fields<ClipPlayer>& f) {
    f.Field("clips", &ClipPlayer::data_);
}

void ClipPlayer::SetClips(AnimationSet clips) {
    clips.Normalize();
    data_ = std::make_shared<const AnimationSet>(std::move(clips));
    DataReplaced();
}

void ClipPlayer::DataReplaced() {
    // The playhead points into the old set, which may already be freed here, so it must be reset
    // before anything reads it.
    head_.Reset();
    ++playId_;
}

const AnimationSet& ClipPlayer::Clips() const {
    return data_ ? *data_ : AnimationSet::Empty();
}

bool ClipPlayer::Play() {
    const AnimationData* clip = Clips().Default();
    if (!clip) {
        Log::Warning("clip player '" + Name() + "' has no default clip");
        return false;
    }
    return Start(clip);
}

bool ClipPlayer::Play(std::string_view name) {
    const AnimationData* clip = Clips().Find(name);
    if (!clip) {
        Log::Warning("clip player '" + Name() + "' has no clip '" + std::string(name) + "'");
        return false;
    }
    return Start(clip);
}

bool ClipPlayer::Start(const AnimationData* clip) {
    head_.Start(clip, clip->repeatCount);
    // Restarting the same clip also counts as a change, so an event that replays its own clip ends
    // the running Advance.
    ++playId_;
    return true;
}

void ClipPlayer::Stop() {
    head_.Reset();
    ++playId_;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return head_.Running() && head_.Animation()->name == name;
}

void ClipPlayer::OnUpdate() {
    Advance(Time::DeltaTime());
}

void ClipPlayer::Advance(float seconds) {
    if (!head_.Running()) return;
    // The called methods may play, stop, replace the clips or destroy the node.
    const Handle<ClipPlayer> self(this);
    const std::shared_ptr<const AnimationSet> keep = data_;
    const uint64_t id = playId_;
    // self is tested first because playId_ can't be read once the player is destroyed.
    auto gone = [&] { return !self || playId_ != id; };
    using Reply = AnimationPlayhead::Reply;
    const std::string clip = head_.Animation()->name;
    head_.Advance(
        seconds,
        [&](const AnimationEventData& e) {
            const int called = AnimationEventMethods::Get().Invoke(GetNode(), e);
            if (gone()) return Reply::Abort;
            // insert succeeds once per event name, so a second clip with the same unanswered event
            // logs nothing.
            if (called == 0 && unanswered_.insert(e.name).second) {
                Log::Warning("event '" + e.name + "' of clip '" + clip + "' on '" + Name() +
                             "' calls no method");
            }
            return Reply::Continue;
        },
        [](bool) { return Reply::Continue; });
}

}  // namespace engine
