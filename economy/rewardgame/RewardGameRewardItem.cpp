/*
 * Keeps a slot's real total apart from the number on screen. InitRewardItem empties and hides the
 * slot, SetRewardIcon assigns a kind and shows it, and AddRewardCount raises the total and
 * animates the text towards it. Readers of totalCount therefore get the final value even while the
 * text is still counting.
 */
#include "economy/rewardgame/RewardGameRewardItem.h"

#include <memory>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTween.h"

void RewardGameRewardItem::Describe(engine::Fields<RewardGameRewardItem>& f) {
    using R = RewardGameRewardItem;
    f.Field("img_Icon", &R::img_Icon);
    f.Field("txt_Count", &R::txt_Count);
    f.Field("rewardID", &R::rewardID);
    f.Field("totalCount", &R::totalCount);
}

void RewardGameRewardItem::InitRewardItem() {
    // A count still running would write its number into the emptied slot.
    if (countTween_.IsActive()) countTween_.Kill();
    GetNode()->SetActive(false);
    rewardID = -1;
    totalCount = 0;
    if (engine::Image* icon = img_Icon.Get()) icon->SetSprite(nullptr);
    if (engine::Text* text = txt_Count.Get()) text->SetText("");
}

void RewardGameRewardItem::SetRewardIcon(int id, engine::SpritePtr sp_Icon, int total) {
    rewardID = id;
    totalCount = total;
    if (engine::Image* icon = img_Icon.Get()) icon->SetSprite(std::move(sp_Icon));
    if (engine::Text* text = txt_Count.Get()) text->SetText(std::to_string(total));
    GetNode()->SetActive(true);
}

void RewardGameRewardItem::AddRewardCount(int count) {
    // The count starts from the previous total, not from the number on screen. If 5 is added to 0
    // and 3 more follow mid-count, the text jumps to 5 and counts on to 8.
    const int from = totalCount;
    totalCount += count;
    const int to = totalCount;
    if (countTween_.IsActive()) countTween_.Kill();
    // The tween reads and writes this value after the method has returned, so both lambdas share
    // ownership of it.
    auto shown = std::make_shared<int>(from);
    engine::Handle<engine::Text> text = txt_Count;
    auto write = [text](int v) {
        if (engine::Text* t = text.Get()) t->SetText(std::to_string(v));
    };
    countTween_ = engine::tween::To([shown] { return *shown; },
                                    [shown, write](int v) {
                                        *shown = v;
                                        write(v);
                                    },
                                    to, kCountTime)
                      .SetEase(engine::Ease::Linear)
                      .SetTarget(this)
                      .OnComplete([write, to] { write(to); });
}

QV_COMPONENT(RewardGameRewardItem);
