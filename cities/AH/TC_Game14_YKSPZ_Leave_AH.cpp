/*
 * Holds one tile's state: which tiles lie on it, whether it takes taps and whether its picture
 * shows. The owner supplies the tap callback through InitLeave, asks IsBeCover before accepting a
 * tap, and calls RemoveTargetNode on the tiles as others are picked, which shortens childNodes
 * until nothing covers this one.
 */
#include "cities/AH/TC_Game14_YKSPZ_Leave_AH.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/NodeSteps.h"

void TC_Game14_YKSPZ_Leave_AH::Describe(engine::Fields<TC_Game14_YKSPZ_Leave_AH>& f) {
    using T = TC_Game14_YKSPZ_Leave_AH;
    f.Field("leaveImg", &T::leaveImg);
    f.Field("leaveBtn", &T::leaveBtn);
    f.Field("childNodes", &T::childNodes);
    f.Field("dropDistance", &T::dropDistance);
}

void TC_Game14_YKSPZ_Leave_AH::InitLeave(int kind, int tileId, std::function<void()> tap) {
    id = tileId;
    index = kind;
    leaveName = GetNode()->Name();
    // Replacing the listeners keeps a repeated InitLeave from leaving two callbacks on the button.
    if (engine::Button* b = leaveBtn.Get()) b->ReplaceClickListeners(std::move(tap));
}

bool TC_Game14_YKSPZ_Leave_AH::IsBeCover() const {
    // Handles that no longer resolve don't count as cover, so a list of only empty handles means
    // uncovered.
    return std::any_of(childNodes.begin(), childNodes.end(),
                       [](const auto& h) { return h.Get() != nullptr; });
}

void TC_Game14_YKSPZ_Leave_AH::SetTakesTaps(bool on) {
    if (engine::Image* img = leaveImg.Get()) img->SetRaycastTarget(on);
}

void TC_Game14_YKSPZ_Leave_AH::ClickSuccess() {
    SetTakesTaps(false);
    if (engine::Image* img = leaveImg.Get())
        engine::tween::LocalMoveY(img->GetNode(), dropDistance, 0.5f);
}

void TC_Game14_YKSPZ_Leave_AH::RemoveTargetNode(const TC_Game14_YKSPZ_Leave_AH* tile) {
    std::erase_if(childNodes, [tile](const auto& h) { return h.Get() == tile; });
}

void TC_Game14_YKSPZ_Leave_AH::InitChildNodeList(
    const std::vector<engine::Handle<TC_Game14_YKSPZ_Leave_AH>>& list) {
    childNodes = list;
}

void TC_Game14_YKSPZ_Leave_AH::HideLeave() {
    nodesteps::SetShown(leaveImg, false);
}

void TC_Game14_YKSPZ_Leave_AH::ShowLeave() {
    nodesteps::SetShown(leaveImg, true);
    // Undoes the lock set by ClickSuccess.
    SetTakesTaps(true);
}

QV_COMPONENT(TC_Game14_YKSPZ_Leave_AH);
