/*
 * Turns taps on pictures into a stepwise fade and counts a picture as found once its stored alpha
 * is low enough. One index i links the task item, its renderer in spriteRenderers and its alpha in
 * nowPicState. A tap lowers the stored alpha at once, a tween lets the sprite follow, and a
 * slightly later timer judges the stored value.
 */
#include "cities/QH/AT_IssueTask_RGTK_QH.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"

void AT_IssueTask_RGTK_QH::Describe(engine::Fields<AT_IssueTask_RGTK_QH>& f) {
    f.Base<AT_IssueTask>();
    f.Field("spriteRenderers", &AT_IssueTask_RGTK_QH::spriteRenderers);
}

void AT_IssueTask_RGTK_QH::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item || !IsTaskLive() || i < 0 || i >= static_cast<int>(nowPicState.size())) return;
    // A reference, so the lowered alpha is stored before the tween starts, and later taps and the
    // delayed judgement read the target value, not the one being drawn.
    float& alpha = nowPicState[static_cast<size_t>(i)];
    if (Gone(alpha)) return;
    ::ElementContent* content = item->ElementContent();
    if (content) content->SetBoxState(false);
    alpha = Faded(alpha);
    engine::Handle<::ElementContent> box(content);
    auto reopen = [box] {
        if (::ElementContent* c = box.Get()) c->SetBoxState(true);
    };
    // Without a renderer there is no fade to wait for, so the box reopens at once; otherwise the
    // picture could take no further taps.
    if (engine::SpriteRenderer* picture = nodesteps::At(spriteRenderers, i))
        engine::tween::FadeSprite(picture, alpha, kFadeSeconds)
            .SetTarget(picture)
            .OnComplete(reopen);
    else
        reopen();
    // Judged at 0.25 s, after the 0.2 s fade, so that switching the box off for a found picture
    // comes after the fade has reopened it.
    PXUtils::TimeTween(
        kJudgeSeconds, {},
        engine::Guard(this,
                      [this, i] {
                          AT_TaskItem* found = ItemAt(i);
                          if (!found || !IsTaskLive() || !Gone(nowPicState[static_cast<size_t>(i)]))
                              return;
                          engine::Log::Info("收集+1");
                          if (engine::SpriteRenderer* picture = nodesteps::At(spriteRenderers, i))
                              PXUtils::Alpha(picture, kGoneAlpha);
                          if (::ElementContent* c = found->ElementContent()) c->SetBoxState(false);
                          AudioSourceManager::Instance()->PlayAudioFindAchievementItemClick();
                          found->isShowTipsEffect = false;
                          AddTaskInfo();
                          ShowFoundCount();
                          if (isEleShowEffect) found->ShowEffect();
                          CompleteWhenAllFound(i);
                      }))
        .SetTarget(this);
}

QV_COMPONENT(AT_IssueTask_RGTK_QH);
