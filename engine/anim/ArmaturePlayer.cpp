/*
 * Plays one named animation at a time from a shared set, turning playhead steps into listener
 * calls. Each play, stop or data change raises playId_, by which a running Advance notices that a
 * listener has ended its play.
 */
#include "engine/anim/ArmaturePlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

void ArmaturePlayer::Describe(Fields<ArmaturePlayer>& f) {
    f.Field("animations", &ArmaturePlayer::data_);
    f.Field("startAnimation", &ArmaturePlayer::startAnimation_);
}

void ArmaturePlayer::SetAnimations(AnimationSet set) {
    set.Normalize();
    data_ = std::make_shared<const AnimationSet>(std::move(set));
    DataReplaced();
}

void ArmaturePlayer::DataReplaced() {
    // The playhead holds a raw pointer into the old set, so it is reset before anything else can
    // use it.
    head_.Reset();
    current_.clear();
    ++playId_;
    StartDefault();
}

const AnimationSet& ArmaturePlayer::Animations() const {
    return data_ ? *data_ : AnimationSet::Empty();
}

std::vector<std::string> ArmaturePlayer::AnimationNames() const {
    return Animations().Names();
}

float ArmaturePlayer::Duration(std::string_view name) const {
    if (const AnimationData* a = Animations().Find(name)) return a->duration;
    Log::Warning("armature '" + Name() + "' has no animation '" + std::string(name) + "'");
    return 0;
}

bool ArmaturePlayer::Play(std::string_view name, int repeatCount) {
    // Set even when the name is not found, so a failed request also keeps the start animation from
    // starting later. The animation already playing goes on in that case.
    touched_ = true;
    const AnimationSet& set = Animations();
    const AnimationData* anim = name.empty() ? set.Default() : set.Find(name);
    if (!anim) {
        Log::Warning("armature '" + Name() + "' has no animation '" +
                     std::string(name.empty() ? "(default)" : name) + "' to play");
        return false;
    }
    // A negative count picks the authored one; 0 is passed on and repeats forever.
    head_.Start(anim, repeatCount < 0 ? anim->repeatCount : repeatCount);
    current_ = anim->name;
    ++playId_;
    return true;
}

void ArmaturePlayer::StopAll() {
    touched_ = true;
    head_.Reset();
    current_.clear();
    ++playId_;
}

void ArmaturePlayer::StartDefault() {
    // Tried both on creation and when data arrives, so either may come first. Play sets touched_,
    // which holds back the start animation on later data changes.
    if (!created_ || touched_ || startAnimation_.empty() || !data_ || !data_->Find(startAnimation_))
        return;
    Play(startAnimation_);
}

void ArmaturePlayer::OnCreate() {
    created_ = true;
    StartDefault();
}

void ArmaturePlayer::OnUpdate() {
    Advance(Time::DeltaTime());
}

void ArmaturePlayer::Advance(float seconds) {
    if (!head_.Running()) return;
    // Listeners may play, stop, replace the data or destroy this player.
    const Handle<ArmaturePlayer> self(this);
    // Keeps the set alive while the playhead still refers to it, even if a listener replaces the
    // data; the listeners and the name are copied for the same reason.
    const std::shared_ptr<const AnimationSet> keep = data_;
    const std::shared_ptr<Listeners> listeners = listeners_;
    const uint64_t id = playId_;
    const std::string name = current_;
    // `self` is tested first, as playId_ cannot be read once the player is destroyed. Comparing
    // ids also catches a restart of the same animation, which the name would not show.
    auto gone = [&] { return !self || playId_ != id; };
    using Reply = AnimationPlayhead::Reply;
    const double left = head_.Advance(
        seconds,
        [&](const AnimationEventData& e) {
            listeners->eventFired.Invoke(name, e);
            return gone() ? Reply::Abort : Reply::Continue;
        },
        [&](bool) {
            listeners->loopCompleted.Invoke(name);
            return gone() ? Reply::Abort : Reply::Continue;
        });
    // A finished play leaves 0 or more seconds, an unfinished or aborted one a negative value.
    // This call comes last, so a listener may destroy the player here.
    if (left >= 0 && !gone()) listeners->completed.Invoke(name);
}

}  // namespace engine
