/*
 * Runs a question with several answers, helped by persons who each say a line. The grant swaps
 * their default lines for showContents, and a replay of the request brings up the answer bubbles
 * through ShowChooseInco. Click then takes the bubbles down, restores the default lines and
 * completes or fails the task; TaskTimeOut does the same tidying without a choice.
 */
#include "cities/SZ/SZ_AT_01.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"

void SZ_AT_01::Describe(engine::Fields<SZ_AT_01>& f) {
    using T = SZ_AT_01;
    f.Base<AT_IssueTask>();
    f.Field("ChatElements", &T::ChatElements);
    f.Field("defaultContents", &T::defaultContents);
    f.Field("showContents", &T::showContents);
    f.Field("_threePaoPaos", &T::_threePaoPaos);
    f.Field("_threeclcik", &T::_threeclcik);
}

void SZ_AT_01::OnCreate() {
    AT_IssueTask::OnCreate();
    // The index is captured by value, so each bubble keeps its own answer number after the loop.
    for (int i = 0; i < static_cast<int>(_threeclcik.size()); ++i)
        if (::ElementContent* c = _threeclcik[i].Get())
            c->AddL_ClickAction(engine::Action::From(engine::Guard(this, [this, i] { Click(i); })));
    HideBubbles();
    SetChatContent(defaultContents);
}

void SZ_AT_01::SetChatContent(const std::vector<std::string>& contents) {
    // Lines pair with persons by position and stop at the shorter list: with three persons and two
    // lines, the third keeps what it had.
    for (size_t i = 0; i < ChatElements.size() && i < contents.size(); ++i)
        if (ChatElement* person = ChatElements[i].Get()) person->Init_Chat(true, contents[i]);
}

void SZ_AT_01::HideBubbles() {
    if (engine::Node* bubbles = _threePaoPaos.Get()) bubbles->SetActive(false);
}

void SZ_AT_01::OnTriggerGranted() {
    SetChatContent(showContents);
}

void SZ_AT_01::BeforeReplayChat(ATTriggerChatModel& /*bubble*/) {
    ShowChooseInco();
}

void SZ_AT_01::ShowChooseInco() {
    if (!_iscanClickTrigger || IsTaskOver()) return;
    // Cleared on the first showing, and nothing in these methods sets it again, so later replays
    // bring up no second choice.
    _iscanClickTrigger = false;
    if (engine::Node* bubbles = _threePaoPaos.Get()) bubbles->SetActive(true);
}

void SZ_AT_01::InitATItem() {
    // The base set-up runs first, so it cannot overwrite the click actions set below.
    AT_IssueTask::InitATItem();
    // The persons are talked to, never collected.
    for (const auto& h : ATelements) {
        AT_TaskItem* item = h.Get();
        ::ElementContent* content = item ? item->ElementContent() : nullptr;
        if (!content) continue;
        // The action can outlive the item, so it holds a handle and checks it at each tap.
        engine::Handle<AT_TaskItem> person(item);
        content->SetL_ClickAction(engine::Action::From([person] {
            AT_TaskItem* p = person.Get();
            if (!p) return;
            p->ClickChat();
            p->Init_Chat(false, "");
        }));
    }
}

void SZ_AT_01::Click(int index) {
    // The tidying comes before the check for an ended task, so even a late tap closes the bubbles.
    HideBubbles();
    SetChatContent(defaultContents);
    // A choice after the task ended decides nothing.
    if (IsTaskOver()) return;
    if (index == kRightAnswer) {
        CompleteTask({0, 0, 0});
        return;
    }
    // A wrong answer makes the giver say the fail line; with no giver the task still fails.
    if (AT_TriggerElement* giver = triggerEle.Get()) {
        giver->Init_Chat(true, taskFailChatStr);
        giver->ClickChat();
    }
    TaskManualFail();
}

void SZ_AT_01::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    HideBubbles();
    SetChatContent(defaultContents);
}

QV_COMPONENT(SZ_AT_01);
