#pragma once

#include <cstddef>

#include "engine/anim/AnimationData.h"

namespace engine {

// The timing every player shares: the position in one animation, its passes
// and the events crossed. An event fires once per pass when the position
// reaches its time (events at 0 on the first step of a pass); a pass ends
// when the position reaches the animation's duration, exactly.
class AnimationPlayhead {
public:
    // What a listener tells the playhead after an event or a pass end.
    enum class Reply {
        Continue,
        Finish,  // end the play at this pass end (a queued animation takes over)
        Abort,   // the listener replaced or dropped this play: touch nothing more
    };

    // `passes` 0 repeats forever. The animation must outlive the play.
    void Start(const AnimationData* animation, int passes) {
        anim_ = animation;
        passes_ = passes;
        passesDone_ = 0;
        nextEvent_ = 0;
        time_ = 0;
        finished_ = false;
    }
    void Reset() { anim_ = nullptr; }

    const AnimationData* Animation() const { return anim_; }
    bool Running() const { return anim_ && !finished_; }
    bool Finished() const { return anim_ && finished_; }
    double Time() const { return time_; }
    int PassesDone() const { return passesDone_; }

    // Advances by `dt` seconds, calling onEvent(const AnimationEventData&)
    // and onPassEnd(bool last) in time order; both return a Reply. Returns
    // the time left over when the play finished in this step, else a
    // negative value (also after an Abort).
    template <class OnEvent, class OnPassEnd>
    double Advance(double dt, OnEvent&& onEvent, OnPassEnd&& onPassEnd) {
        if (!Running() || !(dt > 0)) return -1;
        const AnimationData* anim = anim_;
        const double duration = anim->duration;
        double left = dt;
        for (;;) {
            const double target = time_ + left;
            const bool passEnds = target >= duration;
            const double upTo = passEnds ? duration : target;
            while (nextEvent_ < anim->events.size() && anim->events[nextEvent_].time <= upTo) {
                const AnimationEventData& e = anim->events[nextEvent_++];
                if (onEvent(e) == Reply::Abort) return -1;
            }
            if (!passEnds) {
                time_ = target;
                return -1;
            }
            left = target - duration;
            time_ = duration;
            ++passesDone_;
            const bool last = passes_ > 0 && passesDone_ >= passes_;
            const Reply reply = onPassEnd(last);
            if (reply == Reply::Abort) return -1;
            if (last || reply == Reply::Finish) {
                finished_ = true;
                return left;
            }
            time_ = 0;
            nextEvent_ = 0;
            // A zero-length loop makes one pass per step instead of spinning.
            if (duration <= 0) return -1;
        }
    }

private:
    const AnimationData* anim_ = nullptr;
    int passes_ = 1;
    int passesDone_ = 0;
    size_t nextEvent_ = 0;
    double time_ = 0;
    bool finished_ = false;
};

}  // namespace engine
