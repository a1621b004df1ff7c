/*
 * Adds a fisherman's side talk to a counted request. The first grant swaps his line for the first
 * of three, and his taps step through them until the fish gets its visible size. Finding the fish
 * or running out of time gives him back the line he had before. The counting itself stays with the
 * base, which reaches the four counters through Counter and CounterOfItem.
 */
#include "cities/HZ/AT_IssueTask_WNZL_HZ.h"

#include "cities/HZ/HZSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "foundation/EffectObj.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"

void AT_IssueTask_WNZL_HZ::Describe(engine::Fields<AT_IssueTask_WNZL_HZ>& f) {
    f.Base<AT_CountedRequestTask>();
    f.Field("chatElement", &AT_IssueTask_WNZL_HZ::chatElement);
}

AT_IssueTask_WNZL_HZ::AT_IssueTask_WNZL_HZ()
    : AT_CountedRequestTask(1809, 1813, {1, 1, 1, 1}, {},
                            {"我想做西湖醋鱼给我媳妇吃，现在还差草鱼", "、米醋", "、酱油", "、淀粉",
                             "，帮我找找。"}) {}

int& AT_IssueTask_WNZL_HZ::Counter(int k) {
    // Place 2 of the bubble reads count_ele[3] and place 3 reads count_ele[2]. CounterOfItem must
    // use the same kShown, or a find would raise the wrong count.
    return count_ele[static_cast<size_t>(kShown[static_cast<size_t>(k)])];
}

int AT_IssueTask_WNZL_HZ::CounterOfItem(int itemIndex) const {
    return hzsteps::ShownPlaceOfItem(kShown, itemIndex);
}

void AT_IssueTask_WNZL_HZ::InitATItem() {
    AT_CountedRequestTask::InitATItem();
    ChatElement* fisherman = chatElement.Get();
    // Done once only: a second pass would save a quest line as his own and bind the tap twice.
    if (fishermanSet_ || !fisherman) return;
    fishermanSet_ = true;
    chatString_yuwong.clear();
    for (int i = 0; i < 3; ++i) chatString_yuwong.push_back(nodesteps::Text(kFirstLine + i));
    // Saved before Init_Chat gives him the first quest line.
    yuwongStartChat = fisherman->chatStr;
    fisherman->Init_Chat(1, true, chatString_yuwong[0]);
    if (::ElementContent* content = fisherman->ElementContent()) {
        content->SetBoxState(true);
        content->AddL_ClickAction(
            engine::Action::Bind(this, &AT_IssueTask_WNZL_HZ::ClickFisherman));
    }
}

void AT_IssueTask_WNZL_HZ::ClickFisherman() {
    ChatElement* fisherman = chatElement.Get();
    // Once the fish shows, clickCount is 10 and further taps do nothing here.
    if (!fisherman || clickCount > 3) return;
    engine::Handle<ChatElement> h(fisherman);
    // His collider goes off at once and comes back after 3.3 s, so quick taps can't skip a line.
    PXUtils::TimeTween(
        kFishermanRest,
        [h] {
            if (ChatElement* c = h.Get())
                if (::ElementContent* e = c->ElementContent()) e->SetBoxState(false);
        },
        [h] {
            if (ChatElement* c = h.Get())
                if (::ElementContent* e = c->ElementContent()) e->SetBoxState(true);
        })
        .SetTarget(fisherman);
    // The tap has just shown the current line, so this sets up the next. The first tap prepares
    // entry 1 and the second entry 2; the third finds clickCount at 3 and falls through to show
    // the fish.
    if (clickCount == 1 || clickCount == 2) {
        fisherman->chatStr = chatString_yuwong[static_cast<size_t>(clickCount)];
        ++clickCount;
        return;
    }
    clickCount = 10;
    if (AT_TaskItem* fish = ItemAt(0)) fish->GetNode()->SetLocalScale({kFishScale, kFishScale, 1});
    if (EffectObj* glow = nodesteps::At(effectObjs, 0)) glow->isShowEffect = false;
}

void AT_IssueTask_WNZL_HZ::GiveFishermanHisLine() {
    if (ChatElement* fisherman = chatElement.Get()) fisherman->Init_Chat(0, true, yuwongStartChat);
}

void AT_IssueTask_WNZL_HZ::ClickAchieveItem(int clickItemIndex) {
    // Item 0 is the fish, so his part ends with this find even if others are still open.
    if (clickItemIndex == 0) GiveFishermanHisLine();
    AT_CountedRequestTask::ClickAchieveItem(clickItemIndex);
}

void AT_IssueTask_WNZL_HZ::TaskTimeOut() {
    AT_CountedRequestTask::TaskTimeOut();
    // Without the set-up yuwongStartChat is still empty and would wipe his line.
    if (fishermanSet_) GiveFishermanHisLine();
}

QV_COMPONENT(AT_IssueTask_WNZL_HZ);
