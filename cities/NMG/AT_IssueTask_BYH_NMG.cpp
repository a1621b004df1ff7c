/*
 * Adds tappable decoys to an item hunt whose finds uncover pieces of a picture. InitATItem arms
 * each child of others, and a tap on one goes to ClickDecoy, which fails the task, shows the fail
 * panel and lets the decoy speak. Real finds go through the base and then uncover a piece. The
 * flag gameOver is shared by all endings, and the decoys' actions stay installed but do nothing
 * once it is set.
 */
#include "cities/NMG/AT_IssueTask_BYH_NMG.h"

#include <string>

#include "cities/NMG/NMGRevealPieces.h"
#include "cities/NMG/NMGTaskSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/AT_TaskItem.h"

void AT_IssueTask_BYH_NMG::Describe(engine::Fields<AT_IssueTask_BYH_NMG>& f) {
    f.Base<AT_IssueTask>();
    f.Field("completeItems", &AT_IssueTask_BYH_NMG::completeItems);
    f.Field("others", &AT_IssueTask_BYH_NMG::others);
}

namespace {

constexpr const char* kDecoyDefault = "我可不是你要找的！";

}  // namespace

void AT_IssueTask_BYH_NMG::OnStart() {
    AT_IssueTask::OnStart();
    nmgreveal::ShowAllWhenFinished(this, kSlot, completeItems,
                                   engine::Guard(this, [this] { gameOver = true; }));
}

void AT_IssueTask_BYH_NMG::InitATItem() {
    AT_IssueTask::InitATItem();
    engine::Node* parent = others.Get();
    // Without the decoy node the hunt still works, since the base has already set up its items.
    if (!parent) {
        engine::Log::Error("AT_IssueTask_BYH_NMG: 没有设置干扰物");
        return;
    }
    for (int i = 0; i < parent->ChildCount(); ++i) {
        AT_TaskItem* decoy = parent->GetChild(i)->GetComponent<AT_TaskItem>();
        ::ElementContent* content = decoy ? decoy->ElementContent() : nullptr;
        // A child without an AT_TaskItem or its content is skipped, and the remaining children are
        // still armed.
        if (!content) continue;
        content->SetBoxState(true);
        // The action keeps a handle, not the raw pointer, and ClickDecoy tests what it yields for
        // null.
        engine::Handle<AT_TaskItem> d(decoy);
        content->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this, d] { ClickDecoy(d.Get()); })));
    }
}

void AT_IssueTask_BYH_NMG::ClickDecoy(AT_TaskItem* decoy) {
    if (gameOver || !decoy) return;
    TaskManualFail();
    gameOver = true;
    ShowPanelFail(kFailText, achievementID, nullptr);
    const std::string line =
        nodesteps::TextOr(kDecoyText, kDecoyDefault, nodesteps::MissingText::Warn);
    nmgsteps::Say(decoy, line, 1, decoy->chatOffset, {}, kDecoyHold);
}

void AT_IssueTask_BYH_NMG::ClickAchieveItem(int clickItemIndex) {
    // An unknown item is logged by the base and uncovers nothing.
    const bool known = ItemAt(clickItemIndex) != nullptr;
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    if (known) nmgreveal::ShowNext(completeItems.Get(), totalNum);
}

void AT_IssueTask_BYH_NMG::CompleteTask(engine::Vec3 completePos) {
    AT_IssueTask::CompleteTask(completePos);
    gameOver = true;
}

void AT_IssueTask_BYH_NMG::CloseTask() {
    AT_IssueTask::CloseTask();
    // A timed-out or given-up task must not be failed again by a decoy.
    gameOver = true;
}

QV_COMPONENT(AT_IssueTask_BYH_NMG);
