/*
 * Decides a single duel with one random draw and plays it out in timed steps. ClickAchieveItem
 * draws and shows a bubble, whose end leads to SucChatCallBack or FailChatCallBack; each waits
 * once more before it ends the task. isSUc and clickIndex carry the outcome and the challenger
 * across these waits. Since a time-out can fall into any of them, every step tests IsTaskOver
 * again.
 */
#include "cities/TW/AT_Task2_WWZHB_TW.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/chat/TimedBubble.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Task2_WWZHB_TW::Describe(engine::Fields<AT_Task2_WWZHB_TW>& f) {
    using T = AT_Task2_WWZHB_TW;
    f.Base<AT_IssueTask>();
    f.Field("winProbability", &T::winProbability);
    f.Field("atTask_king", &T::atTask_king);
    f.Field("kingPos", &T::kingPos);
    f.Field("paixu", &T::paixu);
}

void AT_Task2_WWZHB_TW::InitTask() {
    AT_IssueTask::InitTask();
    if (AT_TaskItem* king = atTask_king.Get()) king->TaskMoveUp({0, 0, 0}, false, nullptr);
}

void AT_Task2_WWZHB_TW::ClickAchieveItem(int i) {
    AT_TaskItem* challenger = ItemAt(i);
    if (!challenger || IsTaskOver()) return;
    clickIndex = i;
    // The tapped challenger takes no further taps; only a loss turns its box on again.
    if (::ElementContent* c = challenger->ElementContent()) c->SetBoxState(false);
    // One duel a visit: every challenger only chats from now on.
    for (int k = 0; k < static_cast<int>(ATelements.size()); ++k)
        if (AT_TaskItem* other = ItemAt(k)) other->Init_Chat(false, "");
    // The draw wins when it is below winProbability: at 0.5, a draw of 0.49 wins and one of 0.5
    // loses.
    isSUc = engine::Random::Generator().Double() < winProbability;
    timedbubble::Look look;
    look.holdSeconds = kBubbleSeconds;
    look.cutLines = true;
    look.lineLength = kBubbleLine;
    look.colorType = isSUc ? 0 : 2;
    look.offset = challenger->chatOffset;
    timedbubble::Show(givertask::ChatAnchor(challenger),
                      nodesteps::Text(isSUc ? kWonText : kLostText), look,
                      engine::Guard(this, [this] {
                          if (isSUc)
                              SucChatCallBack();
                          else
                              FailChatCallBack();
                      }));
}

void AT_Task2_WWZHB_TW::SucChatCallBack() {
    // A time-out while the bubble showed ended the task: the duel counts no more.
    if (IsTaskOver()) return;
    if (AT_TaskItem* challenger = ItemAt(clickIndex))
        challenger->TaskMoveUp({0, 0, 0}, false, nullptr);
    // The task can still time out during these 0.25 s, so the check at the top does not make the
    // one inside needless.
    PXUtils::TimeTween(kAfterBubble, {},
                       engine::Guard(this,
                                     [this] {
                                         if (IsTaskOver()) return;
                                         AT_TaskItem* king = atTask_king.Get();
                                         engine::Node* at = kingPos.Get();
                                         // A missing king or kingPos costs only the descent; the
                                         // task is completed all the same.
                                         if (king && at)
                                             king->TaskMoveDown(at->Position(), nullptr);
                                         CompleteTask({0, 0, 0});
                                     }))
        .SetTarget(this);
}

void AT_Task2_WWZHB_TW::FailChatCallBack() {
    if (IsTaskOver()) return;
    PXUtils::TimeTween(kAfterBubble, {},
                       engine::Guard(this,
                                     [this] {
                                         if (IsTaskOver()) return;
                                         TaskManualFail();
                                         // The box was turned off at the tap, so it must come back
                                         // on before the loser can be tapped for its text.
                                         // clickIndex still names the challenger of the one duel.
                                         if (AT_TaskItem* loser = ItemAt(clickIndex)) {
                                             if (::ElementContent* c = loser->ElementContent())
                                                 c->SetBoxState(true);
                                             loser->Init_Chat(true, nodesteps::Text(kLoserText));
                                         }
                                     }))
        .SetTarget(this);
}

void AT_Task2_WWZHB_TW::TaskGot() {
    AT_IssueTask::TaskGot();
    // Shows the piece at once in the running scene; on a later visit the puzzle's own InitTask
    // finds it through the taken souvenir.
    AT_Task6_OXJYD_TW::Reveal(paixu, kPiece);
}

QV_COMPONENT(AT_Task2_WWZHB_TW);
