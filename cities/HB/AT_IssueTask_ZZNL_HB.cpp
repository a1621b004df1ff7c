#include "cities/HB/AT_IssueTask_ZZNL_HB.h"

#include <vector>

#include "cities/HB/AT_IssueTask_NJSHT_HB.h"
#include "cities/HB/HBSteps.h"
#include "cities/HB/LevelSceneMananger_HB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXTimes.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

void AT_IssueTask_ZZNL_HB::Describe(engine::Fields<AT_IssueTask_ZZNL_HB>& f) {
    f.Base<AT_IssueTask>();
    f.Field("aT_IssueTask_NJSHT_HB", &AT_IssueTask_ZZNL_HB::aT_IssueTask_NJSHT_HB);
}

using Record = LevelSceneMananger_HB;

void AT_IssueTask_ZZNL_HB::OnStart() {
    AT_IssueTask::OnStart();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT_IssueTask_ZZNL_HB::InitZZNL() {
    PXTimes::AddTime(kRestoreDelay, engine::Guard(this, [this] {
                         const LevelSceneMananger_HB* record = hbsteps::Record();
                         Restore(record ? record->GetData() : 0);
                     }));
}

void AT_IssueTask_ZZNL_HB::Restore(int p) {
    findData = p;
    if (p <= 0) return;
    if (p < kItems) {
        ShowItem(p);
        ClickTriggerEle();
        nowCount = findTimes = p;
        return;
    }
    // Every item found: the task completes once it holds its slot
    // (ClickTriggerEle), now or at a later granted giver tap.
    if (hbsteps::SouvenirTaken(kSlot)) return;
    findTimes = p;
    ClickTriggerEle();
}

void AT_IssueTask_ZZNL_HB::ShowItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) return;
    nodesteps::SetShown(item->GetNode(), true);
    item->isShowTipsEffect = true;
}

void AT_IssueTask_ZZNL_HB::ClickTriggerEle() {
    if (isChatAni) return;
    if (!isTaskTrigger) {
        // The bar and the bubble show the restored count.
        nowCount = findData;
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->OpenFindEffect(achievementID);
    }
    AT_IssueTask::ClickTriggerEle();
    // A fifth find of an earlier visit completes the task once it holds its
    // slot: a bar that refused it leaves it to the next granted tap or load.
    if (isTaskTrigger && !IsTaskOver() && setCount != 0 && findData >= setCount)
        CompleteTask({0, 0, 0});
}

void AT_IssueTask_ZZNL_HB::InitATItem() {
    AT_TaskBase::InitATItem();
    if (findData == 0) ShowItem(0);
}

void AT_IssueTask_ZZNL_HB::OnItemCounted(AT_TaskItem& item, int clickItemIndex) {
    AT_IssueTask::OnItemCounted(item, clickItemIndex);
    findTimes += 1;
    findData = findTimes;
    if (LevelSceneMananger_HB* record = hbsteps::Record()) {
        std::vector<int> list = record->GetData1();
        if (Record::HasNoRecord(list)) list = {0, 1, 2, 3, 4, 0};
        list.back() = findData + Record::kFindBase;
        record->SetData1(list);
    }
    if (AT_IssueTask_NJSHT_HB* restaurant = aT_IssueTask_NJSHT_HB.Get())
        restaurant->UpdateUsedNumData();
    nowCount = findData;
}

QV_COMPONENT(AT_IssueTask_ZZNL_HB);
