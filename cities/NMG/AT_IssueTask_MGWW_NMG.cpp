/*
 * Ties an item hunt to a picture: each known find uncovers a piece, and a finished slot shows them
 * all at start.
 */
#include "cities/NMG/AT_IssueTask_MGWW_NMG.h"

#include "cities/NMG/NMGRevealPieces.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_MGWW_NMG::Describe(engine::Fields<AT_IssueTask_MGWW_NMG>& f) {
    f.Base<AT_IssueTask>();
    f.Field("items", &AT_IssueTask_MGWW_NMG::items);
}

void AT_IssueTask_MGWW_NMG::OnStart() {
    AT_IssueTask::OnStart();
    nmgreveal::ShowAllWhenFinished(this, kSlot, items);
}

void AT_IssueTask_MGWW_NMG::ClickAchieveItem(int clickItemIndex) {
    // An unknown item is logged by the base and uncovers nothing.
    const bool known = ItemAt(clickItemIndex) != nullptr;
    // The base handles the find first; totalNum then carries the progress from one ShowNext to the
    // next.
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    if (known) nmgreveal::ShowNext(items.Get(), totalNum);
}

QV_COMPONENT(AT_IssueTask_MGWW_NMG);
