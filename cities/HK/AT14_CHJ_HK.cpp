/*
 * Runs a chase in which one figure slips away from each catch but the last. A tap speaks the next
 * line and fades the figure out, and Reappear later places it elsewhere, tappable again; the last
 * catch completes the task instead. nowClickIndex carries the progress and serves as the index of
 * both the line and the place. The delayed steps check that the task is still running, since it
 * can end during the waits.
 */
#include "cities/HK/AT14_CHJ_HK.h"

#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXTimes.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/chat/ATShowEffectMgr.h"
#include "level/tasks/GiverTaskSteps.h"

void AT14_CHJ_HK::Describe(engine::Fields<AT14_CHJ_HK>& f) {
    f.Base<AT_IssueTask>();
    f.Field("trans_Pos", &AT14_CHJ_HK::trans_Pos);
}

namespace {

engine::SpriteRenderer* SpriteOf(AT_TaskItem* item) {
    ::ElementContent* c = item ? item->ElementContent() : nullptr;
    return c ? c->SprteR() : nullptr;
}

void SetBox(AT_TaskItem* item, bool on) {
    if (::ElementContent* c = item ? item->ElementContent() : nullptr) c->SetBoxState(on);
}

}  // namespace

AT14_CHJ_HK::AT14_CHJ_HK()
    : canNotCatchStr{"你抓不到我的！",     "我是一阵风，来去无踪。", "下一站，我去尖沙咀。",
                     "我已经不在这里了。", "再追也是白费力气。",     "好吧，被你抓到了。"} {}

void AT14_CHJ_HK::TriggerTask() {
    std::vector<std::string> lines(canNotCatchStr.begin(), canNotCatchStr.end());
    givertask::LoadTexts(lines, kFirstText);
    for (size_t i = 0; i < canNotCatchStr.size(); ++i) canNotCatchStr[i] = lines[i];
    // Kept for TaskManualFail, which gives the figure this line back after the chase lines have
    // replaced it.
    if (AT_TaskItem* figure = ItemAt(0)) deaufltChat = figure->chatStr;
    AT_TaskBase::TriggerTask();
}

void AT14_CHJ_HK::ClickAchieveItem(int clickItemIndex) {
    (void)clickItemIndex;
    AT_TaskItem* figure = ItemAt(0);
    // The upper check keeps the index within the catches, so taps after the last one do nothing.
    if (!figure || IsTaskOver() || nowClickIndex >= kCatches - 1) return;
    // The box goes off first: until Reappear turns it on, another tap can't skip a place.
    SetBox(figure, false);
    nowClickIndex += 1;
    figure->Init_Chat(1, true, canNotCatchStr[static_cast<size_t>(nowClickIndex)]);
    figure->ClickChat();
    if (ATShowEffectMgr* glows = ATShowEffectMgr::Instance()) glows->Init();
    const int place = nowClickIndex;
    if (place == kCatches - 1) {
        PXTimes::AddTime(kFadeAt, engine::Guard(this, [this] {
                             if (IsTaskOver()) return;
                             if (AT_TaskItem* f = ItemAt(0))
                                 f->TaskMoveUp({0, 0, 0}, false, nullptr);
                             CompleteTask({0, 0, 0});
                         }));
        return;
    }
    PXTimes::AddTime(kFadeAt, engine::Guard(this, [this] {
                         if (IsTaskOver()) return;
                         if (engine::SpriteRenderer* sr = SpriteOf(ItemAt(0)))
                             engine::tween::To(
                                 sr, [](engine::SpriteRenderer& s) { return s.color.a; },
                                 [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, 0.0f,
                                 kFadeSeconds);
                     }));
    // The fade has to be over by kMoveAt, or its tween would go on lowering the alpha that
    // Reappear sets to 1.
    PXTimes::AddTime(kMoveAt, engine::Guard(this, [this, place] { Reappear(place); }));
}

void AT14_CHJ_HK::Reappear(int place) {
    AT_TaskItem* figure = ItemAt(0);
    if (!figure || IsTaskOver()) return;
    // Without a node at this index the figure reappears where it was.
    if (engine::Node* to = nodesteps::At(trans_Pos, place))
        figure->GetNode()->SetLocalPosition(to->LocalPosition());
    if (engine::SpriteRenderer* sr = SpriteOf(figure)) sr->color.a = 1;
    if (::ElementContent* c = figure->ElementContent()) {
        c->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this] { ClickAchieveItem(0); })));
        c->SetBoxState(true);
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT14_CHJ_HK::TaskManualFail() {
    AT_TaskItem* figure = ItemAt(0);
    if (!figure) return;
    SetBox(figure, true);
    figure->Init_Chat(true, deaufltChat);
    // A fail can come after a fade-out, when the alpha is 0; this makes the figure visible again.
    if (engine::SpriteRenderer* sr = SpriteOf(figure)) sr->color.a = 1;
}

QV_COMPONENT(AT14_CHJ_HK);
