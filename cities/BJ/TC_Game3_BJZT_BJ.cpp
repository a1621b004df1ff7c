/*
 * Runs a puzzle in which a chain of tapped nodes uses up the lines between them. OnClickMinaHua
 * compares the hadLines lists of the last node and the new one; a shared id is erased from both
 * lists, and the line at that index in xian shrinks away. A step without a shared id goes to Lose,
 * whose pop-ups end in GameAgain or GameFail. The last line removed, or a skip, leads to ShowWin,
 * which completes the task. isOver_ and isLost_ decide whether taps and the skip still count.
 */
#include "cities/BJ/TC_Game3_BJZT_BJ.h"

#include <algorithm>
#include <utility>

#include "cities/BJ/AT_IssueTask_BJZT_BJ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void TC_Game3_BJZT_BJ::Describe(engine::Fields<TC_Game3_BJZT_BJ>& f) {
    using T = TC_Game3_BJZT_BJ;
    f.Base<BaseGamePanel>();
    f.Field("mianhua", &T::mianhua);
    f.Field("bJZT_Sup_BJs", &T::bJZT_Sup_BJs);
    f.Field("xian", &T::xian);
    f.Field("aT_IssueTask_BJZT_BJ", &T::aT_IssueTask_BJZT_BJ);
    f.Field("skipButton", &T::skipButton);
}

namespace tw = engine::tween;

namespace {

bool Holds(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Erase(std::vector<int>& list, int id) {
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

}  // namespace

void TC_Game3_BJZT_BJ::OnCreate() {
    BaseGamePanel::OnCreate();
    mianhuaButton.clear();
    for (size_t i = 0; i < mianhua.size(); ++i) {
        engine::Node* n = mianhua[i].Get();
        engine::Button* b = n ? n->GetComponent<engine::Button>() : nullptr;
        if (!b) engine::Log::Error("TC_Game3_BJZT_BJ: 第" + std::to_string(i) + "个点没有按钮");
        // An empty handle is kept for a node without a button, so that index i means the same node
        // in mianhuaButton and mianhua.
        mianhuaButton.emplace_back(b);
        // Scene calls carry no index: each node's tap is bound here.
        const int k = static_cast<int>(i);
        if (b) b->Clicked().Add(engine::Guard(this, [this, k] { OnClickMinaHua(k); }));
    }
    if (mianhua.size() != bJZT_Sup_BJs.size())
        engine::Log::Error("TC_Game3_BJZT_BJ: 点与连线表的个数不同");
    // The skip stays hidden until OpenGameWindow offers it.
    HideSkip();
}

void TC_Game3_BJZT_BJ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (!isOver_) OfferSkip(true);
}

void TC_Game3_BJZT_BJ::OnTaskTimeOut() {
    if (IsShowing()) CloseWindow();
}

bool TC_Game3_BJZT_BJ::IsShowing() const {
    const engine::Node* body = main.Get();
    return body && body->ActiveSelf();
}

AT_TaskBase* TC_Game3_BJZT_BJ::PanelTask() const {
    return aT_IssueTask_BJZT_BJ.Get();
}

BJZT_Sup_BJ* TC_Game3_BJZT_BJ::Sup(int i) const {
    if (i < 0 || i >= static_cast<int>(bJZT_Sup_BJs.size())) return nullptr;
    return bJZT_Sup_BJs[static_cast<size_t>(i)].Get();
}

engine::Node* TC_Game3_BJZT_BJ::Node(const std::vector<engine::Handle<engine::Node>>& list,
                                     int i) const {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(i)].Get();
}

void TC_Game3_BJZT_BJ::SetNodeScale(int i, float s) const {
    if (engine::Node* n = Node(mianhua, i)) n->SetLocalScale({s, s, 1});
}

void TC_Game3_BJZT_BJ::OnClickMinaHua(int index) {
    BJZT_Sup_BJ* now = Sup(index);
    const AT_IssueTask_BJZT_BJ* task = aT_IssueTask_BJZT_BJ.Get();
    if (isOver_ || isLost_ || !now || !task || task->IsTaskOver()) return;
    // The first tap of a chain has no earlier node to compare with, so it only marks where the
    // chain starts.
    if (isOnlyOne) {
        isOnlyOne = false;
        SetNodeScale(index, kCheckedScale);
    } else {
        BJZT_Sup_BJ* last = Sup(alreadyOnCheckedIndex);
        // The old node is reset before the new one is enlarged. When the same node is tapped
        // twice, this order leaves it at 1.3 and not at 1.1.
        SetNodeScale(alreadyOnCheckedIndex, kRestScale);
        SetNodeScale(index, kCheckedScale);
        if (last && CheckIsHaveEqualElement(last->hadLines, now->hadLines)) {
            // -1 means the same node was tapped again: no line is used and the game is not lost.
            if (equalElement != -1) {
                ++isDeletedCount;
                // The id has to leave both lists, or the same line could be walked again from
                // either end.
                Erase(last->hadLines, equalElement);
                Erase(now->hadLines, equalElement);
                RemoveLine(equalElement);
            }
        } else {
            // Stored before Lose, so that GameAgain shrinks the node that was just enlarged.
            alreadyOnCheckedIndex = index;
            Lose();
            return;
        }
    }
    alreadyOnCheckedIndex = index;
    if (isDeletedCount == kLines) Win();
}

bool TC_Game3_BJZT_BJ::CheckIsHaveEqualElement(const std::vector<int>& list1,
                                               const std::vector<int>& list2) {
    // The addresses are compared, not the contents: two different nodes may hold equal lists and
    // still share a line.
    if (&list1 == &list2) {
        equalElement = -1;
        return true;
    }
    const bool list2Shorter = list2.size() < list1.size();
    // The order of the walked list decides which id wins when several are shared. For {1, 2, 3}
    // and {3, 1} the longer list is walked and gives 1; walking the shorter would give 3. Lists of
    // equal length walk list2.
    const std::vector<int>& walk = list2Shorter ? list1 : list2;
    const std::vector<int>& other = list2Shorter ? list2 : list1;
    for (int id : walk) {
        if (!Holds(other, id)) continue;
        equalElement = id;
        return true;
    }
    return false;
}

void TC_Game3_BJZT_BJ::RemoveLine(int id) {
    // The id is used directly as an index into xian. The caller has already counted the line, so a
    // missing node is logged but still counts towards the sixteen.
    engine::Node* line = Node(xian, id);
    if (!line) {
        engine::Log::Error("TC_Game3_BJZT_BJ: 没有第" + std::to_string(id) + "条线");
        return;
    }
    engine::Handle<engine::Node> h(line);
    // The tween is kept so that a retry can stop it, and the handle is checked at the end because
    // the node may be gone by then.
    lineTweens_.push_back(tw::ScaleX(line, 0, kRemoveSeconds).OnComplete([h] {
        if (engine::Node* l = h.Get()) l->SetActive(false);
    }));
}

void TC_Game3_BJZT_BJ::KillLineTweens() {
    for (engine::Tween& t : lineTweens_) t.Kill();
    lineTweens_.clear();
}

void TC_Game3_BJZT_BJ::Lose() {
    // Blocks taps and the skip while the pop-ups are up; GameAgain and GameFail each clear it.
    isLost_ = true;
    HideSkip();
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { GameFail(); }));
}

void TC_Game3_BJZT_BJ::Win() {
    isOver_ = true;
    HideSkip();
    ShowWin();
}

void TC_Game3_BJZT_BJ::ShowWin() {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            // The task is looked up when the pop-up ends, not when it starts, as
                            // it may have gone in between.
                            AT_IssueTask_BJZT_BJ* task = aT_IssueTask_BJZT_BJ.Get();
                            if (task) task->CompleteTask({0, 0, 0});
                            CloseWindow();
                            if (task) task->SetElementShown(false);
                        }));
}

void TC_Game3_BJZT_BJ::GameAgain() {
    isLost_ = false;
    if (isOver_) return;
    ShowSkip();
    SetNodeScale(alreadyOnCheckedIndex, kRestScale);
    alreadyOnCheckedIndex = 0;
    isOnlyOne = true;
    isDeletedCount = 0;
    // A line still shrinking must not hide itself after it is back.
    KillLineTweens();
    for (const auto& h : xian) {
        engine::Node* line = h.Get();
        if (!line) continue;
        line->SetActive(true);
        lineTweens_.push_back(tw::ScaleX(line, 1, kRestoreSeconds));
    }
    // Erase took ids out of these lists during play, so the retry relies on Init to fill them
    // again; without them the first step would lose.
    for (const auto& h : bJZT_Sup_BJs)
        if (BJZT_Sup_BJ* sup = h.Get()) sup->Init();
}

void TC_Game3_BJZT_BJ::SetNodeTaps(bool on) {
    for (const auto& h : mianhuaButton)
        if (engine::Button* b = h.Get()) b->SetInteractable(on);
}

void TC_Game3_BJZT_BJ::GameFail() {
    isLost_ = false;
    // Set before the panel closes, so that a later opening offers no skip and taps stay dead.
    isOver_ = true;
    SetNodeTaps(false);
    HideSkip();
    CloseWindow();
    if (AT_IssueTask_BJZT_BJ* task = aT_IssueTask_BJZT_BJ.Get()) {
        task->TaskManualFail();
        task->SetElementShown(false);
    }
}

void TC_Game3_BJZT_BJ::SkipGame() {
    isOver_ = true;
    HideSkip();
    KillLineTweens();
    // These tweens are not kept in lineTweens_: isOver_ is set, so GameAgain returns before it
    // would restore a line. The pop-up waits the same 0.2 s that the lines take to shrink.
    for (const auto& h : xian)
        if (engine::Node* line = h.Get()) tw::ScaleX(line, 0, kSkipSeconds);
    PXUtils::TimeTween(kSkipSeconds, {}, engine::Guard(this, [this] { ShowWin(); }))
        .SetTarget(this);
}

QV_COMPONENT(TC_Game3_BJZT_BJ);
