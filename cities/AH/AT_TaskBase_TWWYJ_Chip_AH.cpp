/*
 * Shows one chip's looks by swapping the sprite of a single image and switching the digit and
 * warning nodes on or off. InitStart sets the closed look; the two Show methods only add to it, so
 * a chip must go through InitStart to look closed again. Whether it takes taps is kept apart from
 * the look.
 */
#include "cities/AH/AT_TaskBase_TWWYJ_Chip_AH.h"

#include "engine/content/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/NodeSteps.h"

void AT_TaskBase_TWWYJ_Chip_AH::Describe(engine::Fields<AT_TaskBase_TWWYJ_Chip_AH>& f) {
    using T = AT_TaskBase_TWWYJ_Chip_AH;
    f.Field("chipBtn", &T::chipBtn);
    f.Field("chip", &T::chip);
    f.Field("number", &T::number);
    f.Field("warnMark", &T::warnMark);
    f.Field("startChip", &T::startChip);
    f.Field("redChip", &T::redChip);
    f.Field("blueChip", &T::blueChip);
    f.Field("numberSpis", &T::numberSpis);
    f.Field("id", &T::id);
    f.Field("boomNumber", &T::boomNumber);
}

void AT_TaskBase_TWWYJ_Chip_AH::InitStart() {
    if (engine::Image* face = chip.Get()) face->SetSprite(startChip);
    nodesteps::SetShown(number, false);
    nodesteps::SetShown(warnMark, false);
}

void AT_TaskBase_TWWYJ_Chip_AH::InitClick(std::function<void()> action) {
    if (engine::Button* b = chipBtn.Get()) b->ReplaceClickListeners(std::move(action));
}

void AT_TaskBase_TWWYJ_Chip_AH::ChangeBtnState(bool isOpen) {
    // The raycast flag is the only store of the lock: IsOpenForTaps reads it back, and a chip
    // without a face image counts as locked.
    if (engine::Image* face = chip.Get()) face->SetRaycastTarget(isOpen);
}

bool AT_TaskBase_TWWYJ_Chip_AH::IsOpenForTaps() const {
    const engine::Image* face = chip.Get();
    return face && face->RaycastTarget();
}

void AT_TaskBase_TWWYJ_Chip_AH::ShowNearBoomNumber() {
    if (engine::Image* face = chip.Get()) face->SetSprite(blueChip);
    if (engine::Image* digits = number.Get()) {
        // A count outside the sprite list leaves the old digit sprite, yet the node is still
        // shown; 0 is drawn with sprite 0.
        if (boomNumber >= 0 && boomNumber < static_cast<int>(numberSpis.size()))
            digits->SetSprite(numberSpis[static_cast<size_t>(boomNumber)]);
        digits->GetNode()->SetActive(true);
    }
}

void AT_TaskBase_TWWYJ_Chip_AH::ShowWarnMark() {
    if (engine::Image* face = chip.Get()) face->SetSprite(redChip);
    nodesteps::SetShown(warnMark, true);
}

QV_COMPONENT(AT_TaskBase_TWWYJ_Chip_AH);
