/*
 * Runs the exchange with the old woman as a chain of tap handlers in which each step arms the
 * next. A tap on her before the task is triggered shows her request and binds CLickPoPo; that
 * handler opens the crutch's tap box and binds FindCrutch; finding the crutch binds GiveCake,
 * which clicks the cake from code. Two bool flags let the asking and the giving happen once.
 */
#include "cities/GD/AT_Task12_FSJZ_GD.h"

#include "cities/GD/GDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Task12_FSJZ_GD::Describe(engine::Fields<AT_Task12_FSJZ_GD>& f) {
    using T = AT_Task12_FSJZ_GD;
    f.Base<AT_IssueTask>();
    f.Field("item_LaoPoPo", &T::item_LaoPoPo);
    f.Field("obj_LaoPoBing", &T::obj_LaoPoBing);
    f.Field("item_ShouZhang", &T::item_ShouZhang);
    f.Field("obj_ShouZhang", &T::obj_ShouZhang);
    f.Field("str", &T::str);
}

void AT_Task12_FSJZ_GD::ClickTriggerEle() {
    // Also when the bar refuses the task: she asks on every such tap.
    if (!isTaskTrigger) {
        givertask::LoadTexts(str, kFirstLine);
        if (AT_TaskItem* woman = item_LaoPoPo.Get()) {
            woman->Init_Chat(1, true, str[0]);
            if (ElementContent* e = woman->ElementContent())
                e->AddL_ClickAction(engine::Action::Bind(this, &AT_Task12_FSJZ_GD::CLickPoPo));
        }
    }
    AT_IssueTask::ClickTriggerEle();
}

// The base set-up runs first, so the cake's box ends up off whatever state that set-up leaves it
// in.
void AT_Task12_FSJZ_GD::InitATItem() {
    AT_TaskBase::InitATItem();
    if (AT_TaskItem* cake = obj_LaoPoBing.Get()) gdsteps::SetBox(cake->ElementContent(), false);
}

void AT_Task12_FSJZ_GD::Glow(int target, bool on) {
    if (EffectObj* e = nodesteps::At(effectObjs, target)) e->isShowEffect = on;
}

void AT_Task12_FSJZ_GD::CLickPoPo() {
    // A tap while the task is not live leaves the flag clear, so a later tap can still start the
    // search.
    if (isInitShouZhang || !IsTaskLive()) return;
    isInitShouZhang = true;
    Glow(kAskedTarget, false);
    AT_TaskItem* crutch = item_ShouZhang.Get();
    if (crutch) gdsteps::SetBox(crutch->ElementContent(), true);
    Glow(kCrutchTarget, true);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
    if (ElementContent* e = crutch ? crutch->ElementContent() : nullptr)
        e->SetL_ClickAction(engine::Action::Bind(this, &AT_Task12_FSJZ_GD::FindCrutch));
}

void AT_Task12_FSJZ_GD::FindCrutch() {
    if (IsTaskOver()) return;
    AT_TaskItem* crutch = item_ShouZhang.Get();
    if (crutch) {
        gdsteps::SetBox(crutch->ElementContent(), false);
        crutch->TaskMoveUp({0, 0, 0}, false, nullptr);
    }
    Glow(kCrutchTarget, false);
    nodesteps::SetShown(obj_ShouZhang, true);
    if (AT_TaskItem* woman = item_LaoPoPo.Get()) {
        // With fewer than two texts in str she speaks an empty line instead of reading past the
        // end.
        woman->Init_Chat(true, str.size() > 1 ? str[1] : std::string());
        if (ElementContent* e = woman->ElementContent())
            e->AddL_ClickAction(engine::Action::Bind(this, &AT_Task12_FSJZ_GD::GiveCake));
    }
}

void AT_Task12_FSJZ_GD::GiveCake() {
    if (isGetLaoPoBing || IsTaskOver()) return;
    // Set before the click, so a further tap on her cannot hand over a second cake.
    isGetLaoPoBing = true;
    if (AT_TaskItem* cake = obj_LaoPoBing.Get())
        if (ElementContent* e = cake->ElementContent()) e->Click(false);
}

QV_COMPONENT(AT_Task12_FSJZ_GD);
