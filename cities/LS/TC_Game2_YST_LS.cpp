/*
 * Runs a weighing puzzle in which one ingredient at a time is selected, weighed if wanted, then
 * dropped into the bucket. TriggerGame must run first, since it records the home positions and
 * binds the taps. seletedIdx links the tap handlers, and ClickBucket judges the weight at once but
 * adds it to the total in a delayed step. After a wrong drop waitsRetry_ keeps that step from
 * completing the task, and InitData starts the round again.
 */
#include "cities/LS/TC_Game2_YST_LS.h"

#include <string>

#include "cities/LS/AT_Issue_YouSuTong.h"
#include "cities/LS/Game2_Item_YST_LS.h"
#include "cities/LS/LSSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"

void TC_Game2_YST_LS::Describe(engine::Fields<TC_Game2_YST_LS>& f) {
    using T = TC_Game2_YST_LS;
    f.Base<BaseGamePanel>();
    f.Field("content", &T::content);
    f.Field("electronicScale", &T::electronicScale);
    f.Field("bucket", &T::bucket);
}

// Kind 0 passes at 20 and fails at 25; kind 8 or -1 is turned down by the range test before the
// table is read. The eight table weights add up to 100, which is kTotal.
bool TC_Game2_YST_LS::RightWeight(int kind, int weight) {
    return kind >= 0 && kind < static_cast<int>(kNeedWeights.size()) &&
           kNeedWeights[kind] == weight;
}

AT_TaskBase* TC_Game2_YST_LS::PanelTask() const {
    return task_comp.Get();
}

// An index out of range gives null, so the handlers can pass seletedIdx while it is -1 and simply
// stop.
engine::Node* TC_Game2_YST_LS::Ingredient(int i) const {
    engine::Node* all = content.Get();
    return all && i >= 0 && i < all->ChildCount() ? all->GetChild(i) : nullptr;
}

Game2_Item_YST_LS* TC_Game2_YST_LS::ItemOf(int i) const {
    engine::Node* n = Ingredient(i);
    return n ? n->GetComponent<Game2_Item_YST_LS>() : nullptr;
}

void TC_Game2_YST_LS::Display(int weight) {
    engine::Button* scale = electronicScale.Get();
    engine::Node* n = scale ? scale->GetNode() : nullptr;
    if (n && n->ChildCount() > 0)
        if (auto* t = n->GetChild(0)->GetComponent<engine::Text>())
            t->SetText(std::to_string(weight));
}

// Reads back the number that Display wrote; 0 also stands for a missing scale or label.
int TC_Game2_YST_LS::Shown() const {
    engine::Button* scale = electronicScale.Get();
    engine::Node* n = scale ? scale->GetNode() : nullptr;
    auto* t = n && n->ChildCount() > 0 ? n->GetChild(0)->GetComponent<engine::Text>() : nullptr;
    return t ? PXUtils::StringToInt(t->GetText()) : 0;
}

// Two locks move together: the flag stops CloseWindow here, and the base class is given the
// opposite value.
void TC_Game2_YST_LS::SetCanClose(bool can) {
    iscanCloseWindow = can;
    SetCloseLocked(!can);
}

void TC_Game2_YST_LS::TriggerGame(AT_Issue_YouSuTong& task) {
    task_comp = &task;
    // Positions are stored by child index, so the children must keep their order and stand at home
    // when this runs.
    item_positions.clear();
    engine::Node* all = content.Get();
    for (int i = 0; all && i < all->ChildCount(); ++i) {
        engine::Node* n = all->GetChild(i);
        item_positions.push_back(n->LocalPosition());
        // Replacing rather than adding keeps a second TriggerGame from making one tap run twice.
        if (auto* b = n->GetComponent<engine::Button>())
            b->ReplaceClickListeners(engine::Guard(this, [this, i] {
                if (!isOver) ClickItemOfIndex(i);
            }));
    }
    if (engine::Button* b = electronicScale.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] {
            if (!isOver) ClickElectronicScale();
        }));
    if (engine::Button* b = bucket.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] {
            if (!isOver) ClickBucket();
        }));
    Display(0);
    isCanSelected = true;
}

void TC_Game2_YST_LS::Home(int i) {
    engine::Node* n = Ingredient(i);
    if (!n || i >= static_cast<int>(item_positions.size())) return;
    // Stops a drop into the bucket still under way, which would go on moving and shrinking the
    // ingredient after the reset.
    engine::tween::KillTweens(n);
    n->SetLocalScale({1, 1, 1});
    n->SetLocalPosition(item_positions[i]);
}

void TC_Game2_YST_LS::ClickItemOfIndex(int i) {
    if (!isCanSelected || !Ingredient(i)) return;
    // A new choice sends the previous ingredient home, even from the scale, so one at a time is
    // enlarged.
    if (seletedIdx >= 0) Home(seletedIdx);
    SelectedItem(i);
}

void TC_Game2_YST_LS::SelectedItem(int i) {
    seletedIdx = i;
    if (engine::Node* n = Ingredient(i)) n->SetLocalScale({1.2f, 1.2f, 1.2f});
}

void TC_Game2_YST_LS::ClickElectronicScale() {
    engine::Node* n = Ingredient(seletedIdx);
    engine::Button* scale = electronicScale.Get();
    if (!n || !scale) return;
    engine::Node* pan =
        scale->GetNode()->ChildCount() > 1 ? scale->GetNode()->GetChild(1) : nullptr;
    // The selection is kept, so the weighed ingredient can go straight on to the bucket.
    if (pan) n->SetPosition(pan->Position());
    if (Game2_Item_YST_LS* item = ItemOf(seletedIdx)) Display(item->weight);
}

void TC_Game2_YST_LS::ClickBucket() {
    engine::Node* n = Ingredient(seletedIdx);
    Game2_Item_YST_LS* item = ItemOf(seletedIdx);
    engine::Button* b = bucket.Get();
    if (!n || !item || !b) return;
    engine::Node* mouth = b->GetNode()->ChildCount() > 0 ? b->GetNode()->GetChild(0) : nullptr;
    if (mouth) engine::tween::MoveTo(n, mouth->Position(), 0.5f).SetTarget(n);
    engine::tween::ScaleTo(n, 0.0f, 0.5f).SetTarget(n);
    const int weight = item->weight;
    if (!RightWeight(item->item_id, weight)) {
        // Set before the delayed step below, which is started after a wrong drop too and reads
        // this flag.
        waitsRetry_ = true;
        isCanSelected = false;
        ShowPanelLoseFlow(kFailText, kAgainText, -1, engine::Guard(this, [this] { InitData(); }),
                          engine::Guard(this, [this] {
                              if (AT_Issue_YouSuTong* task = task_comp.Get())
                                  task->TaskManualFail();
                              isOver = true;
                          }));
    }
    PXUtils::TimeTween(0.6f, {},
                       engine::Guard(this,
                                     [this, weight] {
                                         total_weight += weight;
                                         // Weights 20, 5, 5, 10, 10, 10 and 15 make 75; the 25
                                         // then brings 100 and completes the task.
                                         if (total_weight == kTotal && !waitsRetry_) {
                                             if (AT_Issue_YouSuTong* task = task_comp.Get())
                                                 task->CompleteTask({0, 0, 0});
                                             isOver = true;
                                             SetCanClose(false);
                                         }
                                         if (!waitsRetry_) isCanSelected = true;
                                     }))
        .SetTarget(this);
    Display(0);
    // Without this the next selection would call Home on the dropped ingredient and bring it back
    // out of the bucket.
    seletedIdx = -1;
}

void TC_Game2_YST_LS::InitData() {
    if (isOver) return;
    Display(0);
    waitsRetry_ = false;
    isCanSelected = true;
    seletedIdx = -1;
    for (int i = 0; i < static_cast<int>(item_positions.size()); ++i) Home(i);
    total_weight = 0;
}

void TC_Game2_YST_LS::CloseWindow() {
    if (!iscanCloseWindow) return;
    BaseGamePanel::CloseWindow();
}

QV_COMPONENT(TC_Game2_YST_LS);
