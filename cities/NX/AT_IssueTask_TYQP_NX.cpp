/*
 * Runs a chain of steps in which each one unlocks the next. After the grant, the giver's first tap
 * reveals the mill; two grinds make the buckets selectable and let the persons take them; the
 * second delivery opens the finds, and the sixth find opens the last item. Two counters carry the
 * state: clickCount_corn for the grinds and progressCount for deliveries and finds, and together
 * they choose the giver's recorded line. currentCornIndex links a bucket tap to the person tap
 * that follows, with -1 for no bucket selected.
 */
#include "cities/NX/AT_IssueTask_TYQP_NX.h"

#include "cities/NX/NXSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/PXUtils.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/NodeSteps.h"
#include "level/cards/SouInfoTC_Level.h"

using engine::Log;

void AT_IssueTask_TYQP_NX::Describe(engine::Fields<AT_IssueTask_TYQP_NX>& f) {
    using T = AT_IssueTask_TYQP_NX;
    f.Base<AT_IssueTask>();
    f.Field("chatElements", &T::chatElements);
    f.Field("audioSign", &T::audioSign);
    f.Field("mo", &T::mo);
    f.Field("yumimian", &T::yumimian);
    f.Field("tong_empty", &T::tong_empty);
    f.Field("elementContent", &T::elementContent);
}

// The grinds are tested first, since progress is still 0 during both. After two grinds, progress 0
// or 1 gives the second clip, 2 to 7 the third, and 8 or more the fourth. The lengths are repeated
// where a step plays its clip directly, so a changed recording needs both places updated.
AT_IssueTask_TYQP_NX::Clip AT_IssueTask_TYQP_NX::ClipFor(int cornClicks, int progress) {
    if (cornClicks <= 1) return {"landladyChat1", 2.23f};
    if (progress <= 1) return {"landladyChat2", 6.27f};
    if (progress <= 7) return {"landladyChat3", 2.75f};
    return {"landladyChat4", 3.344f};
}

// Takes the finished stages off the total: 1 gives 1/2, 2 gives 0/6, 7 gives 5/6, 8 gives 0/1 and
// 9 gives 1/1. A finished bucket or find stage is never shown as full, because its last step
// already shows the next stage at 0.
std::string AT_IssueTask_TYQP_NX::StageCount(int progress) {
    if (progress <= 1) return std::to_string(progress) + "/" + std::to_string(kBuckets);
    if (progress <= 1 + kFinds)
        return std::to_string(progress - kBuckets) + "/" + std::to_string(kFinds);
    return std::to_string(progress - kBuckets - kFinds) + "/1";
}

void AT_IssueTask_TYQP_NX::OnStart() {
    AT_IssueTask::OnStart();
    if (::ElementContent* mill = elementContent.Get())
        mill->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_TYQP_NX::MakeCornflour));
    else
        Log::Error("AT_IssueTask_TYQP_NX: 没有设置磨盘");
}

void AT_IssueTask_TYQP_NX::Show(const std::vector<engine::Handle<engine::Node>>& list, int i,
                                bool shown) {
    nxsteps::SetShown(list, i, shown, "AT_IssueTask_TYQP_NX");
}

void AT_IssueTask_TYQP_NX::SetMillBox(bool on) {
    if (::ElementContent* mill = elementContent.Get()) mill->SetBoxState(on);
}

// ---- the giver ----------------------------------------------------------------------

void AT_IssueTask_TYQP_NX::ClickTriggerEle() {
    // The first tap only grants the task; the recorded lines start with the next one.
    if (!isTaskTrigger) {
        // The grant is the base one, but no item becomes clickable yet.
        granting_ = true;
        AT_IssueTask::ClickTriggerEle();
        granting_ = false;
        return;
    }
    // One line at a time: taps are ignored while a clip holds the lock, which PlayAudio sets to
    // end after the clip's length.
    if (isChatAni) return;
    isChatAni = true;
    PlayAudio();
    // The rest happens once, on the first tap after the grant; later taps only replay the line
    // that fits the progress.
    if (!isOnlyOne) return;
    isOnlyOne = false;
    nxsteps::ShowToast(kTipTextID);
    PXUtils::Show(audioSign.Get());
    if (::ElementContent* mill = elementContent.Get()) PXUtils::Show(mill->GetNode());
}

void AT_IssueTask_TYQP_NX::PlayAudio() {
    const Clip clip = ClipFor(clickCount_corn, progressCount);
    nxsteps::PlayClip(clip.name);
    UnlockChatAfter(clip.seconds);
}

// ---- the mill -----------------------------------------------------------------------

void AT_IssueTask_TYQP_NX::MakeCornflour() {
    // The count before this grind picks the branch: 0 is the first, 1 the second, and higher
    // values do nothing.
    const int before = clickCount_corn++;
    if (before == 0) {
        // The mill takes no tap during the 0.3 s of the first grind, so the second cannot start
        // before the first bucket is in place.
        SetMillBox(false);
        Show(mo, 0, false);
        Show(mo, 1, true);
        PXUtils::Show(yumimian.Get());
        PXUtils::TimeTween(0.3f, {},
                           engine::Guard(this,
                                         [this] {
                                             PXUtils::Hide(yumimian.Get());
                                             Show(tong_empty, 0, false);
                                             // Bucket 0 is put at its rest place but cannot be
                                             // selected yet; that comes with the second grind.
                                             if (AT_TaskItem* bucket = ItemAt(0)) {
                                                 nxsteps::SetScale(bucket->GetNode(), kBucketScale);
                                                 bucket->GetNode()->SetPosition(kFirstBucketRest);
                                             }
                                             SetMillBox(true);
                                             Show(tong_empty, 1, true);
                                         }))
            .SetTarget(this);
        return;
    }
    if (before != 1) return;
    // Called directly here, with granting_ false, so this time it does make both buckets
    // clickable.
    InitATItem();
    nxsteps::LockSpeech(*this, 6.27f);
    nxsteps::PlayClip("landladyChat2");
    // Not switched on again in this branch, as both buckets are now accounted for.
    SetMillBox(false);
    Show(mo, 1, false);
    Show(mo, 0, true);
    // The two mo nodes were just swapped back; 0.2 s later they swap again, so the second grind
    // shows the same change as the first.
    PXUtils::TimeTween(
        0.2f, {},
        engine::Guard(this,
                      [this] {
                          Show(mo, 0, false);
                          Show(mo, 1, true);
                          PXUtils::Show(yumimian.Get());
                          PXUtils::TimeTween(
                              0.3f, {},
                              engine::Guard(
                                  this,
                                  [this] {
                                      PXUtils::Hide(yumimian.Get());
                                      Show(tong_empty, 1, false);
                                      if (AT_TaskItem* bucket = ItemAt(1))
                                          nxsteps::SetScale(bucket->GetNode(), kBucketScale);
                                      // The persons take taps only from here, 0.5 s after the
                                      // second grind began, though a bucket may already be
                                      // selected by then.
                                      for (int p = 0; p < 2; ++p)
                                          if (ChatElement* person = nodesteps::At(chatElements, p))
                                              if (::ElementContent* c = person->ElementContent())
                                                  c->AddL_ClickAction(
                                                      engine::Action::From(engine::Guard(
                                                          this, [this, p] { Deliver(p); })));
                                  }))
                              .SetTarget(this);
                      }))
        .SetTarget(this);
}

// ---- items --------------------------------------------------------------------------

void AT_IssueTask_TYQP_NX::MakeClickable(int first, int last) {
    // Both ends are included: the stages pass 0 to 1, 2 to 7 and 8 to 8.
    for (int i = first; i <= last; ++i) TakeFindItem(i);
}

void AT_IssueTask_TYQP_NX::InitATItem() {
    // The base grant reaches this override too; without the flag the buckets would be selectable
    // before any grinding.
    if (granting_) return;
    MakeClickable(0, kBuckets - 1);
}

void AT_IssueTask_TYQP_NX::InitATItem1() {
    MakeClickable(kBuckets, kBuckets + kFinds - 1);
}

void AT_IssueTask_TYQP_NX::InitATItem2() {
    MakeClickable(kBuckets + kFinds, kBuckets + kFinds);
}

void AT_IssueTask_TYQP_NX::ClickAchieveItem(int index) {
    AT_TaskItem* item = ItemAt(index);
    if (!item) return;
    ::ElementContent* content = item->ElementContent();
    if (index < kBuckets) {
        // Puts the earlier bucket back to its resting size and makes it tappable again, so only
        // one is selected at a time.
        if (AT_TaskItem* selected = ItemAt(currentCornIndex)) {
            if (::ElementContent* c = selected->ElementContent()) c->SetBoxState(true);
            nxsteps::SetScale(selected->GetNode(), kBucketScale);
        }
        if (content) content->SetBoxState(false);
        nxsteps::SetScale(item->GetNode(), 1);
        currentCornIndex = index;
        // Selecting a bucket is not progress; only Deliver counts it.
        return;
    }
    nxsteps::PlayFindSound();
    if (content) content->SetBoxState(false);
    AddTaskInfo();
    ShowFoundCount();
    item->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) item->ShowEffect();
    // AddTaskInfo has already counted this find, so 8 means two deliveries and six finds. The last
    // item brings the count to 9 and passes by this step.
    if (progressCount != kBuckets + kFinds) return;
    InitATItem2();
    nxsteps::LockSpeech(*this, 3.344f);
    nxsteps::PlayClip("landladyChat4");
}

void AT_IssueTask_TYQP_NX::Deliver(int person) {
    AT_TaskItem* bucket = ItemAt(currentCornIndex);
    // The persons keep their click actions after the task ends, so a late tap has to be turned
    // away here, as does a tap with no bucket selected.
    if (!bucket || IsTaskOver()) return;
    AddTaskInfo();
    nxsteps::ReportCount(*this);
    nxsteps::PlayFindSound();
    if (::ElementContent* c = bucket->ElementContent())
        if (engine::SpriteRenderer* sr = c->SprteR()) sr->sortingOrder = 22;
    if (ChatElement* p = nodesteps::At(chatElements, person)) {
        engine::Vec3 at = p->GetNode()->Position();
        bucket->GetNode()->SetPosition({at.x, at.y - 0.3f, 0});
    }
    // Without this, another tap on a person would count the same bucket again, and selecting the
    // other bucket would make this one tappable and shrink it.
    currentCornIndex = -1;
    // Only the second delivery goes on to open the finds.
    if (progressCount != kBuckets) return;
    InitATItem1();
    for (int i = kBuckets; i < kBuckets + kFinds; ++i)
        if (AT_TaskItem* find = ItemAt(i)) find->isShowTipsEffect = true;
    nxsteps::LockSpeech(*this, 2.75f);
    nxsteps::PlayClip("landladyChat3");
    if (LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance())
        if (SouInfoTC_Level* card = popups->GetSouInfoTC_LevelTC()) card->OpenTips(achievementID);
}

// ---- counts and the end -------------------------------------------------------------

void AT_IssueTask_TYQP_NX::AddTaskInfo() {
    // Deliveries and finds share this one counter, so the last item ends the task only if setCount
    // is the total over all stages: 2 + 6 + 1 = 9.
    ++progressCount;
    if (progressCount == setCount) CompleteTask({0, 0, 0});
}

std::string AT_IssueTask_TYQP_NX::GetTaskCountInfo(bool isAutoAdd) {
    // Only the plain count is replaced by the stage's own; the automatic form stays with the base.
    if (isAutoAdd) return AT_IssueTask::GetTaskCountInfo(true);
    return StageCount(progressCount);
}

void AT_IssueTask_TYQP_NX::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    PXUtils::Hide(audioSign.Get());
}

void AT_IssueTask_TYQP_NX::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    // An empty line set: the persons fall silent and take no more buckets.
    for (const auto& h : chatElements)
        if (ChatElement* person = h.Get()) person->Init_Chat(true, "");
    // The time may run out before both grinds are done, so the mill is closed as well as the
    // persons.
    SetMillBox(false);
    PXUtils::Hide(audioSign.Get());
}

QV_COMPONENT(AT_IssueTask_TYQP_NX);
