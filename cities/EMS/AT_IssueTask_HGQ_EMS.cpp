/*
 * Keeps the four material counts and shows the chair by one of two paths: at load when the slot is
 * already finished, or in TaskGot once the base has marked the souvenir as taken.
 */
#include "cities/EMS/AT_IssueTask_HGQ_EMS.h"

#include "cities/EMS/SlotDone_EMS.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_HGQ_EMS::Describe(engine::Fields<AT_IssueTask_HGQ_EMS>& f) {
    f.Base<AT_CountedRequestTask>();
    f.Field("huaganqiao", &AT_IssueTask_HGQ_EMS::huaganqiao);
}

AT_IssueTask_HGQ_EMS::AT_IssueTask_HGQ_EMS()
    : AT_CountedRequestTask(
          202, 206, {1, 1, 1, 1}, {0, 1, 2, 3},
          {"帮我找一下竹竿", "、绳子", "、靠枕", "和布", "吧，我还需要一个滑竿轿。"}) {}

// Hands out the field itself, so a change made through the reference lands in this task's count.
// Index 3 has no case of its own and reaches cloth through the default.
int& AT_IssueTask_HGQ_EMS::Counter(int k) {
    switch (k) {
        case 0:
            return bamboo;
        case 1:
            return rope;
        case 2:
            return pillow;
        default:
            return cloth;
    }
}

void AT_IssueTask_HGQ_EMS::ShowChair() {
    if (engine::Node* chair = huaganqiao.Get()) chair->SetActive(true);
}

void AT_IssueTask_HGQ_EMS::OnStart() {
    emsslot::WhenFinishedAtLoad(this, kSlot, [this] { ShowChair(); });
}

void AT_IssueTask_HGQ_EMS::TaskGot() {
    AT_CountedRequestTask::TaskGot();
    // A full bar leaves the souvenir with the giver: no chair yet.
    if (isTaskGet) ShowChair();
}

QV_COMPONENT(AT_IssueTask_HGQ_EMS);
