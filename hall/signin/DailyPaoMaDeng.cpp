/*
 * Swaps two nodes on a timer, provided both are set when the component is created.
 */
#include "hall/signin/DailyPaoMaDeng.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Time.h"

void DailyPaoMaDeng::Describe(engine::Fields<DailyPaoMaDeng>& f) {
    f.Field("obj1", &DailyPaoMaDeng::obj1);
    f.Field("obj2", &DailyPaoMaDeng::obj2);
    f.Field("changeTime", &DailyPaoMaDeng::changeTime);
}

void DailyPaoMaDeng::OnCreate() {
    if (obj1) {
        obj1->SetActive(false);
        obj1->SetActive(true);
    }
    isRun = obj1 && obj2;
}

void DailyPaoMaDeng::OnUpdate() {
    if (!isRun || !obj1 || !obj2) return;
    if (time >= changeTime) {
        time = 0;
        obj1->SetActive(!obj1->ActiveSelf());
        // obj1 has just been flipped, so this reads its new state; whatever obj2 was before the
        // first swap, exactly one of them is on afterwards.
        obj2->SetActive(!obj1->ActiveSelf());
    }
    time += engine::Time::DeltaTime();
}

QV_COMPONENT(DailyPaoMaDeng);
