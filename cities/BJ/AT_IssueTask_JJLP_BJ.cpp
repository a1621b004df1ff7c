/*
 * Flies each found cage to its display place and gives it a look there that depends on its index.
 * A tap counts the find, starts the flight and checks for completion; the end of the flight calls
 * Landed, which makes the cage a chat element and sets its size, colour or draw order. InitJJLP
 * takes the short way on a later load and sets the positions directly, with no flight and no
 * count.
 */
#include "cities/BJ/AT_IssueTask_JJLP_BJ.h"

#include <string>

#include "cities/BJ/BJStreetsSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

void AT_IssueTask_JJLP_BJ::Describe(engine::Fields<AT_IssueTask_JJLP_BJ>& f) {
    f.Base<AT_IssueTask>();
    f.Field("pos", &AT_IssueTask_JJLP_BJ::pos);
}

namespace {

engine::SpriteRenderer* SpriteOf(AT_TaskItem& item) {
    ::ElementContent* content = item.ElementContent();
    return content ? content->SprteR() : nullptr;
}

}  // namespace

void AT_IssueTask_JJLP_BJ::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) {
        engine::Log::Error("AT_IssueTask_JJLP_BJ: 没有物品" + std::to_string(i));
        return;
    }
    // The box stays on: the found animation closes the item's taps itself
    // until it has landed and becomes a chat element.
    bjstreets::CountFind(*this);
    // With three entries in pos, item 3 gets a null place: the error is logged and the cage comes
    // down where its main object stands, or its own node if it has none.
    engine::Node* place = i < static_cast<int>(pos.size()) ? pos[i].Get() : nullptr;
    engine::Vec3 at;
    if (place) {
        at = place->Position();
    } else {
        engine::Log::Error("AT_IssueTask_JJLP_BJ: 物品" + std::to_string(i) +
                           "没有展示位置，原地落下");
        engine::Node* main = item->MainObj();
        at = main ? main->Position() : item->GetNode()->Position();
    }
    // Landed runs from the flight's callback, so the completion check below does not wait for the
    // cage to come down.
    item->TaskMoveUp(at, true, engine::Guard(this, [this, i] { Landed(i); }));
    if (isEleShowEffect) item->ShowEffect();
    CompleteWhenAllFound(i);
}

void AT_IssueTask_JJLP_BJ::Landed(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) return;
    item->Init_Chat(false, "");
    ::ElementContent* content = item->ElementContent();
    engine::Node* area = content ? content->GetNode() : nullptr;
    // The landing's own scale tween must not undo the display size.
    if (area) engine::tween::KillTweens(area);
    engine::SpriteRenderer* sr = SpriteOf(*item);
    // An alpha of 1/255 makes these three sprites all but invisible without switching the renderer
    // off.
    if (i == 0 || i == 1 || i == 3) {
        if (sr) sr->color = {1, 1, 1, 1.0f / 255.0f};
    } else if (i == 2) {
        if (area) area->SetLocalScale({1.4f, 1.4f, 1.4f});
        if (sr) sr->sortingOrder = kTopOrder;
    } else if (i == 4) {
        if (area) area->SetLocalScale({1.5f, 1.5f, 1.5f});
    }
    item->isShowTipsEffect = false;
}

void AT_IssueTask_JJLP_BJ::InitJJLP() {
    if (!bjstreets::SlotFinished(achievementID)) return;
    for (int i = 0; i < static_cast<int>(pos.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        engine::Node* place = pos[i].Get();
        if (!item || !place) {
            engine::Log::Error("AT_IssueTask_JJLP_BJ: 物品或展示位置" + std::to_string(i) + "缺失");
            continue;
        }
        // The item's own node is moved and scaled here, whereas Landed scales the node of its
        // content. An index without item or place was skipped above, and the other cages are still
        // set.
        item->GetNode()->SetPosition(place->Position());
        if (i == 4) item->GetNode()->SetLocalScale({1, 1, 0});
        if (i == 2) {
            item->GetNode()->SetLocalScale({1, 1, 0});
            if (engine::SpriteRenderer* sr = SpriteOf(*item)) sr->sortingOrder = kTopOrder;
        }
    }
}

QV_COMPONENT(AT_IssueTask_JJLP_BJ);
