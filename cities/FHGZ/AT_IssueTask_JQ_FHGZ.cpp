/*
 * Moves a found item to a landing place, shrinks it there and keeps it tappable. ClickAchieveItem
 * records the find, updates bar and bubble, then starts the move, whose callback calls Settle. On
 * a visit after the slot was finished, Restore skips the flight and puts item 0 straight into the
 * same landed state, so both paths share LandingFor and Settle.
 */
#include "cities/FHGZ/AT_IssueTask_JQ_FHGZ.h"

#include <string>

#include "cities/FHGZ/RiverSteps_FHGZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_IssueTask_JQ_FHGZ::Describe(engine::Fields<AT_IssueTask_JQ_FHGZ>& f) {
    f.Base<AT_IssueTask>();
    f.Field("pos", &AT_IssueTask_JQ_FHGZ::pos);
}

void AT_IssueTask_JQ_FHGZ::OnStart() {
    AT_IssueTask::OnStart();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // The slot's flag is known once the level's saved data is in.
    if (level) level->AddLevelCommomHandel(engine::Guard(this, [this] { Restore(); }));
}

void AT_IssueTask_JQ_FHGZ::Restore() {
    if (!fhgzriver::SlotFinished(kSlot)) return;
    AT_TaskItem* first = ItemAt(0);
    if (!first) {
        engine::Log::Error("AT_IssueTask_JQ_FHGZ: 没有物品0，无法恢复完成状态");
        return;
    }
    // Placed without a tween, as there is no find to play again.
    first->GetNode()->SetPosition(LandingFor(*first));
    Settle(0);
}

// Without pos the item lands where it already is: at its main object, or at its own node if it has
// none.
engine::Vec3 AT_IssueTask_JQ_FHGZ::LandingFor(AT_TaskItem& item) const {
    if (engine::Node* place = pos.Get()) return place->Position();
    engine::Log::Error("AT_IssueTask_JQ_FHGZ: 没有设置落脚位置pos，原地落下");
    engine::Node* main = item.MainObj();
    return main ? main->Position() : item.GetNode()->Position();
}

void AT_IssueTask_JQ_FHGZ::Settle(int i) {
    AT_TaskItem* item = ItemAt(i);
    // Runs from a delayed callback as well, so the item is looked up and tested anew.
    if (!item) return;
    if (::ElementContent* content = item->ElementContent()) {
        // The landing's own scale tween must not undo the small size.
        engine::tween::KillTweens(content->GetNode());
        content->GetNode()->SetLocalScale({kLandedScale, kLandedScale, kLandedScale});
    }
    item->Init_Chat(false, "");
}

void AT_IssueTask_JQ_FHGZ::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) {
        engine::Log::Error("AT_IssueTask_JQ_FHGZ: 没有物品" + std::to_string(i));
        return;
    }
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // The box stays off during the flight, so a second tap cannot count the same item twice; the
    // landing callback turns it on again.
    fhgzriver::SetBox(item, false);
    item->isShowTipsEffect = false;
    // Comes before the bar and the bubble fetch their texts, so both are read after this find is
    // added.
    AddTaskInfo();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (PassCollectBox* bar = level ? level->CollectBox() : nullptr)
        bar->ClickATTask(this, GetTaskCountInfo(false));
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->FlashChatStr(triggerChatStr, GetChatStr(), true);
    item->TaskMoveUp(LandingFor(*item), true, engine::Guard(this, [this, i] {
                         Settle(i);
                         fhgzriver::SetBox(ItemAt(i), true);
                     }));
    if (isEleShowEffect) item->ShowEffect();
    // Called here and not in the landing callback, so the completion check does not wait for the
    // item to settle.
    CompleteWhenAllFound(i);
}

QV_COMPONENT(AT_IssueTask_JQ_FHGZ);
