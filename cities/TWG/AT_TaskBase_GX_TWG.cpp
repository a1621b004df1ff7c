/*
 * Sends butterflies to a landing point and judges whether they arrive together. InitATItem arms
 * the items, a tap starts a flight in ClickAchieveItem, and the end of the flight calls
 * isGameOver, which counts landings in sum. The first landing starts one check kCheckAfter seconds
 * later, leading either to ShowProp or to the lose pop-ups. GameAgain relies on startPos, filled
 * by InitATItem, to bring the butterflies home.
 */
#include "cities/TWG/AT_TaskBase_GX_TWG.h"

#include <algorithm>

#include "cities/TWG/PuzzleSteps_TWG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_TaskBase_GX_TWG::Describe(engine::Fields<AT_TaskBase_GX_TWG>& f) {
    using T = AT_TaskBase_GX_TWG;
    f.Base<AT_TaskBase>();
    f.Field("hudie", &T::hudie);
    f.Field("pos", &T::pos);
    f.Field("endTime", &T::endTime);
    f.Field("shu", &T::shu);
    f.Field("prop", &T::prop);
    f.Field("endPos", &T::endPos);
}

using engine::Node;

void AT_TaskBase_GX_TWG::OnCreate() {
    AT_TaskBase::OnCreate();
    SetTreePlaying(false);
}

void AT_TaskBase_GX_TWG::SetTreePlaying(bool on) {
    if (engine::SkeletonPlayer* tree = shu.Get()) tree->SetTimeScale(on ? 1.0f : 0.0f);
}

// With endTime 4, items 0, 1 and 2 fly 2, 3 and 4 s, so tapping 2, then 1, then 0 a second apart
// lands all three together. A result below zero is held at 0.
float AT_TaskBase_GX_TWG::FlightSeconds(int index) const {
    return std::max(0.0f, endTime - static_cast<float>(2 - index));
}

void AT_TaskBase_GX_TWG::InitATItem() {
    startPos.assign(hudie.size(), {});
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        twgpuzzle::SetBox(item, true);
        if (i < static_cast<int>(hudie.size()))
            if (Node* b = hudie[i].Get()) startPos[i] = b->LocalPosition();
        // Tap actions from an earlier round go first, since GameAgain runs this again on the same
        // items.
        if (::ElementContent* c = item->ElementContent()) c->RmL_AllAction();
        BindItemClick(i);
    }
}

void AT_TaskBase_GX_TWG::ClickAchieveItem(int clickItemIndex) {
    twgpuzzle::PlayItemClick();
    // With its box off, an item can't be tapped twice and counted twice in sum.
    twgpuzzle::SetBox(ItemAt(clickItemIndex), false);
    Node* butterfly = clickItemIndex >= 0 && clickItemIndex < static_cast<int>(hudie.size())
                          ? hudie[clickItemIndex].Get()
                          : nullptr;
    Node* landing = pos.Get();
    if (!butterfly || !landing) {
        engine::Log::Error("AT_TaskBase_GX_TWG: 没有设置蝴蝶或落点 " +
                           std::to_string(clickItemIndex));
        return;
    }
    engine::tween::MoveTo(butterfly, landing->Position(), FlightSeconds(clickItemIndex))
        .SetEase(engine::Ease::Linear)
        .OnComplete(engine::Guard(this, [this, clickItemIndex] { isGameOver(clickItemIndex); }));
}

void AT_TaskBase_GX_TWG::isGameOver(int /*index*/) {
    ++sum;
    PXUtils::TimeTween(1, engine::Guard(this, [this] { SetTreePlaying(true); }),
                       engine::Guard(this, [this] { SetTreePlaying(false); }))
        .SetTarget(this);
    // The first landing alone opens the window; later ones raise sum for the check to read. With
    // three items, landings at 0, 0.2 and 0.4 s give 3 and win, while a last one at 0.7 s leaves 2
    // and loses.
    if (sum != 1) return;
    PXUtils::TimeTween(kCheckAfter, {},
                       engine::Guard(this,
                                     [this] {
                                         if (sum < static_cast<int>(ATelements.size())) {
                                             ShowPanelLoseFlow(
                                                 kLoseTextID, kAgainTextID, achievementID,
                                                 engine::Guard(this, [this] { GameAgain(); }),
                                                 engine::Guard(this, [this] { CloseGame(); }));
                                             return;
                                         }
                                         ShowProp();
                                     }))
        .SetTarget(this);
}

void AT_TaskBase_GX_TWG::ShowProp() {
    AT_CollectElement* souvenir = prop.Get();
    if (!souvenir) {
        engine::Log::Error("AT_TaskBase_GX_TWG: 没有设置纪念品");
        return;
    }
    Node* n = souvenir->GetNode();
    n->SetActive(true);
    if (Node* main = souvenir->MainObj()) main->SetLocalScale({0.6f, 0.6f, 1});
    // The souvenir may be gone when the tween ends, so the callback holds a handle and looks it up
    // again.
    engine::Handle<AT_CollectElement> h(souvenir);
    auto show = [h] {
        if (AT_CollectElement* s = h.Get()) s->Show();
    };
    Node* target = endPos.Get();
    if (!target) {
        show();
        return;
    }
    engine::tween::MoveTo(n, target->Position(), 0.7f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(show);
}

void AT_TaskBase_GX_TWG::GameAgain() {
    sum = 0;
    for (size_t i = 0; i < hudie.size(); ++i) {
        Node* b = hudie[i].Get();
        if (!b) continue;
        // A flight still running would carry the butterfly off again after it is put back.
        engine::tween::KillTweens(b);
        if (i < startPos.size()) b->SetLocalPosition(startPos[i]);
    }
    // Runs last because it records the present positions as the new startPos.
    InitATItem();
}

void AT_TaskBase_GX_TWG::CloseGame() {
    TaskManualFail();
}

QV_COMPONENT(AT_TaskBase_GX_TWG);
