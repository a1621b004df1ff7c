/*
 * Plays a water-pouring puzzle on three buckets. A first tap lifts a bucket and stores it in
 * lastClick and lastIndex; a tap on another one pours into it, changing values at once while a
 * tween times the visible pour. EndPour puts the bucket back, and only then does IsGameOver test
 * the first bucket. isPouring and isWon close ClickTong to taps during a pour and after the end.
 */
#include "cities/SD/TC_Game5_FLTT_SD.h"

#include "cities/SD/AT_IssueTask_FLTT_SD.h"
#include "cities/SD/SDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"

void TC_Game5_FLTT_SD::Describe(engine::Fields<TC_Game5_FLTT_SD>& f) {
    using T = TC_Game5_FLTT_SD;
    f.Base<BaseGamePanel>();
    f.Field("tong", &T::tong);
    f.Field("arrow", &T::arrow);
    f.Field("liu", &T::liu);
    f.Field("endPos", &T::endPos);
    f.Field("winTrigger", &T::winTrigger);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask", &T::aT_IssueTask);
}

AT_TaskBase* TC_Game5_FLTT_SD::PanelTask() const {
    return aT_IssueTask.Get();
}

// The number also serves as an index into tong, arrow, liu and endPos, so those lists must follow
// the names: "tong1" belongs at index 0.
int TC_Game5_FLTT_SD::BucketOf(std::string_view name) {
    if (name == "tong1") return 0;
    if (name == "tong2") return 1;
    if (name == "tong3") return 2;
    return -1;
}

// s and t must differ, or both references would name one element; ClickTong sees to that by
// treating a second tap on the lifted bucket as putting it down. Example: 6 units poured into the
// empty 5-unit bucket make it 6, which is cut to 5, leaves 1 in the source and returns 5.
int TC_Game5_FLTT_SD::Pour(std::vector<int>& v, int s, int t) {
    const int c = kCapacity[static_cast<size_t>(t)];
    int& to = v[static_cast<size_t>(t)];
    int& from = v[static_cast<size_t>(s)];
    if (to >= c) return 0;
    const int d = to;
    to += from;
    if (to > c) {
        from = to - c;
        to = c;
    } else {
        from = 0;
    }
    return to - d;
}

engine::Node* TC_Game5_FLTT_SD::Bucket(int i) const {
    ElementContent* e = nodesteps::At(tong, i);
    return e ? e->GetNode() : nullptr;
}

void TC_Game5_FLTT_SD::OnStart() {
    startPos.clear();
    for (size_t i = 0; i < tong.size(); ++i) {
        ElementContent* e = tong[i].Get();
        startPos.push_back(e ? e->GetNode()->LocalPosition() : engine::Vec3{});
        if (!e) continue;
        engine::Handle<engine::Node> node(e->GetNode());
        e->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this, node] { ClickTong(node.Get()); })));
    }
    values.assign(kStart.begin(), kStart.end());
}

void TC_Game5_FLTT_SD::SetBuckets(bool on) {
    for (const auto& h : tong)
        if (ElementContent* e = h.Get()) e->SetBoxState(on);
}

void TC_Game5_FLTT_SD::MoveMark(int i, float by) {
    if (engine::Node* mark = nodesteps::At(arrow, i))
        engine::tween::LocalMoveAdd(mark, {0, by, 0}, 0.2f);
}

void TC_Game5_FLTT_SD::ClickTong(engine::Node* bucket) {
    if (!bucket) return;
    sdsteps::PlayClick();
    if (isWon || isPouring || values.size() < kCapacity.size()) return;
    const int n = BucketOf(bucket->Name());
    if (n < 0) return;
    engine::Node* raised = lastClick.Get();
    if (!raised) {
        lastIndex = n;
        // An empty bucket isn't lifted. lastIndex has changed by then, but it is read only while
        // lastClick is set, and a lift sets both.
        if (values[static_cast<size_t>(n)] == 0) return;
        engine::tween::LocalMoveAdd(bucket, {0, kLift, 0}, 0.1f);
        lastClick = bucket;
        return;
    }
    if (raised == bucket) {
        engine::tween::LocalMoveAdd(bucket, {0, -kLift, 0}, 0.1f);
        lastClick = nullptr;
        return;
    }
    const int s = lastIndex;
    // A full target refuses the pour and leaves the source lifted, ready for another target.
    if (values[static_cast<size_t>(n)] >= kCapacity[static_cast<size_t>(n)]) return;
    // The lift ends where it would have before the bucket tilts over the target.
    engine::tween::KillTweens(raised, true);
    if (engine::Node* at = nodesteps::At(endPos, n)) {
        raised->SetLocalPosition(at->LocalPosition());
        raised->SetLocalRotation(at->LocalRotation());
    }
    const int moved = Pour(values, s, n);
    // With 5 units moved, the target's mark rises by 1.095 and the source's sinks by as much.
    MoveMark(n, static_cast<float>(moved) * kUnitHeight);
    MoveMark(s, -static_cast<float>(moved) * kUnitHeight);
    isPouring = true;
    PXUtils::TimeTween(kPourSeconds,
                       engine::Guard(this,
                                     [this, s] {
                                         nodesteps::SetShown(liu, s, true);
                                         SetBuckets(false);
                                     }),
                       engine::Guard(this, [this, s] { EndPour(s); }))
        .SetTarget(this);
}

void TC_Game5_FLTT_SD::EndPour(int s) {
    isPouring = false;
    if (engine::Node* b = Bucket(s)) {
        // startPos dates from OnStart, so this undoes the lift as well as the move over the
        // target.
        if (static_cast<size_t>(s) < startPos.size()) b->SetLocalPosition(startPos[s]);
        b->SetLocalEulerAngles({0, 0, 0});
    }
    nodesteps::SetShown(liu, s, false);
    lastClick = nullptr;
    // The winning pour leaves the buckets untappable.
    if (values[0] != kTarget) SetBuckets(true);
    IsGameOver();
}

void TC_Game5_FLTT_SD::IsGameOver() {
    // isWon also covers a skip in the middle of a pour: when EndPour gets here afterwards, the win
    // isn't reported a second time.
    if (isWon || values.empty() || values[0] != kTarget) return;
    isWon = true;
    SetBuckets(false);
    sdsteps::SetBox(winTrigger.Get(), false);
    HideSkip();
    sdsteps::ReportWin(*this, aT_IssueTask.Get());
}

void TC_Game5_FLTT_SD::SkipGame() {
    isWon = true;
    // The marks go to fixed heights, not by a step, so it doesn't matter what was poured before;
    // values stays as it is.
    for (int i = 0; i < static_cast<int>(kSolvedMarks.size()); ++i)
        if (engine::Node* mark = nodesteps::At(arrow, i))
            engine::tween::LocalMoveY(mark, kSolvedMarks[static_cast<size_t>(i)], 0.2f);
    HideSkip();
    sdsteps::ReportWin(*this, aT_IssueTask.Get());
}

QV_COMPONENT(TC_Game5_FLTT_SD);
