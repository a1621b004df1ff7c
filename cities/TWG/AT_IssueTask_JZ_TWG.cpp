/*
 * Links one scene item to the ring puzzle: InitATItem arms the item's tap, and the tap opens the
 * panel and hands this task to the puzzle through OnTaskArmed.
 */
#include "cities/TWG/AT_IssueTask_JZ_TWG.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_JZ_TWG::Describe(engine::Fields<AT_IssueTask_JZ_TWG>& f) {
    f.Base<AT_IssueTask>();
    f.Field("tc_Game1_CiZhuan_TWG", &AT_IssueTask_JZ_TWG::tc_Game1_CiZhuan_TWG);
}

void AT_IssueTask_JZ_TWG::InitATItem() {
    AT_TaskItem* opener = ItemAt(0);
    ::ElementContent* content = opener ? opener->ElementContent() : nullptr;
    // A missing item and an item without content end the same way: an error is logged and no tap
    // is armed.
    if (!content) {
        engine::Log::Error("AT_IssueTask_JZ_TWG: 没有设置打开玩法的物品");
        return;
    }
    content->SetBoxState(true);
    content->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_JZ_TWG::OpenPuzzle));
}

void AT_IssueTask_JZ_TWG::ClickAchieveItem(int /*clickItemIndex*/) {
    // The panel is asked to open before the puzzle receives the task; without a level manager the
    // task is still handed over.
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
    InitATItem();
    if (BaseGamePanel* panel = tc_Game1_CiZhuan_TWG.Get())
        panel->OnTaskArmed(*this);
    else
        engine::Log::Error("AT_IssueTask_JZ_TWG: 没有设置磁钻玩法");
}

// Switches the opener's whole node, not just its tap; without an opener nothing happens.
void AT_IssueTask_JZ_TWG::SetOpenerActive(bool active) {
    if (AT_TaskItem* opener = ItemAt(0)) opener->GetNode()->SetActive(active);
}

QV_COMPONENT(AT_IssueTask_JZ_TWG);
