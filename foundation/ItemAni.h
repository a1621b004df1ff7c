#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
class Text;
class UiRect;
}  // namespace engine

// Base of the small show and hide animations of windows and items. Owners
// find an object's ItemAni and call these operations without knowing how
// the animation looks; a subclass implements the ones it needs and the rest
// do nothing.
//
// A subclass keeps its show tween in `_seq` and its back tween in
// `_seq_back`, and stops the other one before starting a new one.
class ItemAni : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    // The start state (hidden, off screen, scale 0, as the subclass defines).
    virtual void Bron() = 0;
    virtual void PlayShow() {}
    virtual void PlayShow(Action callback) { (void)callback; }
    virtual void PlayShow(engine::Vec3 position, Action callback) {
        (void)position;
        (void)callback;
    }
    // `actionA` once shown, `actionB` after a further hold (as the subclass times it).
    virtual void PlayShow(Action actionA, Action actionB) {
        (void)actionA;
        (void)actionB;
    }
    virtual void PlayCentre() {}
    virtual void PlayCentre(Action callback) { (void)callback; }
    virtual void PlayBack() {}
    // Runs the callback at once: callers (the item pools) wait for it before
    // they take the object back. A subclass that overrides this runs the
    // callback itself, once, and does not also call this base.
    virtual void PlayBack(Action callback);
    virtual void Break(Action callback);
    // Stops the show tween, sending it to its end first when `complete`;
    // the back tween is left alone.
    virtual void Die(bool complete);

    void OnEnable() override { Die(false); }
    void OnDisable() override { Die(false); }

    // Counts `text` from `startStr` to `endStr` over `_durltime` seconds, then
    // runs the callback `delaytime` seconds after the count ends.
    void PlayText(float _durltime, int startStr, int endStr, engine::Text* text, Action callback,
                  float delaytime);
    // Waits `_dtime` seconds of game time, then runs the callback. Started
    // under the name "DeleyTime".
    engine::Routine DeleyTime(float _dtime, Action callback);

    // `node` up to local height `up` and back to `rest`, `seconds` each, at
    // the end of `seq`; without the node the timeline keeps its length.
    static void AppendBounceY(const engine::Sequence& seq, engine::Node* node, float up, float rest,
                              float seconds);

    engine::UiRect* GetRect() const;
    engine::Node* GetTransform() const { return GetNode(); }
    engine::Vec3 GetPos() const;

    engine::Sequence _seq;
    engine::Sequence _seq_back;
    engine::Vec3 _startPos, _endPos, _startAngle, _endAngle, _startScale, _endSacle;

private:
    engine::Tween textTween_;
};
