/*
 * Puts a shaking stage in front of the usual item taps. OnStart enters the stuck items in taps
 * with a count of 0 and binds the taps used before the task starts. Once it runs, ClickAchieveItem
 * counts shakes there and passes an item to the base when its entry is gone. Both paths move the
 * part through ShakingObject and share isShaking, so an item has one shake at a time.
 */
#include "cities/EMS/AT_IssueTask_JGJ_EMS.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_JGJ_EMS::Describe(engine::Fields<AT_IssueTask_JGJ_EMS>& f) {
    f.Base<AT_IssueTask>();
}

namespace {

constexpr int kStuckItems[] = {0, 2, 3};

}  // namespace

void AT_IssueTask_JGJ_EMS::OnStart() {
    isShaking.assign(ATelements.size(), false);
    for (int i : kStuckItems)
        if (ItemAt(i)) taps[i] = 0;
    // After the level has set its elements' chats up, which replaces their
    // taps; the task's start rebinds them again, which ends these.
    auto bind = engine::Guard(this, [this] {
        // The level may run this after the task has been triggered, and the task's own taps must
        // then stay alone.
        if (isTaskTrigger) return;
        for (const auto& [i, n] : taps) {
            AT_TaskItem* item = ItemAt(i);
            ::ElementContent* content = item ? item->ElementContent() : nullptr;
            if (!content) continue;
            // A plain copy, because a lambda cannot capture a structured binding before C++20.
            const int k = i;
            content->AddL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, k] { ShakeBeforeStart(k); })));
        }
    });
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->AddLevelCommomHandel(bind);
    else
        bind();
}

void AT_IssueTask_JGJ_EMS::ShakeBeforeStart(int i) {
    if (isShaking[static_cast<size_t>(i)]) return;
    // Set before the shake starts: with no part to move, ShakingObject runs the callback at once,
    // and setting the flag afterwards would leave the item locked. The counts in taps are
    // untouched, so shakes made here do not bring the item closer to coming loose.
    isShaking[static_cast<size_t>(i)] = true;
    ShakingObject(i, [this, i] { isShaking[static_cast<size_t>(i)] = false; });
    if (AT_TaskItem* item = ItemAt(i)) item->ClickChat();
}

void AT_IssueTask_JGJ_EMS::ShakingObject(int i, std::function<void()> then) {
    AT_TaskItem* item = ItemAt(i);
    engine::Node* main = item ? item->MainObj() : nullptr;
    engine::Node* part = main ? main->GetChild(kShakenChild) : nullptr;
    if (!part) {
        engine::Log::Error("摇晃物品缺少摇晃部分 物品:" + std::to_string(i));
        if (then) then();
        return;
    }
    const engine::Vec3 rest = part->LocalPosition();
    engine::Sequence seq = engine::tween::NewSequence();
    // Heights alternate between rest + 0.1 and rest - 0.1. The sixth step ends at rest - 0.1, so
    // the callback has to put the part back.
    for (int k = 0; k < 6; ++k) {
        const float dy = k % 2 == 0 ? kShakeHeight : -kShakeHeight;
        seq.Append(engine::tween::LocalMoveTo(part, {rest.x, rest.y + dy, rest.z}, kShakeStep));
    }
    engine::Handle<engine::Node> partH(part);
    seq.AppendCallback(engine::Guard(this, [partH, rest, then] {
        if (engine::Node* p = partH.Get()) p->SetLocalPosition(rest);
        if (then) then();
    }));
    seq.SetTarget(this);
}

void AT_IssueTask_JGJ_EMS::ClickAchieveItem(int clickItemIndex) {
    const size_t i = static_cast<size_t>(clickItemIndex);
    if (clickItemIndex >= 0 && i < isShaking.size() && isShaking[i]) return;
    auto stuck = taps.find(clickItemIndex);
    if (stuck == taps.end()) {
        AT_IssueTask::ClickAchieveItem(clickItemIndex);
        return;
    }
    isShaking[i] = true;
    // The count goes 0, 1, 2, 3: the third tap erases the entry, and the part is hidden when that
    // shake ends. The fourth tap finds no entry and goes to the base. The result is kept in a bool
    // because the iterator is no longer valid after the erase.
    const bool loosened = ++stuck->second == kShakesToLoosen;
    if (loosened) taps.erase(stuck);
    ShakingObject(clickItemIndex, [this, i, loosened] {
        isShaking[i] = false;
        if (!loosened) return;
        AT_TaskItem* item = ItemAt(static_cast<int>(i));
        engine::Node* main = item ? item->MainObj() : nullptr;
        if (engine::Node* part = main ? main->GetChild(kShakenChild) : nullptr)
            part->SetActive(false);
    });
}

QV_COMPONENT(AT_IssueTask_JGJ_EMS);
