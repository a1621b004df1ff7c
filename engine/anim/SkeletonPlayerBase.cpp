/*
 * Runs several independent tracks, each a playhead with a queue, over one shared animation set.
 * Requests go through Resolve, which checks track and name, and then StartOn or the queue. Advance
 * scales the time and passes it to AdvanceTrack for each track in turn, which fires the listeners
 * and hands over to queued animations. Listeners may change or destroy the player at any point, so
 * each track carries an id that changes with whatever it plays, and that id is checked after every
 * callback.
 */
#include "engine/anim/SkeletonPlayerBase.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonPlayerBase::Describe(Fields<SkeletonPlayerBase>& f) {
    f.Field("animations", &SkeletonPlayerBase::data_);
    f.Field("startAnimation", &SkeletonPlayerBase::startAnimation_);
    f.Field("loop", &SkeletonPlayerBase::loop_);
    f.Field("timeScale", &SkeletonPlayerBase::timeScale_);
    f.Field("color", &SkeletonPlayerBase::color_);
}

namespace {

const std::string& EmptyName() {
    // Static, because CurrentAnimation returns a reference that must outlive the call.
    static const std::string empty;
    return empty;
}

bool ValidTrack(int track) {
    return track >= 0 && track < SkeletonPlayerBase::kTrackCount;
}

}  // namespace

void SkeletonPlayerBase::SetAnimations(AnimationSet set) {
    set.Normalize();
    data_ = std::make_shared<const AnimationSet>(std::move(set));
    DataReplaced();
}

void SkeletonPlayerBase::DataReplaced() {
    for (Track& t : tracks_) {
        t.head.Reset();
        // Queue entries are raw pointers into the old set, so they have to go along with the
        // playhead's animation.
        t.queue.clear();
        ++t.id;
    }
    StartDefault();
}

void SkeletonPlayerBase::OnAfterDeserialize() {
    // Loading writes the field directly; passing it through the setter turns a negative or NaN
    // scale into 0.
    SetTimeScale(timeScale_);
    DataReplaced();
}

const AnimationSet& SkeletonPlayerBase::Animations() const {
    return data_ ? *data_ : AnimationSet::Empty();
}

std::vector<std::string> SkeletonPlayerBase::AnimationNames() const {
    return Animations().Names();
}

float SkeletonPlayerBase::Duration(std::string_view name) const {
    if (const AnimationData* a = Animations().Find(name)) return a->duration;
    Log::Warning("skeleton '" + Name() + "' has no animation '" + std::string(name) + "'");
    return 0;
}

const AnimationData* SkeletonPlayerBase::Resolve(int track, std::string_view name) const {
    if (!ValidTrack(track)) {
        Log::Warning("skeleton '" + Name() + "' has no track " + std::to_string(track));
        return nullptr;
    }
    const AnimationData* anim = Animations().Find(name);
    if (!anim)
        Log::Warning("skeleton '" + Name() + "' has no animation '" + std::string(name) + "'");
    return anim;
}

void SkeletonPlayerBase::StartOn(Track& track, const AnimationData* anim, bool loop) {
    // The playhead counts passes, and 0 means repeat forever.
    track.head.Start(anim, loop ? 0 : 1);
    track.loop = loop;
    ++track.id;
}

void SkeletonPlayerBase::SetAnimationName(std::string_view name) {
    if (name.empty()) {
        ClearTrack(0);
        return;
    }
    // A finished animation is still the current one, so setting its name again doesn't replay it;
    // SetAnimation does.
    if (name == AnimationName()) return;
    SetAnimation(0, name, loop_);
}

bool SkeletonPlayerBase::SetAnimation(int track, std::string_view name, bool loop) {
    // Set before the lookup, so even a failed request keeps the start animation from playing
    // later.
    touched_ = true;
    const AnimationData* anim = Resolve(track, name);
    if (!anim) return false;
    Track& t = tracks_[track];
    t.queue.clear();
    StartOn(t, anim, loop);
    return true;
}

bool SkeletonPlayerBase::AddAnimation(int track, std::string_view name, bool loop) {
    touched_ = true;
    const AnimationData* anim = Resolve(track, name);
    if (!anim) return false;
    Track& t = tracks_[track];
    if (t.head.Running()) {
        t.queue.push_back({anim, loop});
    } else {
        StartOn(t, anim, loop);
    }
    return true;
}

void SkeletonPlayerBase::ClearTrack(int track) {
    touched_ = true;
    if (!ValidTrack(track)) return;
    Track& t = tracks_[track];
    t.head.Reset();
    t.queue.clear();
    ++t.id;
}

void SkeletonPlayerBase::ClearTracks() {
    for (int i = 0; i < kTrackCount; ++i) ClearTrack(i);
}

const std::string& SkeletonPlayerBase::CurrentAnimation(int track) const {
    if (!ValidTrack(track)) return EmptyName();
    const AnimationData* anim = tracks_[track].head.Animation();
    return anim ? anim->name : EmptyName();
}

bool SkeletonPlayerBase::IsComplete(int track) const {
    return ValidTrack(track) && tracks_[track].head.Finished();
}

void SkeletonPlayerBase::StartDefault() {
    // Looking the name up first avoids the warning SetAnimation would log for a set without it.
    // SetAnimation then sets touched_, so the default starts at most once.
    if (!created_ || touched_ || startAnimation_.empty() || !data_ || !data_->Find(startAnimation_))
        return;
    SetAnimation(0, startAnimation_, loop_);
}

void SkeletonPlayerBase::OnCreate() {
    created_ = true;
    StartDefault();
}

void SkeletonPlayerBase::OnUpdate() {
    Advance(Time::DeltaTime());
}

void SkeletonPlayerBase::Advance(float seconds) {
    const double dt = static_cast<double>(seconds) * timeScale_;
    // Written as a negation so that NaN is turned away along with zero and negative time.
    if (!(dt > 0)) return;
    // Listeners may replace the data: keep what the tracks point into alive.
    const std::shared_ptr<const AnimationSet> keep = data_;
    for (int i = 0; i < kTrackCount; ++i)
        if (!AdvanceTrack(i, dt)) return;
}

bool SkeletonPlayerBase::AdvanceTrack(int index, double dt) {
    const Handle<SkeletonPlayerBase> self(this);
    // This copy keeps the callback lists alive if a listener destroys the player while they are
    // being invoked.
    const std::shared_ptr<Listeners> listeners = listeners_;
    Track& track = tracks_[index];
    using Reply = AnimationPlayhead::Reply;
    double left = dt;
    // One call can run through several short queued animations, each taking the time the one
    // before it left over.
    while (track.head.Running()) {
        // Read afresh each round, because StartOn below changes the id and gone() would mistake
        // that for a listener's doing.
        const uint64_t id = track.id;
        const std::string name = track.head.Animation()->name;
        // After a listener: was the player destroyed, or the track changed?
        bool dead = false;
        auto gone = [&] {
            // Stored in dead as well, because the code after the playhead's Advance must know
            // whether track still exists before it touches it.
            dead = !self;
            return dead || track.id != id;
        };
        const double rest = track.head.Advance(
            left,
            [&](const AnimationEventData& e) {
                listeners->eventFired.Invoke(index, name, e);
                return gone() ? Reply::Abort : Reply::Continue;
            },
            [&](bool last) {
                listeners->loopCompleted.Invoke(index, name);
                if (gone()) return Reply::Abort;
                // A looping animation gives way at the end of the current pass once something is
                // queued. On the last pass the play ends by itself.
                return !last && !track.queue.empty() ? Reply::Finish : Reply::Continue;
            });
        if (dead) return false;
        // A negative rest means that the play did not end in this step, so there is nothing to
        // complete or hand over.
        if (rest < 0) return true;
        listeners->completed.Invoke(index, name);
        // If the listener only changed the track, its new play stands without the leftover time,
        // and the remaining tracks still advance.
        if (gone()) return !dead;
        if (track.queue.empty()) return true;
        // Copied, since pop_front destroys the entry.
        const Queued next = track.queue.front();
        track.queue.pop_front();
        StartOn(track, next.anim, next.loop);
        // With 0.2 s of an animation left and a step of 0.5 s, the next one starts 0.3 s in, so
        // queued animations follow without a gap.
        left = rest;
        if (!(left > 0)) return true;
    }
    return true;
}

}  // namespace engine
