/*
 * Builds one endless tween sequence that moves the node along local Y from startPos to endPos and
 * back, and disables the element's ElementContent for part of each loop. OnCreate looks up the
 * IElmement on the same node, and OnStart reaches the tappable content through it, so the order of
 * the two matters. The timing comes from the described fields.
 */
#include "level/ElmentMoveAni.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

void ElmentMoveAni::Describe(engine::Fields<ElmentMoveAni>& f) {
    f.Field("deLayTime", &ElmentMoveAni::deLayTime);
    f.Field("startPos", &ElmentMoveAni::startPos);
    f.Field("endPos", &ElmentMoveAni::endPos);
    f.Field("moveTime", &ElmentMoveAni::moveTime);
    f.Field("lateTime", &ElmentMoveAni::lateTime);
    f.Field("moveType", &ElmentMoveAni::moveType);
}

void ElmentMoveAni::OnCreate() {
    elmement = GetComponent<IElmement>();
}

void ElmentMoveAni::OnStart() {
    // A second start must not leave two looping sequences moving the same node.
    sequence.Kill();
    IElmement* e = elmement.Get();
    engine::Handle<ElementContent> content(e ? e->ElementContent() : nullptr);
    if (!content)
        engine::Log::Warning("ElmentMoveAni: \"" + Name() + "\" has no ElementContent to switch");
    // Makes a callback with the wanted state fixed in it. It holds a handle, not a raw pointer,
    // because the sequence loops on and the content may go first; with no content only the
    // movement remains.
    auto clickable = [content](bool on) {
        return [content, on] {
            if (ElementContent* c = content.Get()) c->SetEnabled(on);
        };
    };
    engine::Node* n = GetNode();
    // With the defaults this is 1.5 + 5 + 2 = 8.5, so taps are off from 0.1 to 8.5 in each loop.
    const float back = moveTime + lateTime + deLayTime;
    sequence = engine::tween::NewSequence()
                   .InsertCallback(kStartAt, clickable(false))
                   .Insert(kStartAt, engine::tween::LocalMoveY(n, endPos, moveTime))
                   .Insert(moveTime, engine::tween::LocalMoveY(n, endPos, lateTime))
                   .Insert(moveTime + lateTime, engine::tween::LocalMoveY(n, startPos, lateTime))
                   .InsertCallback(back, clickable(true))
                   .Insert(back, engine::tween::LocalMoveY(n, startPos, lateTime))
                   .SetLoops(-1)
                   .SetTarget(this);
}

QV_COMPONENT(ElmentMoveAni);
