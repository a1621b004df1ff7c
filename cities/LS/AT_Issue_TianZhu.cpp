/*
 * Shows the lights one by one in random order, with lights holding those not yet tapped. ShowLight
 * and TapLight call each other in turn until the list is empty.
 */
#include "cities/LS/AT_Issue_TianZhu.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"

void AT_Issue_TianZhu::Describe(engine::Fields<AT_Issue_TianZhu>& f) {
    f.Base<AT_IssueTask>();
    f.Field("lights", &AT_Issue_TianZhu::lights);
}

void AT_Issue_TianZhu::InitATItem() {
    AT_IssueTask::InitATItem();
    ShowLight();
}

void AT_Issue_TianZhu::ShowLight() {
    // Dead handles go first, so whichever index is drawn gives a live light.
    std::erase_if(lights, [](const auto& h) { return !h.Get(); });
    if (lights.empty()) return;
    ::ElementContent* light = lights[engine::Random::Int(0, static_cast<int>(lights.size()))].Get();
    engine::Handle<::ElementContent> h(light);
    light->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this, h] {
        if (::ElementContent* l = h.Get()) TapLight(l);
    })));
    PXUtils::Show(light->GetNode());
}

void AT_Issue_TianZhu::TapLight(::ElementContent* light) {
    if (isOver) return;
    PXUtils::Hide(light->GetNode());
    // The tapped light leaves the list before the next draw, so it cannot be picked again.
    std::erase_if(lights, [light](const auto& h) { return h.Get() == light; });
    if (!lights.empty()) {
        ShowLight();
        return;
    }
    isOver = true;
    CompleteTask({0, 0, 0});
}

void AT_Issue_TianZhu::CloseTask() {
    AT_IssueTask::CloseTask();
    isOver = true;
}

QV_COMPONENT(AT_Issue_TianZhu);
