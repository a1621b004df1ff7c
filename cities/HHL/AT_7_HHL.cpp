/*
 * Runs the mirror puzzle as a chain of timed steps: the trigger sets up the mirrors, Show reveals
 * them and draws the beam, and each accepted tap hides, turns and redraws before OnClickEnd judges
 * the layout. The mirrors report back through OnPassJingzi, which fills jinzi, the set of mirrors
 * that may be tapped. isCanCLick holds taps off while a step is playing, and startIndex is the
 * layout that gets judged.
 */
#include "cities/HHL/AT_7_HHL.h"

#include <utility>

#include "cities/HHL/AT_7_JZ_HHL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/render/Camera.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXTimes.h"
#include "foundation/PXUtils.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "level/NodeSteps.h"

void AT_7_HHL::Describe(engine::Fields<AT_7_HHL>& f) {
    using T = AT_7_HHL;
    f.Base<AT_IssueTask>();
    f.Field("he_An", &T::he_An);
    f.Field("he_Liang", &T::he_Liang);
    f.Field("shade_SP", &T::shade_SP);
    f.Field("xians", &T::xians);
    f.Field("jingzis", &T::jingzis);
}

using nodesteps::SetShown;

AT_7_JZ_HHL* AT_7_HHL::GetJingZi(int i) const {
    return dynamic_cast<AT_7_JZ_HHL*>(ItemAt(i));
}

void AT_7_HHL::After(float seconds, std::function<void()> fn) {
    // The tween has this task as its target and its callback is guarded by it, as the delayed
    // steps use the task's members.
    PXUtils::TimeTween(seconds, {}, engine::Guard(this, std::move(fn))).SetTarget(this);
}

void AT_7_HHL::FadeShade(float to, float seconds) {
    if (engine::SpriteRenderer* sr = shade_SP.Get())
        engine::tween::To(
            sr, [](engine::SpriteRenderer& s) { return s.color.a; },
            [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, to, seconds);
}

void AT_7_HHL::InitTask() {
    AT_IssueTask::InitTask();
    SetShown(he_Liang, false);
    SetShown(he_An, true);
}

void AT_7_HHL::TriggerTask() {
    AT_TaskBase::TriggerTask();
    // Each mirror learns its index, which it hands back when the beam passes. startIndex follows
    // every turn, so a later trigger starts from the layout last reached.
    for (int i = 0; i < kMirrors; ++i)
        if (AT_7_JZ_HHL* m = GetJingZi(i))
            m->Init(i, engine::Guard(this, [this](int at) { OnPassJingzi(at); }), startIndex[i]);
    jinzi = {};
    Show();
}

void AT_7_HHL::Show() {
    // Taps open 5 s after this call: 1.5 s of waiting, 2.5 s with the shade up and 1 s while it
    // fades out.
    After(1.5f, [this] {
        engine::Camera* cam = engine::Camera::Main();
        mobileTouchCamera = cam ? cam->GetNode()->GetComponent<MobileTouchCamera>() : nullptr;
        if (MobileTouchCamera* c = mobileTouchCamera.Get()) c->ScaleCameTo(1, 0.5f);
        SetShown(xians, true);
        SetShown(jingzis, true);
        if (engine::SpriteRenderer* sr = shade_SP.Get()) {
            // The fade starts from the current alpha, so it is set to 0 before the sprite shows.
            sr->color.a = 0;
            SetShown(sr, true);
        }
        FadeShade(kShadeAlpha, 1);
        DrawBeam();
        After(2.5f, [this] {
            FadeShade(0, 1);
            After(1, [this] {
                SetShown(shade_SP, false);
                isCanCLick = true;
            });
        });
    });
}

void AT_7_HHL::DrawBeam() {
    if (AT_7_JZ_HHL* first = GetJingZi(0)) first->ShowLine();
}

void AT_7_HHL::OnPassJingzi(int i) {
    if (i >= 0 && i < kMirrors) jinzi[static_cast<size_t>(i)] = 1;
}

void AT_7_HHL::ClickAchieveItem(int i) {
    // Only a mirror the current beam has reached can be turned; jinzi holds 1 for those.
    if (!isCanCLick || i < 0 || i >= kMirrors || jinzi[static_cast<size_t>(i)] != 1 || IsTaskOver())
        return;
    isCanCLick = false;
    jinzi = {};
    if (AT_7_JZ_HHL* m = GetJingZi(i)) {
        // Hiding follows the chosen lines, so it must come before the turn; afterwards the old
        // branch could no longer be found.
        m->HideLines();
        m->ChnageNowChooseState();
        // IsSuc compares startIndex and not the mirrors, so the turn has to be written back here.
        startIndex[static_cast<size_t>(i)] = m->nowChooseLine;
    }
    DrawBeam();
    PXTimes::AddTime(1, engine::Guard(this, [this] { OnClickEnd(); }));
}

bool AT_7_HHL::IsSuc() const {
    // As first set, mirrors 1, 4 and 5 differ from the right layout.
    return startIndex == rightIndex;
}

void AT_7_HHL::OnClickEnd() {
    if (IsTaskOver()) return;
    if (!IsSuc()) {
        isCanCLick = true;
        return;
    }
    // On a win isCanCLick stays false, so no further tap gets in during the ending.
    if (MobileTouchCamera* c = mobileTouchCamera.Get()) c->ScaleCameTo(1, 0.5f);
    if (engine::SpriteRenderer* sr = shade_SP.Get()) {
        sr->color.a = 0;
        SetShown(sr, true);
    }
    FadeShade(kShadeAlpha, 1);
    After(1, [this] {
        if (AT_7_JZ_HHL* last = GetJingZi(kMirrors - 1))
            last->ShowEndLines(engine::Guard(this, [this] { OnAniEnd(); }));
        else
            OnAniEnd();
    });
}

void AT_7_HHL::OnAniEnd() {
    if (MobileTouchCamera* c = mobileTouchCamera.Get()) {
        c->ScaleCameTo(0, 0.5f);
        if (engine::Node* lit = he_Liang.Get()) c->MoveCamTo(lit->Position());
    }
    SetShown(he_Liang, true);
    SetShown(he_An, false);
    After(2, [this] {
        SetShown(shade_SP, false);
        SetShown(xians, false);
        SetShown(jingzis, false);
        AT_IssueTask::CompleteTask({0, 0, 0});
    });
}

QV_COMPONENT(AT_7_HHL);
