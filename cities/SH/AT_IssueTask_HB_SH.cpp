/*
 * Lets the player open items in a lucky draw. ClickAchieveItem opens one, counts it and asks
 * IsGameOver, which draws and shows the result; a win completes the task after a wait, while a try
 * used up without one brings the lose flow, leading to GameAgain or CloseGame. count covers the
 * current try only, whereas GameAgain leaves randIndex and the opened items as they are.
 */
#include "cities/SH/AT_IssueTask_HB_SH.h"

#include "cities/SH/SHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_HB_SH::Describe(engine::Fields<AT_IssueTask_HB_SH>& f) {
    using T = AT_IssueTask_HB_SH;
    f.Base<AT_IssueTask>();
    f.Field("openSpr", &T::openSpr);
    f.Field("person", &T::person);
    f.Field("doubleperson", &T::doubleperson);
    f.Field("sprRender", &T::sprRender);
}

void AT_IssueTask_HB_SH::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item || IsTaskOver()) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    if (::ElementContent* c = item->ElementContent()) c->SetBoxState(false);
    shsteps::SetPicture(item, openSpr);
    ++count;
    // The draw is judged before the try limit, so a win on the last pick of a try still wins.
    if (IsGameOver(i)) {
        shsteps::SetItemBoxes(*this, false);
        shsteps::After(*this, kAfterDraw, [this] {
            if (!IsTaskOver()) CompleteTask({0, 0, 0});
        });
        return;
    }
    if (count < kPerTry) return;
    for (int k = 0; k < static_cast<int>(ATelements.size()); ++k)
        if (AT_TaskItem* other = ItemAt(k))
            if (::ElementContent* c = other->ElementContent()) c->SetClickState(false);
    shsteps::After(*this, kAfterDraw, [this] {
        // The task can end during the wait, by time-out for instance; a finished task must not
        // open the lose flow.
        if (IsTaskOver()) return;
        ShowPanelLoseFlow(nodesteps::Text(kFailText), kAgainText, achievementID,
                          engine::Guard(this, [this] { GameAgain(); }),
                          engine::Guard(this, [this] { CloseGame(); }));
    });
}

// Not a plain query: each call makes a draw on randIndex, so call it once per opened item. An i
// with no renderer still draws and just shows no picture.
bool AT_IssueTask_HB_SH::IsGameOver(int i) {
    engine::SpriteRenderer* reveal = i >= 0 && i < static_cast<int>(sprRender.size())
                                         ? sprRender[static_cast<size_t>(i)].Get()
                                         : nullptr;
    nodesteps::SetShown(reveal, true);
    const bool won = DrawOnce(randIndex, [](int n) { return engine::Random::Int(0, n); });
    if (reveal) {
        if (won)
            reveal->sprite = doubleperson;
        else if (!person.empty())
            reveal->sprite = person[static_cast<size_t>(
                engine::Random::Int(0, static_cast<int>(person.size())))];
    }
    return won;
}

// Only click states come back; the box of an opened item, switched off in ClickAchieveItem, isn't
// switched on again here.
void AT_IssueTask_HB_SH::GameAgain() {
    if (IsTaskOver()) return;
    count = 0;
    for (int k = 0; k < static_cast<int>(ATelements.size()); ++k)
        if (AT_TaskItem* other = ItemAt(k))
            if (::ElementContent* c = other->ElementContent()) c->SetClickState(true);
}

void AT_IssueTask_HB_SH::CloseGame() {
    TaskManualFail();
}

void AT_IssueTask_HB_SH::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    shsteps::SetItemBoxes(*this, false);
}

QV_COMPONENT(AT_IssueTask_HB_SH);
