/*
 * Runs a task whose clue is a sound played along with the giver's bubble. A tapped item is counted
 * and moved to pos; ItemBack then ends the current bubble, changes its line, plays the clue and
 * shows the bubble again. From then on isFind lets a replayed bubble repeat the clue, unless
 * isInAudio says one is still running. The opener element is shown by InitATItem and hidden when
 * the task completes or times out.
 */
#include "cities/HZ/AT_IssueTask_DJJ_HZ.h"

#include "cities/HZ/HZSteps.h"
#include "cities/HZ/TC_Game1_DJJ_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/TipsMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_DJJ_HZ::Describe(engine::Fields<AT_IssueTask_DJJ_HZ>& f) {
    using T = AT_IssueTask_DJJ_HZ;
    f.Base<AT_IssueTask>();
    f.Field("elementContent", &T::elementContent);
    f.Field("chatElement", &T::chatElement);
    f.Field("pos", &T::pos);
    f.Field("tC_Game1_DJJ_HZ", &T::tC_Game1_DJJ_HZ);
}

void AT_IssueTask_DJJ_HZ::OnCreate() {
    AT_IssueTask::OnCreate();
    if (::ElementContent* e = elementContent.Get()) e->GetNode()->SetActive(false);
    hzsteps::BindOpener(elementContent, kGameID);
    // Keep the element's first line now, so that GiveLineBack can restore it when the task ends.
    if (ChatElement* c = chatElement.Get()) startChatStr = c->chatStr;
}

void AT_IssueTask_DJJ_HZ::OnDestroy() {
    // A clue cut short by the level's end must not leave the music lowered.
    if (isInAudio)
        if (AudioSourceManager* audio = AudioSourceManager::Instance())
            audio->ResumeBGMusicVolume();
    isInAudio = false;
    AT_IssueTask::OnDestroy();
}

void AT_IssueTask_DJJ_HZ::InitATItem() {
    AT_IssueTask::InitATItem();
    if (::ElementContent* e = elementContent.Get()) e->GetNode()->SetActive(true);
}

void AT_IssueTask_DJJ_HZ::BeforeReplayChat(ATTriggerChatModel& bubble) {
    // Before the first find there is no clue to repeat, and a replay during a clue would start a
    // second one over it.
    if (!isFind || isInAudio || IsTaskOver()) return;
    triggerChatStr = nodesteps::Text(kGiverLine);
    bubble.FlashChatStr(triggerChatStr, GetChatStr(), true);
    PlayClue();
}

void AT_IssueTask_DJJ_HZ::PlayClue() {
    isInAudio = true;
    TipsMgr::Toast(kClueToast, true);
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->ReduceBGMusicVolume(kMusicShare);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->PlayLevelAudio("DJJ");
    // This timer, not the end of the sound, clears isInAudio and brings the music back, so
    // kClueSeconds must cover the whole clip.
    PXUtils::TimeTween(
        kClueSeconds, {},
        engine::Guard(this,
                      [this] {
                          isInAudio = false;
                          if (AudioSourceManager* audio = AudioSourceManager::Instance())
                              audio->ResumeBGMusicVolume();
                      }))
        .SetTarget(this);
}

void AT_IssueTask_DJJ_HZ::ClickAchieveItem(int clickItemIndex) {
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item) return;
    // The find counts at the tap, while the change of chat waits until the move has ended.
    hzsteps::CountFind(*this, *item);
    if (isEleShowEffect) item->ShowEffect();
    engine::Node* back = pos.Get();
    // Without a pos node the target is the item's own place, so one call serves both cases.
    item->TaskMoveUp(back ? back->Position() : item->GetNode()->Position(), true,
                     engine::Guard(this, [this, clickItemIndex] { ItemBack(clickItemIndex); }));
}

void AT_IssueTask_DJJ_HZ::ItemBack(int index) {
    AT_TaskItem* item = ItemAt(index);
    if (!item) return;
    // An alpha of 1/255 makes the sprite all but invisible without switching its node off, and the
    // item still gets a chat line below.
    if (::ElementContent* content = item->ElementContent())
        if (engine::SpriteRenderer* sr = content->SprteR()) sr->color = {1, 1, 1, 1 / 255.f};
    item->Init_Chat(true, nodesteps::Text(kItemLine));
    item->isShowTipsEffect = false;
    // Set before the bubble is looked up, so a later replay can give the clue even if there is no
    // bubble now.
    isFind = true;
    if (IsTaskOver()) return;
    ATTriggerChatModel* bubble = chatModel.Get();
    if (!bubble) return;
    // isChatAni stays set until the new bubble is up. The early exit in the callback has to clear
    // it too, or it would stay set.
    isChatAni = true;
    bubble->EndChat(engine::Guard(this, [this] {
        // The bubble and the task are checked again, as either may have changed while the old
        // bubble was closing.
        ATTriggerChatModel* b = chatModel.Get();
        if (!b || IsTaskOver()) {
            isChatAni = false;
            return;
        }
        // The bubble's time is set to the length of the clue, so that line and sound go together.
        b->chatStrDuringTime = kClueSeconds;
        triggerChatStr = nodesteps::Text(kGiverLine);
        b->FlashChatStr(triggerChatStr, GetChatStr(), true);
        PlayClue();
        b->ReShowChat(givertask::ChatAnchor(triggerEle.Get()),
                      engine::Guard(this, [this] { isChatAni = false; }));
    }));
}

void AT_IssueTask_DJJ_HZ::GiveLineBack() {
    if (ChatElement* c = chatElement.Get()) c->Init_Chat(0, true, startChatStr);
}

void AT_IssueTask_DJJ_HZ::CompleteTask(engine::Vec3 position) {
    // A repeated call stops here, before the base class can complete the task a second time.
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    if (::ElementContent* e = elementContent.Get()) e->GetNode()->SetActive(false);
    GiveLineBack();
}

void AT_IssueTask_DJJ_HZ::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    if (::ElementContent* e = elementContent.Get()) e->GetNode()->SetActive(false);
    // The panel is told too, since time may run out while it is open.
    if (TC_Game1_DJJ_HZ* panel = tC_Game1_DJJ_HZ.Get()) panel->OnTaskTimeOut();
    GiveLineBack();
}

QV_COMPONENT(AT_IssueTask_DJJ_HZ);
