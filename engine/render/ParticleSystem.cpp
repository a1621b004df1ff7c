/*
 * Derives whether an effect is playing from a flag and a start time instead of updating it each
 * frame. Play sets both and Stop clears just the flag, while IsPlaying compares the elapsed game
 * time with the duration.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
    f.Field("duration", &ParticleSystem::duration);
    f.Field("loop", &ParticleSystem::loop);
    f.Field("playOnAwake", &ParticleSystem::playOnAwake);
}

template <class F>
void ParticleSystem::Each(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetNode()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) {
        // A running system carries on, as a replay would cut its burst short.
        if (!p.GetNode()->ActiveInHierarchy() || p.IsPlaying()) return;
        p.playing_ = true;
        p.startedAt_ = Time::Now();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    (void)withChildren;
}

// playing_ stays set after the time runs out: without loop, a duration of 5 and a start at 10 give
// false from 15 on, and Play can then restart it.
bool ParticleSystem::IsPlaying() const {
    if (!playing_) return false;
    return loop || Time::Now() - startedAt_ < duration;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false);
}

}  // namespace engine
