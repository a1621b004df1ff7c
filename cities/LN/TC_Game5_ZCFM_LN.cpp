/*
 * Runs a weighing puzzle in which one selected item at a time moves between its home, two balance
 * pans and a row of six slots. A tap on a pan or slot sets the selected item down there; with
 * nothing selected, it sends the item lying there home. Each pan keeps its item, weight and home,
 * and Comparison turns the beam by the two weights. For the row, `btnObj`, `sort`, `startPos` and
 * `count` must change together, and IsGameOver checks the ranks when the count reaches six.
 */
#include "cities/LN/TC_Game5_ZCFM_LN.h"

#include <utility>

#include "cities/LN/AT_IssueTask_ZCFM_LN.h"
#include "cities/LN/AT_TaskItem_ZCFM_LN.h"
#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

void TC_Game5_ZCFM_LN::Describe(engine::Fields<TC_Game5_ZCFM_LN>& f) {
    using T = TC_Game5_ZCFM_LN;
    f.Base<GamePanel_LN>();
    f.Field("aT_IssueTask_ZCFM_LN", &T::aT_IssueTask_ZCFM_LN);
    f.Field("tianpin", &T::tianpin);
    f.Field("posLeft", &T::posLeft);
    f.Field("posRight", &T::posRight);
    f.Field("left", &T::left);
    f.Field("right", &T::right);
    f.Field("chengLeft", &T::chengLeft);
    f.Field("chengRight", &T::chengRight);
    f.Field("dotLeft", &T::dotLeft);
    f.Field("dotRight", &T::dotRight);
    f.Field("btnPos", &T::btnPos);
    f.Field("againProp", &T::againProp);
    f.Field("againPropStartPaent", &T::againPropStartPaent);
}

using engine::Node;

AT_IssueTask* TC_Game5_ZCFM_LN::Task() const {
    return aT_IssueTask_ZCFM_LN.Get();
}

void TC_Game5_ZCFM_LN::OnCreate() {
    lnsteps::ExpectCount(*this, "btnPos", btnPos.size(), kSlots);
    lnsteps::ExpectCount(*this, "againProp", againProp.size(), kSlots);
    lnsteps::ExpectCount(*this, "againPropStartPaent", againPropStartPaent.size(), kSlots);
    // The button sits on the node of the item's image, not on the item's own. A missing item or
    // image gives null, which BindButton logs.
    auto imageNode = [](AT_TaskItem_ZCFM_LN* t) {
        engine::Image* image = t ? t->ima.Get() : nullptr;
        return image ? image->GetNode() : nullptr;
    };
    for (const auto& h : againProp) {
        engine::Handle<AT_TaskItem_ZCFM_LN> item = h;
        if (AT_TaskItem_ZCFM_LN* t = item.Get())
            lnsteps::BindButton(*this, imageNode(t),
                                engine::Guard(this, [this, item] { Z_SelectObj(item.Get()); }));
    }
    for (int i = 0; i < static_cast<int>(btnPos.size()); ++i)
        if (AT_TaskItem_ZCFM_LN* slot = btnPos[i].Get())
            lnsteps::BindButton(*this, imageNode(slot),
                                engine::Guard(this, [this, i] { Z_ClickBtn(i); }));
    // The order fixes the numbers ClickTianPin receives: 0 for the left pan, 1 for the right.
    const std::array<Node*, 2> pans = {chengLeft.Get(), chengRight.Get()};
    for (int p = 0; p < 2; ++p)
        if (pans[p])
            lnsteps::BindButton(*this, pans[p],
                                engine::Guard(this, [this, p] { ClickTianPin(p); }));
}

void TC_Game5_ZCFM_LN::OnUpdate() {
    // Only while the beam turns do the pans have to follow its ends. Just the position is copied,
    // not the rotation.
    if (!isComparison) return;
    if (Node* pan = chengLeft.Get(); pan && dotLeft) pan->SetPosition(dotLeft->Position());
    if (Node* pan = chengRight.Get(); pan && dotRight) pan->SetPosition(dotRight->Position());
}

void TC_Game5_ZCFM_LN::OpenGameWindow(std::function<void()> action) {
    GamePanel_LN::OpenGameWindow(std::move(action));
    tcState = true;
}

void TC_Game5_ZCFM_LN::CloseWindow() {
    GamePanel_LN::CloseWindow();
    tcState = false;
}

void TC_Game5_ZCFM_LN::Place(AT_TaskItem_ZCFM_LN* item, Node* holder, bool tappable) {
    if (!item) return;
    // The parent changes before the local position is zeroed, so the item ends up centred on its
    // new holder. Without a holder it is centred under its present parent.
    if (holder) item->GetNode()->SetParent(holder, false);
    item->GetNode()->SetLocalPosition({0, 0, 0});
    item->BtnState(tappable);
}

void TC_Game5_ZCFM_LN::Z_SelectObj(AT_TaskItem_ZCFM_LN* item) {
    if (!item) return;
    // With a selection open, a tap on any item only cancels it. Changing to another item therefore
    // takes two taps.
    if (AT_TaskItem_ZCFM_LN* selected = selectObj.Get()) {
        ChangeScale(selected, 1, kScaleSeconds);
        selected->BtnState(true);
        selectObj = nullptr;
        return;
    }
    selectObj = item;
    ChangeScale(item, kSelectScale, kScaleSeconds);
}

void TC_Game5_ZCFM_LN::ChangeScale(AT_TaskItem_ZCFM_LN* item, float factor, float seconds) {
    if (!item) return;
    Node* node = item->GetNode();
    // A scaling still under way would work against the new size.
    engine::tween::KillTweens(node);
    if (seconds > 0)
        engine::tween::ScaleTo(node, factor, seconds);
    else
        node->SetLocalScale({factor, factor, factor});
    // Any factor other than exactly 1 marks the item as selected, so the resting scale has to be
    // 1.
    item->ThisSelectState(factor != 1);
}

void TC_Game5_ZCFM_LN::ClickTianPin(int pan) {
    const bool known = pan == 0 || pan == 1;
    Node* holder = !known ? nullptr : pan == 0 ? posLeft.Get() : posRight.Get();
    // For any number but 0 these references name the right pan, so `known` must be tested before
    // they are written.
    auto& onPan = pan == 0 ? leftObj : rightObj;
    auto& home = pan == 0 ? leftStartPos : rightStartPos;
    float& weight = pan == 0 ? leftweight : rightweight;
    if (AT_TaskItem_ZCFM_LN* selected = selectObj.Get()) {
        ChangeScale(selected, 1, 0);
        selectObj = nullptr;
        // An occupied pan takes nothing: the item has lost its selection by now and stays where it
        // lies.
        if (!known || !holder || holder->ChildCount() > 0) return;
        // Remembered so that a later tap on the pan can send the item back.
        home = selected->parent;
        Place(selected, holder, false);
        onPan = selected;
        weight = selected->weight;
        Comparison();
        return;
    }
    if (known)
        if (AT_TaskItem_ZCFM_LN* item = onPan.Get()) {
            Place(item, home.Get(), true);
            weight = 0;
            onPan = nullptr;
        }
    Comparison();
}

void TC_Game5_ZCFM_LN::Comparison() {
    Node* beam = tianpin.Get();
    if (!beam) return;
    isComparison = true;
    // An older turn left running would clear `isComparison` before the new one has ended, and the
    // pans would stop following.
    engine::tween::KillTweens(beam);
    // A left weight of 3 against an empty right pan (0) turns the beam to `left`. Equal weights,
    // two empty pans included, bring it level.
    const engine::Vec3 to = leftweight > rightweight   ? left
                            : leftweight < rightweight ? right
                                                       : engine::Vec3{0, 0, 0};
    engine::tween::LocalRotateTo(beam, to, kTurnSeconds).OnComplete(engine::Guard(this, [this] {
        isComparison = false;
        // The last frame of the turn: the pans hang from the ends at rest.
        if (Node* pan = chengLeft.Get(); pan && dotLeft) pan->SetPosition(dotLeft->Position());
        if (Node* pan = chengRight.Get(); pan && dotRight) pan->SetPosition(dotRight->Position());
    }));
}

void TC_Game5_ZCFM_LN::Z_ClickBtn(int i) {
    if (i < 0 || i >= kSlots) return;
    Node* slot = nodesteps::At(btnPos, i) ? btnPos[i]->GetNode() : nullptr;
    if (AT_TaskItem_ZCFM_LN* selected = selectObj.Get()) {
        ChangeScale(selected, 1, 0);
        selectObj = nullptr;
        // A filled or missing slot refuses the item, which stays in its place unselected.
        if (btnObj[i] || !slot) return;
        startPos[i] = selected->parent;
        btnObj[i] = selected;
        // Ranks run from 1 and 0 stands for an empty slot, so an empty slot can never match in
        // IsGameOver.
        sort[i] = selected->index;
        Place(selected, slot, false);
        count += 1;
        // Taking an item out lowers the count, so filling the gap again leads to a new judgement.
        if (count == kSlots) IsGameOver();
        return;
    }
    // Nothing is selected here, so the tap takes the slot's own item out and clears its records.
    AT_TaskItem_ZCFM_LN* item = btnObj[i].Get();
    if (!item) return;
    count -= 1;
    Place(item, startPos[i].Get(), true);
    btnObj[i] = nullptr;
    sort[i] = 0;
}

void TC_Game5_ZCFM_LN::SetSlotsTappable(bool on) {
    for (const auto& h : btnPos)
        if (AT_TaskItem_ZCFM_LN* slot = h.Get()) slot->BtnState(on);
}

void TC_Game5_ZCFM_LN::SetTaskItemBox(bool on) {
    if (AT_IssueTask* task = Task())
        if (AT_TaskItem* item = task->ItemAt(0))
            if (::ElementContent* content = item->ElementContent()) content->SetBoxState(on);
}

void TC_Game5_ZCFM_LN::IsGameOver() {
    // A full row judges only while the task runs; otherwise it stays open.
    if (!Runs() || decided) {
        engine::Log::Info("TC_Game5_ZCFM_LN: 任务未进行，不判定");
        return;
    }
    // Locked before the result shows, so the row cannot be changed behind the pop-up; GameAgain
    // unlocks it.
    SetSlotsTappable(false);
    SetTaskItemBox(false);
    // Slot i must hold rank i + 1. The row 1, 2, 5, 4, 3, 6 fails at i = 2, where 3 is expected.
    for (int i = 0; i < kSlots; ++i)
        if (sort[i] != i + 1) {
            Lose(kLossText, kRetryText);
            return;
        }
    Win();
}

void TC_Game5_ZCFM_LN::GameAgain() {
    for (int i = 0; i < kSlots; ++i) {
        btnObj[i] = nullptr;
        if (AT_TaskItem_ZCFM_LN* slot = nodesteps::At(btnPos, i)) slot->BtnState(true);
        // Items go home by list number, not by the slot they were in, so `againProp` and
        // `againPropStartPaent` must be in the same order.
        Place(nodesteps::At(againProp, i), nodesteps::At(againPropStartPaent, i), true);
        sort[i] = 0;
    }
    count = 0;
    selectObj = nullptr;
    // Undoes the switch-off made in IsGameOver, so the task's item can be tapped again.
    SetTaskItemBox(true);
}

void TC_Game5_ZCFM_LN::SkipGame() {
    // Listed with the ranks 1, 2, 5, 4, 3, 6: entries 2 and 4 change places.
    static constexpr std::array<int, kSlots> kSlotOf = {0, 1, 4, 3, 2, 5};
    // Every listed item is about to move into the row, so neither pan may still claim one or count
    // its weight.
    leftObj = rightObj = nullptr;
    leftweight = rightweight = 0;
    // Entry 2 has rank 5 and goes to slot 4, which agrees with the rule of IsGameOver that slot i
    // holds rank i + 1.
    for (int i = 0; i < kSlots; ++i) {
        AT_TaskItem_ZCFM_LN* item = nodesteps::At(againProp, i);
        AT_TaskItem_ZCFM_LN* slot = nodesteps::At(btnPos, kSlotOf[i]);
        if (!item || !slot) continue;
        Place(item, slot->GetNode(), false);
        // The row's records follow, so a later look at the panel agrees.
        btnObj[kSlotOf[i]] = item;
        sort[kSlotOf[i]] = item->index;
        startPos[kSlotOf[i]] = nodesteps::At(againPropStartPaent, i);
    }
    count = kSlots;
    selectObj = nullptr;
    // The row is final, so its slots are locked as they are after a judged one.
    SetSlotsTappable(false);
    SetTaskItemBox(false);
    Win();
}

void TC_Game5_ZCFM_LN::OnTaskTimeOut() {
    // `tcState` is true only between opening and closing, so a task that ends while the panel is
    // shut shows nothing here.
    if (!tcState) return;
    ShowPanelFail(kLossText, -1, engine::Guard(this, [this] { CloseWindow(); }));
}

QV_COMPONENT(TC_Game5_ZCFM_LN);
