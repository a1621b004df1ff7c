/*
 * Runs the fishing as a clock in OnUpdate: while isGameRun holds, Jump picks a fish at random,
 * splashes at its place and plays its leap. The handle `fish` says which one can be caught, and it
 * is emptied when the jump is over or the task closes. ClickFish and ClickYuFu add to the same
 * count, and whichever finishes last completes the task.
 */
#include "cities/HGSPB/AT_IssueTask_MZJZ_HGSPB.h"

#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_IssueTask_MZJZ_HGSPB::Describe(engine::Fields<AT_IssueTask_MZJZ_HGSPB>& f) {
    using T = AT_IssueTask_MZJZ_HGSPB;
    f.Base<AT_IssueTask>();
    f.Field("clickYuFu", &T::clickYuFu);
    f.Field("fishs", &T::fishs);
    f.Field("sprite_comp", &T::sprite_comp);
}

using engine::Log;

namespace {

// Falls back to white when there is no level.
engine::Color NameColor() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level ? level->GetSouNameColor() : engine::Color{1, 1, 1, 1};
}

// Scale 0 hides a caught fish's picture without deactivating its node, and PlayMoveAnim sets it
// back to 1.
void SetMainScale(AT_TaskItem* item, float s) {
    if (engine::Node* main = item ? item->MainObj() : nullptr) main->SetLocalScale({s, s, 1});
}

}  // namespace

void AT_IssueTask_MZJZ_HGSPB::InitTask() {
    // The base start, which also switches the giver's box back on after its
    // silent chat set-up; only the count differs: eight fish and the fisherman.
    AT_IssueTask::InitTask();
    // Set after the base start, so that nine stands whatever the base put there.
    setCount = kCounts;
}

void AT_IssueTask_MZJZ_HGSPB::InitATItem() {
    AT_TaskBase::InitATItem();
    isGameRun = true;
    show_time = kFirstJump;
    d_t = 0;
    // These actions are set after the base set-up, so a tap on a fish comes to ClickFish.
    for (const auto& h : fishs) {
        ::ElementContent* content = h ? h->ElementContent() : nullptr;
        if (content)
            content->SetL_ClickAction(
                engine::Action::Bind(this, &AT_IssueTask_MZJZ_HGSPB::ClickFish));
    }
    ::ElementContent* yufu = clickYuFu ? clickYuFu->ElementContent() : nullptr;
    if (yufu)
        yufu->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_MZJZ_HGSPB::ClickYuFu));
    else
        Log::Error("MZJZ: 没有设置渔夫");
}

void AT_IssueTask_MZJZ_HGSPB::OnUpdate() {
    if (!isGameRun) return;
    d_t += engine::Time::DeltaTime();
    if (d_t > show_time) Jump();
}

void AT_IssueTask_MZJZ_HGSPB::Jump() {
    d_t = 0;
    // The end is excluded, so the wait is 8 or 9 s.
    show_time = static_cast<float>(engine::Random::Int(kJumpMin, kJumpEnd));
    if (fishs.empty()) {
        Log::Error("MZJZ: 没有可以跳的鱼");
        // Stopping the clock keeps the error from being logged again at every later jump.
        isGameRun = false;
        return;
    }
    // Caught fish stay in the draw, so the same fish can be caught several times and eight catches
    // do not need eight fish.
    fish = fishs[engine::Random::Int(0, static_cast<int>(fishs.size()))];
    if (AT_TaskItem_HGSPB* f = fish.Get()) f->isClickHide = false;
    // Opens the new jump for one catch; ClickFish closes it again.
    isClick = false;
    // Needs `fish` already chosen, as the splash takes its place. Passing false keeps the handle
    // for PlayMoveAnim.
    PlayOnceSprite(false);
    PlayMoveAnim();
}

void AT_IssueTask_MZJZ_HGSPB::PlayOnceSprite(bool isOver) {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->PlayLevelAudio(kSplashSound);
    PXUvPlay_Sprite* splash = sprite_comp.Get();
    AT_TaskItem_HGSPB* f = fish.Get();
    if (splash) {
        engine::Node* n = splash->GetNode();
        if (f) {
            const engine::Vec3 p = f->GetNode()->LocalPosition();
            n->SetLocalPosition({p.x, p.y, 0});
        }
        n->SetActive(true);
        splash->Play();
        // A later splash owns the hide of its own second.
        splashHide_.Kill();
        // The timer holds a handle, so a splash that is gone by then is skipped.
        engine::Handle<PXUvPlay_Sprite> h(splash);
        splashHide_ = PXUtils::TimeTween(kSplashSeconds, {}, [h] {
                          if (PXUvPlay_Sprite* s = h.Get()) s->GetNode()->SetActive(false);
                      }).SetTarget(this);
    }
    // Cleared last, because the splash above still needs the fish's position. From here a tap
    // catches nothing until the next jump.
    if (isOver) fish.Reset();
}

void AT_IssueTask_MZJZ_HGSPB::PlayMoveAnim() {
    AT_TaskItem_HGSPB* f = fish.Get();
    if (!f) return;
    PXUtils::Show(f->GetNode());
    SetMainScale(f, 1);
    f->PlayAnimation(this);
}

void AT_IssueTask_MZJZ_HGSPB::TellCount() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        if (PassCollectBox* bar = level->CollectBox())
            bar->ClickATTask(this, GetTaskCountInfo(false));
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->FlashChatStr(triggerChatStr, GetChatStr(), CutsTriggerChat());
}

// Whichever fish was tapped, the catch goes to the one in `fish`. isClick limits a jump to one
// catch, so tapping twice does not count twice.
void AT_IssueTask_MZJZ_HGSPB::ClickFish() {
    AT_TaskItem_HGSPB* f = fish.Get();
    // A closed task keeps no more catches.
    if (isClick || !f || IsTaskOver()) return;
    isClick = true;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    const int before = fishNum;
    fishNum += 1;
    // Keeps the fisherman's count if it is in already. With 3 fish and the fisherman, nowCount is
    // 4, which is more than 3, so the next catch gives 4 + 1 = 5. Without him nowCount is 3 and
    // becomes 4.
    nowCount = nowCount > before ? fishNum + 1 : fishNum;
    TellCount();
    f->ShowEffect();
    SetMainScale(f, 0);
    f->ShowNameInfo(NameColor());
    f->isClickHide = true;
    // The eighth catch ends the jumping. If the fisherman has not counted yet, his timer completes
    // the task instead.
    if (fishNum >= kFishToCatch) {
        isGameRun = false;
        if (isClickYuFu) CompleteTask({0, 0, 0});
    }
}

// The tap takes effect in two stages: yuFuTapped_ blocks a second tap at once, while isClickYuFu
// and the count follow a second later. An eighth fish caught in between does not complete the
// task; the timer below does.
void AT_IssueTask_MZJZ_HGSPB::ClickYuFu() {
    AT_TaskItem* yufu = clickYuFu.Get();
    if (!yufu || yuFuTapped_ || IsTaskOver()) return;
    yuFuTapped_ = true;
    ::ElementContent* content = yufu->ElementContent();
    engine::SkeletonPlayer* anim = nullptr;
    // The animation player sits on the first child, and without one the tap still counts.
    if (content && content->GetNode()->ChildCount() > 0)
        anim = content->GetNode()->GetChild(0)->GetComponent<engine::SkeletonPlayer>();
    if (anim) anim->SetAnimation(0, "02", false);
    if (content) content->SetBoxState(false);
    yufu->isShowTipsEffect = false;
    yufu->ShowEffect();
    yufu->ShowNameInfo(NameColor());
    engine::Handle<engine::SkeletonPlayer> animH(anim);
    PXUtils::TimeTween(kYuFuSeconds, {},
                       engine::Guard(this,
                                     [this, animH] {
                                         // The task may have closed during that second, and then
                                         // nothing is counted.
                                         if (IsTaskOver()) return;
                                         isClickYuFu = true;
                                         nowCount += 1;
                                         TellCount();
                                         // Goes back to the looping "01" after the single run of
                                         // "02".
                                         if (engine::SkeletonPlayer* a = animH.Get())
                                             a->SetAnimation(0, "01", true);
                                         if (fishNum >= kFishToCatch) CompleteTask({0, 0, 0});
                                     }))
        .SetTarget(this);
}

void AT_IssueTask_MZJZ_HGSPB::ClearHints() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->isShowTipsEffect = false;
}

// The jumping has stopped by then, since both calls in this class wait for the eighth fish.
void AT_IssueTask_MZJZ_HGSPB::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    ClearHints();
}

void AT_IssueTask_MZJZ_HGSPB::CloseTask() {
    AT_IssueTask::CloseTask();
    // A failed task has no fish to catch any more.
    isGameRun = false;
    // With the handle empty, a tap on a fish still in its leap catches nothing.
    fish.Reset();
    ClearHints();
}

QV_COMPONENT(AT_IssueTask_MZJZ_HGSPB);
