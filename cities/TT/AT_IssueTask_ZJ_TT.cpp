/*
 * Runs a chain of dogs that must be tapped in order, with clickIndex as the next one due.
 * InitATItem loads the lines, marks dog 0 and wires the dogs outside the chain; ClickAchieveItem
 * then advances the chain, repeats an old line or fails. Every ending passes through isOver, which
 * stops taps on both groups, and EndThisTask clears the outside dogs' chat.
 */
#include "cities/TT/AT_IssueTask_ZJ_TT.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/chat/ChatElement.h"
#include "level/chat/TimedBubble.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_ZJ_TT::Describe(engine::Fields<AT_IssueTask_ZJ_TT>& f) {
    using T = AT_IssueTask_ZJ_TT;
    f.Base<AT_IssueTask>();
    f.Field("otherDogs", &T::otherDogs);
    f.Field("normalSps", &T::normalSps);
    f.Field("specialSps", &T::specialSps);
}

using engine::Log;

namespace ttvillage {

// With no speaker the ended callback runs at once and null is returned, so a caller that waits for
// the line to end, as FailAt does, still goes on.
NormalChatModel* Say(ChatElement* e, const std::string& line, float holdSeconds,
                     std::function<void()> ended) {
    if (!e) {
        if (ended) ended();
        return nullptr;
    }
    timedbubble::Look look;
    look.holdSeconds = holdSeconds;
    look.colorType = 1;
    look.offset = e->chatOffset;
    return timedbubble::Show(givertask::ChatAnchor(e), line, look, std::move(ended));
}

}  // namespace ttvillage

void AT_IssueTask_ZJ_TT::InitATItem() {
    // Calls AT_TaskBase's version directly and so passes over any set-up AT_IssueTask has of its
    // own.
    AT_TaskBase::InitATItem();
    // A wrong number of dogs is only logged; the task starts anyway, and the chain's end is still
    // measured by ChainLength().
    if (static_cast<int>(ATelements.size()) != ChainLength())
        Log::Error("ZJ: 需要 " + std::to_string(ChainLength()) + " 只链上的狗，现有 " +
                   std::to_string(ATelements.size()));
    givertask::LoadTexts(chatStrs, kFirstLineText);
    clickIndex = 0;
    OpenFindEffect();
    SetDogSprite(0, specialSps, "specialSps");
    WireOtherDogs();
}

void AT_IssueTask_ZJ_TT::WireOtherDogs() {
    engine::Node* parent = otherDogs.Get();
    if (!parent) {
        Log::Error("ZJ: 没有设置 otherDogs");
        return;
    }
    for (int i = 0; i < parent->ChildCount(); ++i) {
        AT_TaskItem* dog = parent->GetChild(i)->GetComponent<AT_TaskItem>();
        ::ElementContent* content = dog ? dog->ElementContent() : nullptr;
        if (!content) continue;
        // The action keeps a handle instead of the raw pointer, because the dog may be gone by the
        // time of the tap; FailAt accepts the null that Get() may then give.
        engine::Handle<AT_TaskItem> h(dog);
        content->SetBoxState(true);
        content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this, h] {
            if (isOver) return;
            FailAt(h.Get());
        })));
    }
}

void AT_IssueTask_ZJ_TT::OpenFindEffect() {
    // Just the dog due next keeps its hint. With clickIndex at -1, or past the last dog, no index
    // matches and all hints go off.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* dog = ItemAt(i)) dog->isShowTipsEffect = i == clickIndex;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT_IssueTask_ZJ_TT::SetDogSprite(int k, const std::vector<engine::SpritePtr>& sprites,
                                      const char* which) {
    AT_TaskItem* dog = ItemAt(k);
    if (!dog) return;
    // A short list or an empty picture is logged and the dog keeps the sprite it has.
    if (k >= static_cast<int>(sprites.size()) || !sprites[k]) {
        Log::Error("ZJ: " + std::string(which) + " 缺少第 " + std::to_string(k) + " 张图");
        return;
    }
    dog->SetElementSprite(sprites[k]);
}

void AT_IssueTask_ZJ_TT::FailAt(ChatElement* dog) {
    // Set before the line starts, so taps during the bubble and the pop-up cannot start a second
    // failure.
    isOver = true;
    ttvillage::Say(dog, nodesteps::TextOr(kUnknownText, "汪？我可没见过什么流苏。"), kLineSeconds,
                   engine::Guard(this, [this] {
                       // A slot that ran out meanwhile has nothing left to fail.
                       if (IsTaskOver()) return;
                       ShowPanelFail(std::string(), achievementID, engine::Guard(this, [this] {
                                         // The giver's failure text has to be set before
                                         // TaskManualFail, and the outside dogs are cleared last.
                                         taskFailChatStr = nodesteps::Text(kFailText);
                                         TaskManualFail();
                                         EndThisTask();
                                     }));
                   }));
}

void AT_IssueTask_ZJ_TT::ClickAchieveItem(int k) {
    if (isOver) return;
    AT_TaskItem* dog = ItemAt(k);
    if (!dog) return;
    // This dog's line is still marked as showing, so the tap neither advances nor fails the chain;
    // it only schedules another release of the mark.
    if (itemShowChat_dic[k]) {
        PXUtils::TimeTween(kLineSeconds, {},
                           engine::Guard(this, [this, k] { itemShowChat_dic[k] = false; }))
            .SetTarget(this);
        return;
    }
    itemShowChat_dic[k] = true;
    // With clickIndex at 2, dog 3 fails the chain, dog 1 merely repeats its line, and dog 2 moves
    // the chain on to 3.
    if (k > clickIndex) {
        FailAt(dog);
        return;
    }
    if (k == clickIndex) {
        // Must come before OpenFindEffect, which reads clickIndex to choose the dog that gets the
        // hint.
        clickIndex += 1;
        OpenFindEffect();
        // The special picture travels along the chain: the dog just tapped gets its normal one
        // back and the next dog takes the special one below.
        SetDogSprite(k, normalSps, "normalSps");
        if (clickIndex >= ChainLength()) {
            // Over now, not at the completion: no tap in the 2 s may fail a won chain.
            isOver = true;
            PXUtils::TimeTween(kCompleteDelay, {},
                               engine::Guard(this,
                                             [this] {
                                                 CompleteTask({0, 0, 0});
                                                 EndThisTask();
                                             }))
                .SetTarget(this);
        } else {
            SetDogSprite(clickIndex, specialSps, "specialSps");
        }
    }
    // k is checked against the chain's length, not the list's size, so chatStrs has to hold a line
    // for each dog of the chain.
    const std::string line = k < ChainLength() ? chatStrs[k] : std::string();
    ttvillage::Say(dog, line, kLineSeconds,
                   engine::Guard(this, [this, k] { itemShowChat_dic[k] = false; }));
}

// Can be reached twice for one ending, from the failure or completion path and from CloseTask; the
// repeat sets the same flag and the same empty chat.
void AT_IssueTask_ZJ_TT::EndThisTask() {
    isOver = true;
    engine::Node* parent = otherDogs.Get();
    if (!parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (AT_TaskItem* dog = parent->GetChild(i)->GetComponent<AT_TaskItem>())
            dog->Init_Chat(false, "");
}

void AT_IssueTask_ZJ_TT::CloseTask() {
    // Checked before the base call, so closing a task that is already over changes nothing.
    if (IsTaskOver()) return;
    AT_IssueTask::CloseTask();
    // No item has index -1, so the refresh that follows turns every dog's hint off.
    clickIndex = -1;
    OpenFindEffect();
    // A time-out too ends the chain: a dog outside it must not fail an ended task.
    EndThisTask();
}

QV_COMPONENT(AT_IssueTask_ZJ_TT);
