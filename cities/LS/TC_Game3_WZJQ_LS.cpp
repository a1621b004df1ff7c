/*
 * Plays a scripted train scene as a chain of taps, choice windows and spoken lines, with callbacks
 * leading from step to step. TriggerGame stores the task and starts at nishu; the windows report
 * through Answered, and a right second answer leads into the exchange, the money, the laughing
 * passengers and the closing lines that complete the task. The dialogue goes through Say, whose
 * stopped_ test breaks the chain once the scene is stopped. A wrong answer leads to TaskFail,
 * whose retry returns to nishu by way of InitData.
 */
#include "cities/LS/TC_Game3_WZJQ_LS.h"

#include <utility>

#include "cities/LS/AT_Issue_WuZeiJinQi.h"
#include "cities/LS/AT_TaskItem_LS.h"
#include "cities/LS/AT_TriggerElement_LS.h"
#include "cities/LS/Game3_TC_LS.h"
#include "cities/LS/LSSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/chat/NormalChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

void TC_Game3_WZJQ_LS::Describe(engine::Fields<TC_Game3_WZJQ_LS>& f) {
    using T = TC_Game3_WZJQ_LS;
    f.Base<BaseGamePanel>();
    f.Field("quolim", &T::quolim);
    f.Field("police", &T::police);
    f.Field("nishu", &T::nishu);
    f.Field("pastren", &T::pastren);
    f.Field("jiefei2", &T::jiefei2);
    f.Field("money", &T::money);
    f.Field("items", &T::items);
    f.Field("tc_bg", &T::tc_bg);
    f.Field("tcs", &T::tcs);
    f.Field("allPeopel", &T::allPeopel);
}

TC_Game3_WZJQ_LS::TC_Game3_WZJQ_LS() {
    defaultSlot = 0;
}

AT_TaskBase* TC_Game3_WZJQ_LS::PanelTask() const {
    return taskComp.Get();
}

Game3_TC_LS* TC_Game3_WZJQ_LS::Window(int i) const {
    engine::Node* n = nodesteps::At(tcs, i);
    return n ? n->GetComponent<Game3_TC_LS>() : nullptr;
}

void TC_Game3_WZJQ_LS::Marker(engine::Component* who, bool shown) {
    engine::Node* n = who ? who->GetNode() : nullptr;
    if (n && n->ChildCount() > 1) n->GetChild(1)->SetActive(shown);
}

void TC_Game3_WZJQ_LS::InitPanel() {
    BaseGamePanel::InitPanel();
    isInit = true;
    givertask::LoadTexts(pastren_chats, kPastrenFirstText);
    givertask::LoadTexts(quolim_chats, kQuolimFirstText);
    for (int i = 0; i < static_cast<int>(tcs.size()); ++i)
        if (Game3_TC_LS* w = Window(i)) w->InitTC(*this);
}

void TC_Game3_WZJQ_LS::SetCanClose(bool can) {
    isCanCloseWindow = can;
    SetCloseLocked(!can);
}

void TC_Game3_WZJQ_LS::CloseWindow() {
    if (!isCanCloseWindow) return;
    BaseGamePanel::CloseWindow();
}

void TC_Game3_WZJQ_LS::Say(IElmement* who, const std::string& line, std::function<void()> then,
                           int colorType, float seconds) {
    if (stopped_) return;
    const ChatOffset offset = who == police.Get() ? police->chatOffset : ChatOffset::mid;
    lssteps::Say(givertask::ChatAnchor(who), line, seconds, true, colorType, offset,
                 engine::Guard(this, [this, then = std::move(then)] {
                     // Tested again here because the scene may be stopped while the bubble is
                     // still up.
                     if (!stopped_ && then) then();
                 }));
}

void TC_Game3_WZJQ_LS::SayAll(std::vector<std::pair<IElmement*, int>> lines,
                              std::function<void()> then) {
    // The list shrinks by one line per call. With 1731, 1732 and 1733 this function runs four
    // times, the last time with an empty list, which is when the follow-up runs.
    if (lines.empty()) {
        if (then && !stopped_) then();
        return;
    }
    auto [who, text] = lines.front();
    lines.erase(lines.begin());
    // The lambda is mutable because it moves its captured list and follow-up onward instead of
    // copying them.
    Say(who, lssteps::Text(text),
        [this, lines = std::move(lines), then = std::move(then)]() mutable {
            SayAll(std::move(lines), std::move(then));
        });
}

// ---- the start and the choice windows -----------------------------------------------

void TC_Game3_WZJQ_LS::TriggerGame(AT_Issue_WuZeiJinQi& task) {
    taskComp = &task;
    stopped_ = false;
    if (AT_TriggerElement_LS* q = quolim.Get()) {
        q->HideMark();
        if (::ElementContent* c = q->ElementContent()) c->SetClickState(false);
    }
    NextGoClickNishu();
}

// Entry point for the first start and for a retry alike; the scene waits here until nishu is
// tapped.
void TC_Game3_WZJQ_LS::NextGoClickNishu() {
    AT_TaskItem_LS* n = nishu.Get();
    if (!n) return;
    Marker(n, true);
    ::ElementContent* c = n->ElementContent();
    if (!c) return;
    c->SetBoxState(true);
    c->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
        if (AT_Issue_WuZeiJinQi* task = taskComp.Get()) task->ChatEnd();
        Marker(nishu.Get(), false);
        OpenTC(0);
    })));
}

void TC_Game3_WZJQ_LS::OpenTC(int i) {
    Game3_TC_LS* w = Window(i);
    if (!w || w->isOpened || stopped_) return;
    PXUtils::Show(tc_bg.Get());
    w->OpenWindow();
    ContorlAllAction(false);
}

// Counterpart of OpenTC for the backdrop and the tap boxes. The boxes are switched on whatever
// state they had before the window opened.
void TC_Game3_WZJQ_LS::CloseTC() {
    PXUtils::Hide(tc_bg.Get());
    ContorlAllAction(true);
}

void TC_Game3_WZJQ_LS::ContorlAllAction(bool on) {
    engine::Node* all = items.Get();
    for (int i = 0; all && i < all->ChildCount(); ++i) {
        auto* e = all->GetChild(i)->GetComponent<ChatElement>();
        if (!e) {
            engine::Log::Warning("未找到ChatElement!");
            // A child without a ChatElement is logged and skipped, so the rest still get switched.
            continue;
        }
        if (::ElementContent* c = e->ElementContent()) c->SetBoxState(on);
    }
}

void TC_Game3_WZJQ_LS::Answered(const Game3_TC_LS& window, bool right) {
    if (!right) {
        TaskFail();
        return;
    }
    // Windows are told apart by address, so one other than the first counts as the second.
    if (&window == Window(0))
        NextCompleteFirstTask();
    else
        NextCompleteSecondTask();
}

void TC_Game3_WZJQ_LS::NextCompleteFirstTask() {
    // Uses color type 1 and 3 seconds instead of the usual 2; the second window opens when the
    // line ends.
    Say(
        quolim.Get(), lssteps::Text(1730), [this] { OpenTC(1); }, 1, 3);
}

void TC_Game3_WZJQ_LS::NextCompleteSecondTask() {
    if (AT_TaskItem_LS* p = pastren.Get())
        if (::ElementContent* c = p->ElementContent()) c->SetBoxState(false);
    PastrenChat();
}

// ---- the exchange -------------------------------------------------------------------

void TC_Game3_WZJQ_LS::PastrenChat() {
    // The two speakers take turns, with an index for each. With eight lines apiece the order is
    // pastren 0, quolim 0, pastren 1, quolim 1 and so on up to quolim 7, sixteen lines in all.
    if (pastren_chat_idx >= static_cast<int>(pastren_chats.size())) return;
    Say(pastren.Get(), pastren_chats[pastren_chat_idx], [this] {
        if (quolim_chat_idx >= static_cast<int>(quolim_chats.size())) return;
        QuolimChat();
        // Raised once quolim has started speaking, so the end of quolim's line sees the next
        // index; at 8 the exchange is over.
        ++pastren_chat_idx;
    });
}

void TC_Game3_WZJQ_LS::QuolimChat() {
    Say(quolim.Get(), quolim_chats[quolim_chat_idx], [this] {
        if (pastren_chat_idx >= static_cast<int>(pastren_chats.size())) {
            Marker(jiefei2.Get(), true);
            if (engine::Button* b = money.Get())
                b->Clicked().Add(engine::Guard(this, [this] {
                    Marker(jiefei2.Get(), false);
                    if (engine::Button* m = money.Get()) PXUtils::Hide(m->GetNode());
                    QuolimThirdChat();
                }));
            return;
        }
        PastrenChat();
        // PastrenChat has already started its line here, but it reads this index only when that
        // line ends.
        ++quolim_chat_idx;
    });
}

void TC_Game3_WZJQ_LS::QuolimThirdChat() {
    SayAll({{quolim.Get(), 1731}, {pastren.Get(), 1732}, {jiefei2.Get(), 1733}},
           [this] { AllPeopelLaugh(); });
}

// ---- the passengers and the end -----------------------------------------------------

void TC_Game3_WZJQ_LS::AllPeopelLaugh() {
    const int n = static_cast<int>(allPeopel.size());
    // One slot per passenger, so PassengerTap can find the bubble by index; a filled list also
    // makes Laughing true.
    laughs_.assign(n, {});
    for (int k = n - 1; k >= 0; --k) {
        ChatElement* p = allPeopel[k].Get();
        if (!p) continue;
        laughs_[k] = lssteps::Say(givertask::ChatAnchor(p), lssteps::Text(1734), 9999, true);
        if (::ElementContent* c = p->ElementContent()) {
            c->SetBoxState(true);
            c->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, k] { PassengerTap(k); })));
        }
    }
}

void TC_Game3_WZJQ_LS::PassengerTap(int k) {
    const int n = static_cast<int>(allPeopel.size());
    const bool last = k == n - 1;
    // With four passengers, indices 0 to 2 raise the count to 3, and only then is a tap on index 3
    // accepted. A lone passenger is accepted at once, since the count needed is 0.
    if (last && clickTotalTimes != n - 1) return;
    if (!last) ++clickTotalTimes;
    if (k < static_cast<int>(laughs_.size()))
        if (NormalChatModel* bubble = laughs_[k].Get()) bubble->EndChat();
    if (ChatElement* p = allPeopel[k].Get())
        if (::ElementContent* c = p->ElementContent()) {
            // Box and action both go, so one passenger is not counted twice.
            c->SetBoxState(false);
            c->RmL_AllAction();
        }
    if (last) QuolimChat2();
}

void TC_Game3_WZJQ_LS::QuolimChat2() {
    SayAll({{quolim.Get(), 1735},
            {police.Get(), 1736},
            {quolim.Get(), 1737},
            {jiefei2.Get(), 1738},
            {quolim.Get(), 1739}},
           [this] {
               AT_Issue_WuZeiJinQi* task = taskComp.Get();
               AT_TriggerElement_LS* p = police.Get();
               // The task may have ended while the five lines were being said, and must not be
               // completed then.
               if (!task || !p || task->IsTaskOver()) return;
               task->triggerEle = p;
               task->CompleteTask({0, 0, 0});
               p->ShowRewardPanel(*task);
               SetCanClose(false);
           });
}

// ---- failure and retry --------------------------------------------------------------

void TC_Game3_WZJQ_LS::TaskFail() {
    // The first callback retries; the second gives up and fails the task.
    ShowPanelLoseFlow(kFailText, kAgainText, -1, engine::Guard(this, [this] { InitData(); }),
                      engine::Guard(this, [this] {
                          if (AT_Issue_WuZeiJinQi* task = taskComp.Get()) task->TaskManualFail();
                      }));
}

void TC_Game3_WZJQ_LS::InitData() {
    if (stopped_) return;
    for (int i = 0; i < static_cast<int>(tcs.size()); ++i)
        if (Game3_TC_LS* w = Window(i)) w->InitTC(*this);
    if (AT_Issue_WuZeiJinQi* task = taskComp.Get()) task->ShowChat();
    if (AT_TriggerElement_LS* q = quolim.Get())
        if (::ElementContent* c = q->ElementContent()) c->SetClickState(false);
    NextGoClickNishu();
    nodesteps::SetShown(obj_Close, false);
}

QV_COMPONENT(TC_Game3_WZJQ_LS);
