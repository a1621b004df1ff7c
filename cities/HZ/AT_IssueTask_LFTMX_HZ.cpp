/*
 * Runs a timed pop-up hunt inside the scene. The grant starts a count-down, whose end sets
 * isStartGame; from then on the frame update launches waves until Stop clears the flag. Taps act
 * only while that flag is set: a find leaves the pool that later waves draw from, and a trap ends
 * the game. Completion, failure by trap and time-out all go through Stop.
 */
#include "cities/HZ/AT_IssueTask_LFTMX_HZ.h"

#include <algorithm>

#include "cities/HZ/HZSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_LFTMX_HZ::Describe(engine::Fields<AT_IssueTask_LFTMX_HZ>& f) {
    using T = AT_IssueTask_LFTMX_HZ;
    f.Base<AT_IssueTask>();
    f.Field("pos", &T::pos);
    f.Field("atSix_SCBGL_Chufa", &T::atSix_SCBGL_Chufa);
}

std::string AT_IssueTask_LFTMX_HZ::GetTaskCountInfo(bool isAutoAdd) {
    // The total leaves out the traps: with setCount 8 and two found this gives "2/6", or "3/6"
    // when isAutoAdd counts one ahead.
    return std::to_string(nowCount + (isAutoAdd ? 1 : 0)) + "/" + std::to_string(ToFind());
}

std::string AT_IssueTask_LFTMX_HZ::GetChatStr() {
    if (!isShowCount) return {};
    return PXUtils::AddRichColor(std::to_string(nowCount) + "/" + std::to_string(ToFind()),
                                 "8C1111");
}

void AT_IssueTask_LFTMX_HZ::InitATItem() {
    AT_IssueTask::InitATItem();
    panelsteps::StartCountdown(0.5f, engine::Guard(this, [this] {
                                   // The task can end during the count-down, and then no wave may
                                   // start.
                                   if (IsTaskOver()) return;
                                   isStartGame = true;
                                   nodesteps::SetShown(atSix_SCBGL_Chufa, false);
                               }));
}

void AT_IssueTask_LFTMX_HZ::OnUpdate() {
    if (!isStartGame) return;
    // The timer starts at 0, so the first wave comes on the first update after the start.
    if (timer > 0) {
        timer -= engine::Time::DeltaTime();
        return;
    }
    timer = kWaveSeconds;
    Wave();
}

void AT_IssueTask_LFTMX_HZ::RandomList() {
    engine::RandomGenerator& rng = engine::Random::Generator();
    // Copied afresh from clickIndex, so found items drop out of the draw while the traps stay in.
    randomList = clickIndex;
    Shuffle(randomList, rng);
    // Only reordered, never refilled: it keeps each hole number once, so the items of one wave get
    // different holes.
    Shuffle(randomAry, rng);
}

void AT_IssueTask_LFTMX_HZ::Wave() {
    RandomList();
    const int coin = engine::Random::Int(0, 2);
    // Eight candidates on a coin of 1 give three, on any other coin two. The cap keeps the loop
    // inside the list.
    const int shown =
        std::min(WaveSize(randomList.size(), coin), static_cast<int>(randomList.size()));
    for (int k = 0; k < shown; ++k) {
        AT_TaskItem* item = ItemAt(randomList[static_cast<size_t>(k)]);
        engine::Node* hole = nodesteps::At(pos, randomAry[static_cast<size_t>(k)]);
        if (!item || !hole) continue;
        engine::Node* node = item->GetNode();
        const engine::Vec3 at = hole->Position();
        // The item starts 0.13 below its hole, and the tween's start callback lifts it by the same
        // amount in 0.2 s. It is hidden again after 2 s, before the next wave at 4 s can move it.
        node->SetPosition({at.x, at.y - kRise, 0});
        node->SetLocalScale({0.5f, 0.5f, 0.5f});
        // The callbacks run later, so they go through a handle in case the node is gone by then.
        engine::Handle<engine::Node> h(node);
        PXUtils::TimeTween(
            kShownSeconds,
            [h] {
                if (engine::Node* n = h.Get())
                    engine::tween::LocalMoveAdd(n, {0, kRise, 0}, 0.2f).SetTarget(n);
            },
            [h] {
                if (engine::Node* n = h.Get()) n->SetLocalScale({0, 0, 0});
            })
            .SetTarget(node);
    }
}

void AT_IssueTask_LFTMX_HZ::Stop() {
    isStartGame = false;
    // Hidden by scale 0, as between waves; the nodes stay active.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->GetNode()->SetLocalScale({0, 0, 0});
    nodesteps::SetShown(atSix_SCBGL_Chufa, true);
}

void AT_IssueTask_LFTMX_HZ::ClickAchieveItem(int clickItemIndex) {
    if (!isStartGame || IsTaskOver()) return;
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item) return;
    if (clickItemIndex >= kFirstTrap) {
        // The waves stop before the fail panel shows; the task itself fails only when the panel
        // calls back.
        Stop();
        ShowPanelFail(kTrapText, achievementID, engine::Guard(this, [this] { TaskManualFail(); }));
        return;
    }
    hzsteps::CountFind(*this, *item);
    item->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) item->ShowEffect();
    // Taken from the source list, so the next RandomList no longer offers this item.
    std::erase(clickIndex, clickItemIndex);
    // Checked after CountFind has raised the count. With eight items the sixth find completes: 8
    // == 6 + 2.
    if (setCount != 0 && setCount == nowCount + kTraps) {
        Stop();
        CompleteTask({0, 0, 0});
    }
}

void AT_IssueTask_LFTMX_HZ::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    Stop();
}

QV_COMPONENT(AT_IssueTask_LFTMX_HZ);
