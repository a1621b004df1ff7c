/*
 * Plays a riddle as a chain of taps tracked by _idx, the next animal due. ClickTriggerEle starts
 * it and InitATItem binds the animals to ClickItem and the giver to CheckResult. Each right tap
 * moves _idx on and shifts the glow; the giver then completes the task, fails it or shows a hint,
 * depending on how far _idx has come. Success and failure both put the idle lines back through
 * ClearChatStr.
 */
#include "cities/EMS/AT_IssueTask_XMM_EMS.h"

#include "cities/EMS/AT_TaskItem_EMS.h"
#include "cities/EMS/RiddleBubble.h"
#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_XMM_EMS::Describe(engine::Fields<AT_IssueTask_XMM_EMS>& f) {
    using T = AT_IssueTask_XMM_EMS;
    f.Base<AT_IssueTask>();
    f.Field("chatStrs", &T::chatStrs);
    f.Field("initStrs", &T::initStrs);
}

AT_TaskItem_EMS* AT_IssueTask_XMM_EMS::Animal(int i) const {
    // Null when the item is missing or of another type; callers then skip the colour.
    return dynamic_cast<AT_TaskItem_EMS*>(ItemAt(i));
}

void AT_IssueTask_XMM_EMS::ClickTriggerEle() {
    if (givertask::BeginGiverTap(*this) != givertask::GiverTap::Granted) return;
    TriggerTask();
    // Loaded before InitATItem, which copies the clues into the items.
    givertask::LoadTexts(chatStrs, kFirstClueText);
    givertask::LoadTexts(initStrs, kFirstIdleText);
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TriggerGame();
    isChatAni = false;
    InitATItem();
}

void AT_IssueTask_XMM_EMS::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = TakeItem(i);
        if (!item) continue;
        ::ElementContent* content = item->ElementContent();
        if (content) {
            content->SetBoxState(true);
            content->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickItem(i); })));
        }
        if (AT_TaskItem_EMS* animal = Animal(i)) animal->SetColorType(kColorType);
        // An item without a matching clue keeps the line it has.
        if (i < static_cast<int>(chatStrs.size())) item->chatStr = chatStrs[i];
    }
    OpenFindEffect();
    SayAtGiver(kOpeningText);
    AT_TriggerElement* giver = triggerEle.Get();
    if (::ElementContent* content = giver ? giver->ElementContent() : nullptr)
        content->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_XMM_EMS::CheckResult));
}

void AT_IssueTask_XMM_EMS::OpenFindEffect() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->isShowTipsEffect = i == _idx;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT_IssueTask_XMM_EMS::ClickItem(int clickItemIndex) {
    const int i = clickItemIndex;
    // Once the riddle is over an animal only repeats its line.
    if (!IsTaskOver()) {
        // With _idx at 1, tapping animal 1 moves on to 2, tapping animal 0 again only repeats its
        // clue, and tapping animal 2 or 3 fails. After animal 3, _idx is 4, which matches no item,
        // so nothing glows and the giver is next.
        if (i == _idx) {
            _idx += 1;
            OpenFindEffect();
        } else if (i != _idx - 1) {
            Fail();
        }
    }
    // Comes after Fail, which has by then put the idle line back into chatStr.
    if (AT_TaskItem* item = ItemAt(i)) item->ClickChat();
}

void AT_IssueTask_XMM_EMS::CheckResult() {
    if (IsTaskOver()) return;
    // A value of 4 means the whole chain was tapped, and 1 to 3 means the giver was named too
    // early. At 0 the chain has not begun, so the giver gives a hint, unless one is already
    // showing.
    if (_idx == kAnimals) {
        CompleteTask({0, 0, 0});
        ClearChatStr();
    } else if (_idx > 0) {
        Fail();
    } else if (isHideChat) {
        isHideChat = false;
        SayAtGiver(kHintText);
    }
}

void AT_IssueTask_XMM_EMS::Fail() {
    // TaskManualFail closes the task itself: closing it first as well would
    // report the failure twice.
    ClearChatStr();
    TaskManualFail();
}

void AT_IssueTask_XMM_EMS::SayAtGiver(int textID) {
    CFGMananger* cfg = CFGMananger::Instance();
    const std::string line = cfg ? cfg->GetDynamicText(textID).text : std::string();
    riddlebubble::Look look;
    look.holdSeconds = kLineSeconds;
    look.colorType = kColorType;
    const bool isHint = textID == kHintText;
    // Only the hint's callback sets isHideChat again; the opening line leaves the flag as it is.
    riddlebubble::Show(triggerEle.Get(), line, look, engine::Guard(this, [this, isHint] {
                           if (isHint) isHideChat = true;
                       }));
}

void AT_IssueTask_XMM_EMS::ClearChatStr() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        if (AT_TaskItem_EMS* animal = Animal(i)) animal->SetColorType(0);
        if (i < static_cast<int>(initStrs.size())) item->chatStr = initStrs[i];
    }
}

void AT_IssueTask_XMM_EMS::CloseTask() {
    AT_IssueTask::CloseTask();
    // No item has index -1, so the refresh that follows clears the glow flag of every animal.
    _idx = -1;
    OpenFindEffect();
}

QV_COMPONENT(AT_IssueTask_XMM_EMS);
