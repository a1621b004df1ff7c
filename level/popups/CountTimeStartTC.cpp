/*
 * Runs the countdown as a chain of calls: OpenWindow resets the pictures and starts a delay, the
 * delay's end calls NextCount, and NextCount animates one picture and schedules itself again 1 s
 * later. timeCount carries the position from call to call. The chain ends at the first index that
 * gives no picture, where the callback runs and the holder is hidden.
 */
#include "level/popups/CountTimeStartTC.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXUtils.h"
#include "level/popups/PopupParts.h"

void CountTimeStartTC::Describe(engine::Fields<CountTimeStartTC>& f) {
    f.Field("trans_Count", &CountTimeStartTC::trans_Count);
    f.Field("mainObj", &CountTimeStartTC::mainObj).OrFind("mainObj");
}

namespace {

engine::Tween FadeImage(engine::Image* img, float to, float duration) {
    return engine::tween::To(
        img, [](engine::Image& i) { return i.GetColor().a; },
        [](engine::Image& i, float a) {
            engine::Color c = i.GetColor();
            c.a = a;
            i.SetColor(c);
        },
        to, duration);
}

}  // namespace

void CountTimeStartTC::OnCreate() {
    popup::SetShown(mainObj, false);
}

void CountTimeStartTC::OpenWindow(float waitTime, std::function<void()> cb) {
    popup::SetShown(mainObj, true);
    // Set to 4 whatever the size of trans_Count: with four pictures NextCount shows indexes 3, 2,
    // 1 and 0, and its fifth call gets -1 and finishes.
    timeCount = 4;
    // Both are stopped so that reopening during a count doesn't leave two chains lowering
    // timeCount together.
    wait_.Kill();
    sequence.Kill();
    for (auto& h : trans_Count) {
        engine::Image* img = h.Get();
        if (!img) continue;
        engine::Node* n = img->GetNode();
        // A picture that has played is left at y 0, scale 1.5 and alpha 0, so a new count must put
        // all three back.
        n->SetActive(false);
        engine::Vec3 p = n->LocalPosition();
        p.y = kStartY;
        n->SetLocalPosition(p);
        n->SetLocalScale({kStartScale, kStartScale, kStartScale});
        img->SetColor(engine::Color::White());
    }
    callBcak = std::move(cb);
    wait_ = PXUtils::TimeTween(waitTime, {}, [this] { NextCount(); }).SetTarget(this);
}

// The next picture, the last first; past the first the callback runs.
void CountTimeStartTC::NextCount() {
    sequence.Kill();
    --timeCount;
    engine::Image* pic = timeCount >= 0 && timeCount < static_cast<int>(trans_Count.size())
                             ? trans_Count[static_cast<size_t>(timeCount)].Get()
                             : nullptr;
    // An unset handle in the list ends the count just as running past the first picture does.
    if (!pic) {
        if (callBcak) {
            // The copy keeps the function alive while it runs, even if the callback assigns
            // callBcak anew.
            auto cb = callBcak;
            cb();
        }
        CloseWindw();
        return;
    }
    engine::Node* n = pic->GetNode();
    n->SetActive(true);
    // The steps meet without a gap: the fade to 0.8 runs from 0.3 to 0.8 s, the fade to 0 from 0.8
    // to 1.0 s, and the next picture starts at 1.0 s.
    sequence = engine::tween::NewSequence()
                   .Insert(0.0f, engine::tween::LocalMoveY(n, 0.0f, 0.4f))
                   .Insert(0.0f, engine::tween::ScaleTo(n, 1.5f, 0.4f))
                   .Insert(0.3f, FadeImage(pic, 0.8f, 0.5f))
                   .Insert(0.8f, FadeImage(pic, 0.0f, 0.2f))
                   .InsertCallback(1.0f, [this] { NextCount(); })
                   .SetTarget(this);
}

void CountTimeStartTC::CloseWindw() {
    popup::SetShown(mainObj, false);
}

QV_COMPONENT(CountTimeStartTC);
