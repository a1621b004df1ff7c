/*
 * Runs a find task whose chest stays locked until a draw yields the key. Taps on the box xrz shake
 * it and are counted; the tap numbered kDrawTap draws a prop, which drops, shrinks away and is
 * settled in DrawEnded. The key sets isClick, the flag that turns a chest tap from a spoken line
 * into a find; another draw leads to the fail panel. Between InitTask and InitATItem the box takes
 * no taps.
 */
#include "cities/HYS/AT_IssueTask_HTMY_HYS.h"

#include <string>

#include "cities/HYS/AT_TaskItem_HTMY_HYS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_HTMY_HYS::Describe(engine::Fields<AT_IssueTask_HTMY_HYS>& f) {
    using T = AT_IssueTask_HTMY_HYS;
    f.Base<AT_IssueTask>();
    f.Field("xrz", &T::xrz);
    f.Field("objs", &T::objs);
    f.Field("yaoshi", &T::yaoshi);
    f.Field("skeletonAnimation", &T::skeletonAnimation);
    f.Method("ClickXRZ", &T::ClickXRZ);
}

namespace {

// Accepts null, so an unset box or an item without an element needs no test at the call.
void SetBox(::ElementContent* c, bool on) {
    if (c) c->SetBoxState(on);
}

}  // namespace

AT_TaskItem_HTMY_HYS* AT_IssueTask_HTMY_HYS::Chest() const {
    return dynamic_cast<AT_TaskItem_HTMY_HYS*>(ItemAt(0));
}

void AT_IssueTask_HTMY_HYS::InitTask() {
    AT_IssueTask::InitTask();
    setCount = kCount;
    isClick = false;
    clickCount = 0;
    if (engine::Node* key = yaoshi.Get()) key->SetActive(false);
    // The box draws only for a running task.
    SetBox(xrz.Get(), false);
    if (static_cast<int>(ATelements.size()) != kItems || !Chest() || objs.size() < 2)
        engine::Log::Error(
            "AT_IssueTask_HTMY_HYS: 需要七个物品（第一个是 AT_TaskItem_HTMY_HYS）和两个道具");
}

void AT_IssueTask_HTMY_HYS::InitATItem() {
    SetBox(xrz.Get(), true);
    // The chest gets its own tap instead of BindItemClick, because ClickBZP must first ask whether
    // the key was won.
    if (AT_TaskItem* chest = ItemAt(0))
        if (::ElementContent* c = chest->ElementContent())
            c->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] { ClickBZP(); })));
    const int count = static_cast<int>(ATelements.size());
    // Leaves out the chest at 0 and the last entry: of seven items, 1 to 5 are bound. count is an
    // int, so an empty list gives -2 and no pass, where an unsigned size would wrap.
    for (int k = 1; k <= count - 2; ++k) {
        AT_TaskItem* item = ItemAt(k);
        if (!item) continue;
        nodesteps::SetLocalZ(item->GetNode(), -4);
        item->InitControlAndID(this);
        SetBox(item->ElementContent(), true);
        BindItemClick(k);
    }
}

void AT_IssueTask_HTMY_HYS::ChestSays(int textId) {
    AT_TaskItem_HTMY_HYS* chest = Chest();
    if (!chest) return;
    // The present line is the fallback when the text is missing, and the result stays in chatStr
    // after the bubble.
    chest->chatStr = nodesteps::TextOr(textId, chest->chatStr, nodesteps::MissingText::Warn);
    chest->ShowChat();
}

void AT_IssueTask_HTMY_HYS::ClickBZP() {
    if (isClick)
        ClickAchieveItem(0);
    else
        ChestSays(kLockedText);
}

void AT_IssueTask_HTMY_HYS::ClickXRZ() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    engine::SkeletonPlayerBase* skeleton = skeletonAnimation.Get();
    if (skeleton) skeleton->SetAnimation(1, "animation", false);
    // The box takes no taps while it shakes; it holds its last pose after.
    PXUtils::TimeTween(
        kShakeSeconds,
        engine::Guard(this,
                      [this] {
                          SetBox(xrz.Get(), false);
                          if (engine::SkeletonPlayerBase* s = skeletonAnimation.Get())
                              s->SetTimeScale(2);
                      }),
        engine::Guard(this,
                      [this] {
                          // Comes before ShowProp: when a losing prop is missing, ShowProp settles
                          // the loss at once and switches the box off, which this line would
                          // otherwise undo.
                          SetBox(xrz.Get(), true);
                          // Time scale 0 freezes the pose, so the next shake has to set it to 2
                          // again.
                          if (engine::SkeletonPlayerBase* s = skeletonAnimation.Get())
                              s->SetTimeScale(0);
                          ShowProp();
                      }))
        .SetTarget(this);
}

void AT_IssueTask_HTMY_HYS::ShowProp() {
    ++clickCount;
    // Only the tap equal to kDrawTap draws; earlier and later ones just shake the box.
    if (clickCount != kDrawTap) return;
    if (AT_TaskItem* entry = ItemAt(kItems - 1)) entry->isShowTipsEffect = false;
    const int r = engine::Random::Int(0, 2);
    engine::Node* prop = r < static_cast<int>(objs.size()) ? objs[r].Get() : nullptr;
    // A missing prop is logged but the draw still counts: DrawEnded runs without the fall, so the
    // task is not left hanging.
    if (!prop) {
        engine::Log::Error("AT_IssueTask_HTMY_HYS: 缺少道具 " + std::to_string(r));
        DrawEnded(r);
        return;
    }
    prop->SetActive(true);
    // Fall and shrink are chained by their callbacks, so the result is settled two kDropSeconds
    // after the draw.
    engine::tween::LocalMoveY(prop, kDropY, kDropSeconds)
        .SetTarget(this)
        .OnComplete(engine::Guard(this, [this, prop, r] {
            engine::tween::ScaleTo(prop, 0, kDropSeconds)
                .SetEase(engine::Ease::InBack)
                .SetTarget(this)
                .OnComplete(engine::Guard(this, [this, r] { DrawEnded(r); }));
        }));
}

void AT_IssueTask_HTMY_HYS::DrawEnded(int r) {
    // A slot that closed while the prop fell keeps its end.
    if (IsTaskOver()) return;
    if (r == kKey) {
        isClick = true;
        ChestSays(kWonText);
        if (engine::Node* key = yaoshi.Get()) key->SetActive(true);
        return;
    }
    SetBox(xrz.Get(), false);
    // TaskManualFail is handed over as the panel's callback and not called here, so the chest's
    // line below does not wait for it.
    ShowPanelFail(kLostReason, achievementID, engine::Guard(this, [this] { TaskManualFail(); }));
    ChestSays(kLostText);
}

QV_COMPONENT(AT_IssueTask_HTMY_HYS);
