/*
 * Takes a giver's head icon through the states of its task by swapping marks and opening or
 * closing tap areas. InitTriggerState shows the offer, TriggerGame turns it into a running task,
 * and TaskEnd leads to a waiting reward or a failure line. On success the giver's own tap is
 * rebound to OpenRewardPanel, and closing the reward ends in CloseRewardPanelCallBack, which
 * restores the chat and hides the icon. Mark changes are tweens, so the follow-up steps hang on
 * their completion and are wrapped to run only while the giver lives.
 */
#include "level/tasks/AT_TriggerElement.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ATTaskRewardModel.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TaskBase.h"

void AT_TriggerElement::Describe(engine::Fields<AT_TriggerElement>& f) {
    f.Base<ChatElement>();
}

using engine::Ease;
using engine::Node;
using engine::Vec3;
namespace tw = engine::tween;

namespace {

constexpr const char* kDefaultFailLine = "下次再来帮我把！";

Vec3 AnchorOf(IElmement* e) {
    Node* anchor = e->ChatPos();
    return anchor ? anchor->Position() : e->GetNode()->Position();
}

}  // namespace

std::function<void()> AT_TriggerElement::Guard(std::function<void()> fn) {
    // An empty function stays empty. Wrapped, it would look callable, and checks such as `if
    // (done)` in SetMarkState would pass for nothing.
    if (!fn) return {};
    return engine::Guard(this, [this, fn = std::move(fn)] { fn(); });
}

// ---- caches --------------------------------------------------------------------

Node* AT_TriggerElement::TaskIconPos() {
    // A miss is not remembered: a giver without the node is searched again on every call.
    if (!taskIconPos) {
        Node* main = MainObj();
        if (main) taskIconPos = main->Find("taskIconPos");
    }
    return taskIconPos.Get();
}

::ElementContent* AT_TriggerElement::TaskIconElement() {
    if (!iconPos_Ele) {
        if (Node* icon = TaskIconPos())
            iconPos_Ele = icon->GetComponentInChildren<::ElementContent>(true);
    }
    return iconPos_Ele.Get();
}

// Fills the member passed as cache, so each mark is searched by name under the head icon until it
// is found.
Node* AT_TriggerElement::Mark(engine::Handle<Node>& cache, const char* name) {
    if (!cache) {
        if (Node* icon = TaskIconPos()) cache = icon->Find(name);
    }
    return cache.Get();
}

Node* AT_TriggerElement::TMark() {
    return Mark(tMark, "TMark");
}
Node* AT_TriggerElement::EMark() {
    return Mark(eMark, "EMark");
}
Node* AT_TriggerElement::QMark() {
    return Mark(qMark, "QMark");
}
Node* AT_TriggerElement::WMark() {
    return Mark(wMark, "WMark");
}

// ---- life cycle and chat -----------------------------------------------------------

void AT_TriggerElement::OnCreate() {
    ChatElement::OnCreate();
    ::ElementContent* icon = TaskIconElement();
    if (!icon) return;  // a giver without a head icon
    // The icon takes no taps until InitTriggerState or TriggerGame opens its area.
    icon->SetBoxState(false);
    if (::ElementContent* own = ElementContent())
        icon->isTcElementContent = own->isTcElementContent;
    icon->SetL_ClickAction(engine::Action::Bind(this, &AT_TriggerElement::ClickOwnContent));
}

void AT_TriggerElement::ClickOwnContent() {
    if (::ElementContent* own = ElementContent()) own->Click(false);
}

void AT_TriggerElement::Init_Chat(bool setChatstr, const std::string& chatStr) {
    ChatElement::Init_Chat(setChatstr, chatStr);
    HideAllMark();
}

// ---- marks -------------------------------------------------------------------------

void AT_TriggerElement::InitTriggerState(AT_CollectElement* finish, AT_TaskBase* task,
                                         bool isShowSimple) {
    finishElement = finish;
    info = task;
    HideAllMark();
    // Showing activates the mark and keeps its scale: a mark the manager
    // closed (scale 0) stays closed.
    if (isShowSimple) {
        if (Node* t = TMark()) t->SetActive(true);
    }
    if (::ElementContent* icon = TaskIconElement()) icon->SetBoxState(true);
}

void AT_TriggerElement::HideAllMark() {
    if (::ElementContent* icon = TaskIconElement()) icon->SetBoxState(false);
    // Only the active flag changes, not the scale. SetMarkState and SetAllMark reset the scale
    // themselves when they show a mark again.
    for (Node* m : {EMark(), QMark(), WMark(), TMark()})
        if (m) m->SetActive(false);
}

void AT_TriggerElement::TriggerGame() {
    // From here on CloseTMark leaves the icon's tap area open.
    isTrigger = true;
    if (::ElementContent* icon = TaskIconElement()) icon->SetBoxState(true);
    if (Node* t = TMark()) tw::ScaleTo(t, 0.0f, 0.2f).SetEase(Ease::InBack);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->JudgeIsATHideTMark();
    SetMarkState(EMark(), true, nullptr);
}

// May run the callback before it returns: a missing mark is logged and skipped, so the chain
// waiting on it goes on. Callers must have everything the callback relies on ready before the
// call.
void AT_TriggerElement::SetMarkState(Node* mark, bool isShow, std::function<void()> callback) {
    if (!mark) {
        engine::Log::Error("发布人缺少任务标记:" + GetNode()->Name());
        if (callback) callback();
        return;
    }
    engine::Tween t;
    if (isShow) {
        mark->SetLocalScale({0, 0, 0});
        mark->SetActive(true);
        t = tw::ScaleTo(mark, 1.0f, 0.2f).SetEase(Ease::OutBack);
        if (callback) t.OnComplete(Guard(std::move(callback)));
    } else {
        mark->SetLocalScale({1, 1, 1});
        // The completion may come after the mark or the giver is gone. The mark is therefore
        // reached through a handle, and is switched off even when the guarded callback no longer
        // runs.
        engine::Handle<Node> h(mark);
        std::function<void()> done = Guard(std::move(callback));
        t = tw::ScaleTo(mark, 0.0f, 0.2f).SetEase(Ease::OutBack).OnComplete([h, done] {
            if (Node* m = h.Get()) m->SetActive(false);
            if (done) done();
        });
    }
}

void AT_TriggerElement::CloseTMark() {
    // Only an offer not yet taken loses its tap area together with its mark; a started task stays
    // tappable.
    if (!isTrigger) {
        if (::ElementContent* icon = TaskIconElement()) icon->SetBoxState(false);
    }
    if (Node* t = TMark()) t->SetLocalScale({0, 0, 0});
}

// Drives the marks that exist, all at once. The callback hangs on a timer of the same 0.2 s rather
// than on a mark's tween, so it also comes when the giver has no marks.
void AT_TriggerElement::SetAllMark(bool isShow, std::function<void()> callback) {
    Node* marks[] = {EMark(), QMark(), TMark(), WMark()};
    for (Node* m : marks) {
        if (!m) continue;
        if (isShow) {
            m->SetLocalScale({0, 0, 0});
            m->SetActive(true);
            tw::ScaleTo(m, 1.0f, 0.2f).SetEase(Ease::OutBack);
        } else {
            m->SetLocalScale({1, 1, 1});
            engine::Handle<Node> h(m);
            tw::ScaleTo(m, 0.0f, 0.2f).SetEase(Ease::OutBack).OnComplete([h] {
                if (Node* n = h.Get()) n->SetActive(false);
            });
        }
    }
    // The callback follows W's tween, which is the last one started.
    if (callback) PXUtils::TimeTween(0.2f, {}, Guard(std::move(callback))).SetTarget(this);
}

// ---- refusal, end and reward ------------------------------------------------------------

void AT_TriggerElement::ShowTriigerCanotChat() {
    if (isShowingLimitChat) return;
    // Set before the bubble is requested, because the bubble's end clears it; without a level
    // manager no end will come, so it is cleared by hand.
    isShowingLimitChat = true;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) {
        isShowingLimitChat = false;
        return;
    }
    level->ShowNormalChat_AutoRecycle(level->GetTriggerLimitStr(), AnchorOf(this), isTopElement,
                                      engine::Guard(this, [this] { isShowingLimitChat = false; }),
                                      nullptr, 8, 2, chatOffset);
}

void AT_TriggerElement::TaskEnd(bool isSuc, std::string failStr) {
    ::ElementContent* own = ElementContent();
    // Taps are shut off while the marks change. On success InitCLickShowRewardPanel opens the area
    // again once the sequence is through.
    if (own) own->SetBoxState(false);
    if (isSuc) {
        Node* q = QMark();
        Node* e = EMark();
        if (q) {
            // Q's turn comes only after E has shrunk, so it is put at scale 0 now; otherwise it
            // could stand at full size beside E for 0.2 s.
            q->SetLocalScale({0, 0, 0});
            q->SetActive(true);
        }
        // A mark change still under way is stopped first, so that two sequences do not pull at the
        // same marks.
        if (seq.IsActive()) seq.Kill();
        seq = tw::NewSequence().SetTarget(this);
        if (e) seq.Append(tw::ScaleTo(e, 0.0f, 0.2f).SetEase(Ease::InBack));
        if (q) seq.Append(tw::ScaleTo(q, 1.0f, 0.2f).SetEase(Ease::OutBack));
        // Fills in for missing marks so the reward always becomes tappable after 0.4 s: one mark
        // gives 0.2 + 0.2, none gives a plain 0.4.
        if (!e || !q) seq.AppendInterval(!e && !q ? 0.4f : 0.2f);
        seq.OnComplete(Guard([this] { InitCLickShowRewardPanel(); }));
        return;
    }
    // Removed first: without a running mark the callback runs at once and
    // binds the failure line, which must stay.
    if (own) own->RmL_AllAction();
    std::string line = failStr.empty() ? std::string(kDefaultFailLine) : std::move(failStr);
    SetMarkState(EMark(), false, [this, line] {
        // Init_Chat hides every mark, so it must come before W is shown; the other way round W
        // would be switched off at once.
        Init_Chat(true, line);
        if (Node* w = WMark()) SetMarkState(w, true, nullptr);
    });
}

void AT_TriggerElement::InitCLickShowRewardPanel() {
    ::ElementContent* own = ElementContent();
    if (!own) return;
    own->SetBoxState(true);
    own->SetL_ClickAction(engine::Action::Bind(this, &AT_TriggerElement::OpenRewardPanel));
}

void AT_TriggerElement::OpenRewardPanel() {
    ::ElementContent* own = ElementContent();
    // Closed before the panel is requested, so a second tap cannot ask for another one.
    if (own) own->SetBoxState(false);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    ATTaskRewardModel* opened =
        level ? level->ShowATaskRewardPanel(
                    info.Get(), AnchorOf(this), finishElement.Get(), isTopElement,
                    Guard([this] { CloseRewardPanelCallBack(); }), chatOffset)
              : nullptr;
    if (!opened) {
        // Nothing opened: the reward must stay reachable by another tap.
        engine::Log::Error("奖励气泡打开失败:" + GetNode()->Name());
        if (own) own->SetBoxState(true);
        return;
    }
    model = opened;
}

void AT_TriggerElement::CloseRewardPanelCallBack() {
    // Puts the giver back to chat and hides all marks through Init_Chat. The whole head icon goes
    // once Q's 0.25 s tween ends, or at once when there is no Q.
    Init_Chat(false, "");
    model = nullptr;
    Node* q = QMark();
    if (!q) {
        if (Node* icon = TaskIconPos()) icon->SetActive(false);
        return;
    }
    tw::ScaleTo(q, 0.0f, 0.25f).SetEase(Ease::InBack).OnComplete(Guard([this] {
        if (Node* icon = TaskIconPos()) icon->SetActive(false);
    }));
}

void AT_TriggerElement::TaskFinish() {
    if (::ElementContent* own = ElementContent()) own->SetBoxState(false);
    // An open bubble is told to end and the closing is left to it; the closing steps are called
    // directly only when none is open.
    if (ATTaskRewardModel* open = model.Get()) {
        open->EndModel();
    } else {
        CloseRewardPanelCallBack();
    }
}

QV_COMPONENT(AT_TriggerElement);
