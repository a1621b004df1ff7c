/*
 * Keeps one item locked until a bystander has been asked to move. OnStart binds the tap on p66
 * after the level has loaded, StepAside moves both persons and sets isShow, and ClickAchieveItem
 * refuses the freed item until then. StepAside does not ask whether the task was given, so the
 * persons can be moved beforehand.
 */
#include "cities/HGSPB/AT_IssueTask_JMJZ_HGSPB.h"

#include <vector>

#include "cities/HGSPB/VillageSteps_HGSPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_JMJZ_HGSPB::Describe(engine::Fields<AT_IssueTask_JMJZ_HGSPB>& f) {
    using T = AT_IssueTask_JMJZ_HGSPB;
    f.Base<AT_IssueTask>();
    f.Field("p65", &T::p65);
    f.Field("p66", &T::p66);
    f.Field("pJI", &T::pJI);
}

void AT_IssueTask_JMJZ_HGSPB::OnStart() {
    AT_IssueTask::OnStart();
    hgspbvillage::AfterLevelLoad(this, [this] {
        if (hgspbvillage::SlotDone(kSlot)) return;
        ::ElementContent* content = p66.Get() ? p66->ElementContent() : nullptr;
        if (!content) {
            engine::Log::Error("黄果树: 让路任务没有配置p66");
            return;
        }
        content->SetClickState(true);
        content->SetBoxState(true);
        content->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_JMJZ_HGSPB::StepAside));
    });
}

// isShow is set at once, so later taps neither move the persons nor restart the chat.
void AT_IssueTask_JMJZ_HGSPB::StepAside() {
    if (isShow) return;
    isShow = true;
    // LoadTexts takes a list, so the single fallback line is wrapped in one.
    std::vector<std::string> line{stepAsideLine};
    givertask::LoadTexts(line, kStepAsideText);
    if (ChatElement* person = p65.Get()) {
        person->GetNode()->SetLocalPosition(kP65Aside);
        person->Init_Chat(true, line[0]);
    }
    if (AT_TaskItem_HGSPB* person = p66.Get()) {
        person->GetNode()->SetLocalPosition(kP66Aside);
        person->Init_Chat(false, "");
    }
}

void AT_IssueTask_JMJZ_HGSPB::ClickAchieveItem(int k) {
    // Returning before the base call keeps the locked item from being counted as found.
    if (k == kFreedItem && !isShow) return;
    AT_IssueTask::ClickAchieveItem(k);
    if (k == kSpeakerItem)
        if (AT_TaskItem_HGSPB* person = pJI.Get()) person->ShowChat();
}

QV_COMPONENT(AT_IssueTask_JMJZ_HGSPB);
