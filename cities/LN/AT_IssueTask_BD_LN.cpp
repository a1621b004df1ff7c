/*
 * Makes one item need several taps: the early ones only change its look, and the base class's find
 * takes over once the looks are used up.
 */
#include "cities/LN/AT_IssueTask_BD_LN.h"

#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "foundation/audio/AudioSourceManager.h"

void AT_IssueTask_BD_LN::Describe(engine::Fields<AT_IssueTask_BD_LN>& f) {
    f.Base<AT_IssueTask>();
    f.Field("stateIma", &AT_IssueTask_BD_LN::stateIma);
}

void AT_IssueTask_BD_LN::OnCreate() {
    AT_IssueTask::OnCreate();
    lnsteps::ExpectCount(*this, "stateIma", stateIma.size(), kLooks);
    lnsteps::ExpectCount(*this, "ATelements", ATelements.size(), kChangingItem + 1);
}

void AT_IssueTask_BD_LN::ClickAchieveItem(int index) {
    AT_TaskItem* item = ItemAt(index);
    // With clickCount 0 and 1 a tap shows look 0 and then look 1; at 2 the tap goes to the frame's
    // find.
    if (index != kChangingItem || clickCount >= kLooks || !item) {
        AT_IssueTask::ClickAchieveItem(index);
        return;
    }
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    ::ElementContent* content = item->ElementContent();
    if (engine::SpriteRenderer* sr = content ? content->SprteR() : nullptr;
        sr && clickCount < static_cast<int>(stateIma.size()))
        sr->sprite = stateIma[clickCount];
    // Counted even when no sprite could be set, so a short stateIma cannot keep the item from
    // being found.
    clickCount += 1;
    if (clickCount == kLooks)
        item->GetNode()->SetLocalScale({kSmallScale, kSmallScale, kSmallScale});
}

QV_COMPONENT(AT_IssueTask_BD_LN);
