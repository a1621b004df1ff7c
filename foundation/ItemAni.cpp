/*
 * Supplies the shared parts of the show and hide animations: stopping the show sequence, counting
 * a number in a text, delayed callbacks and a bounce step. PlayText chains a value tween into the
 * DeleyTime routine, and a new call cancels whichever of the two is still pending.
 */
#include "foundation/ItemAni.h"

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

void ItemAni::PlayBack(Action callback) {
    if (callback) callback();
}

void ItemAni::Break(Action callback) {
    // Stops the sequence where it stands; the callback runs even if nothing was playing.
    Die(false);
    if (callback) callback();
}

void ItemAni::Die(bool complete) {
    if (_seq.IsActive()) _seq.Kill(complete);
}

void ItemAni::PlayText(float _durltime, int startStr, int endStr, engine::Text* text,
                       Action callback, float delaytime) {
    // Drops the callback still waiting from an earlier count that has already ended.
    StopRoutine("DeleyTime");
    // A second count replaces the first rather than racing it on the same text.
    textTween_.Kill();
    // Shared by the getter and setter, so the running value outlives this call.
    auto value = std::make_shared<int>(startStr);
    engine::Handle<engine::Text> label(text);
    textTween_ = engine::tween::To([value] { return *value; },
                                   [value, label](int v) {
                                       *value = v;
                                       // The text may be destroyed during the count, so it is
                                       // looked up at each step.
                                       if (engine::Text* t = label.Get())
                                           t->SetText(std::to_string(v));
                                   },
                                   endStr, _durltime)
                     .SetTarget(this)
                     .OnComplete([this, callback, delaytime] {
                         // The name must match the one PlayText stops.
                         StartRoutine(DeleyTime(delaytime, callback), "DeleyTime");
                     });
}

engine::Routine ItemAni::DeleyTime(float _dtime, Action callback) {
    co_await engine::WaitSeconds{_dtime};
    if (callback) callback();
}

engine::UiRect* ItemAni::GetRect() const {
    return GetComponent<engine::UiRect>();
}

engine::Vec3 ItemAni::GetPos() const {
    return GetNode()->Position();
}

void ItemAni::AppendBounceY(const engine::Sequence& seq, engine::Node* node, float up, float rest,
                            float seconds) {
    // Both halves always take up their time: 0.2 seconds each adds 0.4 to the sequence, with or
    // without a node.
    seq.AppendOrInterval(node ? engine::tween::LocalMoveY(node, up, seconds) : engine::Tween{},
                         seconds);
    seq.AppendOrInterval(node ? engine::tween::LocalMoveY(node, rest, seconds) : engine::Tween{},
                         seconds);
}
