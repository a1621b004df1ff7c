/*
 * Lays one cushion for each click that the base class counts, and swaps the hall between its two
 * looks. InitTask clears the look and restarts idx, and TaskGot brings the finished look back.
 */
#include "cities/EMS/AT_IssueTask_CBFX_EMS.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_CBFX_EMS::Describe(engine::Fields<AT_IssueTask_CBFX_EMS>& f) {
    f.Base<AT_IssueTask>();
    f.Field("normals", &AT_IssueTask_CBFX_EMS::normals);
    f.Field("putuans", &AT_IssueTask_CBFX_EMS::putuans);
    f.Field("anims", &AT_IssueTask_CBFX_EMS::anims);
}

void AT_IssueTask_CBFX_EMS::SetFinishedLook(bool finished) {
    for (const auto& r : normals)
        if (engine::SpriteRenderer* sr = r.Get()) sr->SetEnabled(!finished);
    for (const auto& p : putuans)
        if (engine::Node* n = p.Get()) n->SetActive(finished);
    if (engine::Node* a = anims.Get()) a->SetActive(finished);
}

void AT_IssueTask_CBFX_EMS::OnStart() {
    if (!started_) SetFinishedLook(true);
}

void AT_IssueTask_CBFX_EMS::InitTask() {
    AT_IssueTask::InitTask();
    started_ = true;
    idx = 0;
    SetFinishedLook(false);
}

void AT_IssueTask_CBFX_EMS::ClickAchieveItem(int clickItemIndex) {
    // The base call gives no result, so a change in nowCount tells whether the click found
    // something.
    const int before = nowCount;
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    if (nowCount == before) return;  // nothing was found
    // Finds beyond the last cushion still count but show nothing: with two cushions, the third
    // find has idx 2 and is passed over.
    if (idx >= 0 && idx < static_cast<int>(putuans.size()))
        if (engine::Node* n = putuans[static_cast<size_t>(idx)].Get()) n->SetActive(true);
    ++idx;
}

void AT_IssueTask_CBFX_EMS::TaskGot() {
    AT_IssueTask::TaskGot();
    // A full bar leaves the souvenir with the giver and the hall as it is.
    if (isTaskGet) SetFinishedLook(true);
}

QV_COMPONENT(AT_IssueTask_CBFX_EMS);
