/*
 * Puts back the finished look of five Beijing tasks on each load, after the base InitTask has run.
 * SlotAs fetches a slot as its expected class, and a slot that fails the cast is logged and passed
 * over, so the ones after it still get their turn. Three hooks sit on the task itself, the other
 * two on the game panel the task holds.
 */
#include "cities/BJ/ATBaseMananger_BJ.h"

#include "cities/BJ/AT_IssueTask_GD_BJ.h"
#include "cities/BJ/AT_IssueTask_JJLP_BJ.h"
#include "cities/BJ/AT_IssueTask_LYBB_BJ.h"
#include "cities/BJ/AT_IssueTask_SHHH_BJ.h"
#include "cities/BJ/AT_IssueTask_ZLYYY_BJ.h"
#include "cities/BJ/TC_Game0_TST_BJ.h"
#include "cities/BJ/TC_Game1_NC_BJ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/tasks/AT_TaskBase.h"

void ATBaseMananger_BJ::Describe(engine::Fields<ATBaseMananger_BJ>& f) {
    f.Base<ATBaseMananger>();
}

template <class T>
T* ATBaseMananger_BJ::SlotAs(int slot, const char* expected) {
    // dynamic_cast turns a null task into null, so an empty slot and a slot of another class end
    // in the same error line.
    AT_TaskBase* task = BaseItem(slot);
    T* typed = dynamic_cast<T*>(task);
    if (!typed)
        engine::Log::Error("ATBaseMananger_BJ: 槽位" + std::to_string(slot) + "不是" + expected +
                           "，跳过恢复");
    return typed;
}

void ATBaseMananger_BJ::LogHook(int slot, const char* hook) {
    engine::Log::Info("ATBaseMananger_BJ: 恢复槽位" + std::to_string(slot) + " " + hook);
}

void ATBaseMananger_BJ::InitTask() {
    ATBaseMananger::InitTask();
    if (auto* jjlp = SlotAs<AT_IssueTask_JJLP_BJ>(kJJLP, "AT_IssueTask_JJLP_BJ")) {
        LogHook(kJJLP, "InitJJLP");
        jjlp->InitJJLP();
    }
    if (auto* gd = SlotAs<AT_IssueTask_GD_BJ>(kGD, "AT_IssueTask_GD_BJ")) {
        LogHook(kGD, "InitGD");
        gd->InitGD();
    }
    if (auto* shhh = SlotAs<AT_IssueTask_SHHH_BJ>(kSHHH, "AT_IssueTask_SHHH_BJ")) {
        LogHook(kSHHH, "InitSHHH");
        shhh->InitSHHH();
    }
    // The restore hook of slots 9 and 12 belongs to the panel, hence the second cast. A task
    // without a panel also fails it and is logged; that message spells the slot number out, so it
    // must change together with the constant.
    if (auto* lybb = SlotAs<AT_IssueTask_LYBB_BJ>(kTST, "AT_IssueTask_LYBB_BJ")) {
        if (auto* panel = dynamic_cast<TC_Game0_TST_BJ*>(lybb->GamePanel())) {
            LogHook(kTST, "InitTST");
            panel->InitTST();
        } else {
            engine::Log::Error("ATBaseMananger_BJ: 槽位9没有跳水面板，跳过恢复");
        }
    }
    if (auto* zlyyy = SlotAs<AT_IssueTask_ZLYYY_BJ>(kNC, "AT_IssueTask_ZLYYY_BJ")) {
        if (auto* panel = dynamic_cast<TC_Game1_NC_BJ*>(zlyyy->GamePanel())) {
            LogHook(kNC, "InitNC");
            panel->InitNC();
        } else {
            engine::Log::Error("ATBaseMananger_BJ: 槽位12没有赛跑面板，跳过恢复");
        }
    }
}

QV_COMPONENT(ATBaseMananger_BJ);
