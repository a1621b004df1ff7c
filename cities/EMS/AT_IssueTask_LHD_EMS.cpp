/*
 * Runs a lamp puzzle in which a tap switches the lamps on either side. InitTask turns the lamps
 * off and clears the tap locks; ClickAchieveItem then sends each neighbour to ChangeLightState,
 * which starts a fade. The end of a fade-in calls CheckResult, which completes the task if no lamp
 * is dark. fadingOut_ records lamps that are still visible but already count as off, and
 * isComplete both picks the look and stops further taps.
 */
#include "cities/EMS/AT_IssueTask_LHD_EMS.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXTimes.h"
#include "level/ElementContent.h"

void AT_IssueTask_LHD_EMS::Describe(engine::Fields<AT_IssueTask_LHD_EMS>& f) {
    using T = AT_IssueTask_LHD_EMS;
    f.Base<AT_IssueTask>();
    f.Field("lights", &T::lights);
    f.Field("isComplete", &T::isComplete);
}

namespace {

engine::SpriteRenderer* SpriteOf(engine::Node* light) {
    return light ? light->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::Tween FadeTo(engine::SpriteRenderer* sr, float alpha) {
    return engine::tween::To(
        sr, [](engine::SpriteRenderer& s) { return s.color.a; },
        [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, alpha,
        AT_IssueTask_LHD_EMS::kFadeSeconds);
}

}  // namespace

int AT_IssueTask_LHD_EMS::LampCount() const {
    engine::Node* row = lights.Get();
    return row ? row->ChildCount() : 0;
}

engine::Node* AT_IssueTask_LHD_EMS::LightAt(int i) const {
    engine::Node* row = lights.Get();
    engine::Node* lamp = row && i >= 0 && i < row->ChildCount() ? row->GetChild(i) : nullptr;
    // A lamp with fewer than two children has no light and gives null, which ChangeLightState
    // ignores and IsLit reports as not lit.
    return lamp && lamp->ChildCount() > 1 ? lamp->GetChild(1) : nullptr;
}

bool AT_IssueTask_LHD_EMS::IsLit(int i) const {
    engine::Node* light = LightAt(i);
    const bool leaving = i < static_cast<int>(fadingOut_.size()) && fadingOut_[i];
    return light && light->ActiveSelf() && !leaving;
}

void AT_IssueTask_LHD_EMS::OnStart() {
    AT_IssueTask::OnStart();
    UpdateLight();
}

void AT_IssueTask_LHD_EMS::InitTask() {
    AT_IssueTask::InitTask();
    // Must come before UpdateLight, which shows or hides every light according to this flag.
    isComplete = false;
    UpdateLight();
    isCanclick.assign(ATelements.size(), false);
}

void AT_IssueTask_LHD_EMS::UpdateLight() {
    fadingOut_.assign(LampCount(), false);
    for (int i = 0; i < LampCount(); ++i) {
        engine::Node* light = LightAt(i);
        if (!light) continue;
        if (engine::SpriteRenderer* sr = SpriteOf(light)) {
            engine::tween::KillTweens(sr);
            // A fade cut short leaves the alpha somewhere between 0 and 1, so it is put back to
            // full before the light is shown or hidden.
            sr->color.a = 1;
        }
        light->SetActive(isComplete);
    }
}

void AT_IssueTask_LHD_EMS::ClickAchieveItem(int clickItemIndex) {
    const int i = clickItemIndex;
    // Until InitTask sizes isCanclick, every index is out of range and taps do nothing.
    if (isComplete || i < 0 || i >= static_cast<int>(isCanclick.size()) || isCanclick[i]) return;
    isCanclick[i] = true;
    PXTimes::AddTime(kLockSeconds, engine::Guard(this, [this, i] {
                         if (i < static_cast<int>(isCanclick.size())) isCanclick[i] = false;
                     }));
    // With four lamps, a tap on item 0 switches lamp 1 only, and a tap on item 2 switches lamps 1
    // and 3.
    if (i >= 1) ChangeLightState(LightAt(i - 1));
    if (i + 1 < LampCount()) ChangeLightState(LightAt(i + 1));
}

void AT_IssueTask_LHD_EMS::ChangeLightState(engine::Node* light) {
    engine::SpriteRenderer* sr = SpriteOf(light);
    if (!sr) return;
    int lamp = -1;
    // The fade flags are kept by lamp index, so the index is looked up from the node. A light
    // outside the row is left alone.
    for (int i = 0; i < LampCount(); ++i)
        if (LightAt(i) == light) lamp = i;
    if (lamp < 0) return;
    if (static_cast<int>(fadingOut_.size()) < LampCount()) fadingOut_.resize(LampCount(), false);
    // One fade per light: a lamp switched again mid-fade follows its latest
    // switch only.
    engine::tween::KillTweens(sr);
    // The fade ends later, so the callback goes through a handle and skips a node that is gone by
    // then.
    engine::Handle<engine::Node> h(light);
    if (light->ActiveSelf()) {
        closeLight = true;
        fadingOut_[lamp] = true;
        FadeTo(sr, 0).OnComplete(engine::Guard(this, [this, h, lamp] {
            fadingOut_[lamp] = false;
            if (engine::Node* l = h.Get()) l->SetActive(false);
        }));
        return;
    }
    closeLight = false;
    fadingOut_[lamp] = false;
    sr->color.a = 0;
    light->SetActive(true);
    FadeTo(sr, 1).OnComplete(engine::Guard(this, [this] { CheckResult(); }));
}

void AT_IssueTask_LHD_EMS::CheckResult() {
    // After a switch-off started, a lamp may still be fading out; a lamp
    // fading out is not lit even while it still shows. A fade that ends
    // after a time-out leaves the failed task alone.
    if (isComplete || closeLight || IsTaskOver()) return;
    // If one tap switches the left lamp off and then the right one on, closeLight ends up false,
    // and this loop is what finds the left lamp dark. If a tap switches two lamps on, both fades
    // end here, and isComplete keeps the second from completing the task again.
    for (int i = 0; i < LampCount(); ++i)
        if (!IsLit(i)) return;
    isComplete = true;
    CompleteTask({0, 0, 0});
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
}

QV_COMPONENT(AT_IssueTask_LHD_EMS);
