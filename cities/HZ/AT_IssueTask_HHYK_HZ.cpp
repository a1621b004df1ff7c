/*
 * Handles the find of a task whose items end up on show. A tap counts the item and sends it flying
 * to its place; the flight's end callback then sets its size and draw order, while the completion
 * check runs at the tap.
 */
#include "cities/HZ/AT_IssueTask_HHYK_HZ.h"

#include "cities/HZ/HZSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_IssueTask_HHYK_HZ::Describe(engine::Fields<AT_IssueTask_HHYK_HZ>& f) {
    f.Base<AT_IssueTask>();
    f.Field("pos", &AT_IssueTask_HHYK_HZ::pos);
}

void AT_IssueTask_HHYK_HZ::ClickAchieveItem(int clickItemIndex) {
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item) return;
    hzsteps::CountFind(*this, *item);
    // An item without a place of its own flies to where it already stands.
    engine::Node* place = nodesteps::At(pos, clickItemIndex);
    item->TaskMoveUp(place ? place->Position() : item->GetNode()->Position(), true,
                     engine::Guard(this, [this, clickItemIndex] { Displayed(clickItemIndex); }));
    if (isEleShowEffect) item->ShowEffect();
    CompleteWhenAllFound(clickItemIndex);
}

// Each arrival sets the scale of items 3 and 4 again, whichever item landed.
void AT_IssueTask_HHYK_HZ::Displayed(int index) {
    AT_TaskItem* item = ItemAt(index);
    if (!item) return;
    for (auto [i, scale] : {std::pair{3, 1.3f}, std::pair{4, 1.5f}})
        if (AT_TaskItem* big = ItemAt(i))
            if (::ElementContent* c = big->ElementContent())
                c->GetNode()->SetLocalScale({scale, scale, scale});
    item->isShowTipsEffect = false;
    // Later items draw over earlier ones: item 0 gets order 11, item 4 gets 15.
    if (::ElementContent* c = item->ElementContent())
        if (engine::SpriteRenderer* sr = c->SprteR()) sr->sortingOrder = index + 11;
}

QV_COMPONENT(AT_IssueTask_HHYK_HZ);
