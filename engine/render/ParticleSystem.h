#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Stand-in for a particle effect: it keeps the play state game code reads
// and simulates no particles. A system that does not loop stops playing
// `duration` seconds of game time after it started.
class ParticleSystem : public Behaviour {
public:
    static void Describe(Fields<ParticleSystem>& f);

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;  // plays each time the node becomes active

    // With children, the systems on descendant nodes follow, as an effect is
    // usually built from several. Play does nothing on an inactive node.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Removes live particles; the stand-in has none, so the play state stays.
    void Clear(bool withChildren = true);
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    void Each(bool withChildren, F&& f);
    bool playing_ = false;
    double startedAt_ = 0;
};

}  // namespace engine
