/*
 * Shows a banner for a fixed time and closes it by timer alone. The caller's function travels
 * inside the timer's lambda, which hides the body before running it.
 */
#include "level/ChallangeSucTC.h"

#include "foundation/PXUtils.h"
#include "level/PopupParts.h"

void ChallangeSucTC::OnCreate() {
    popup::Part(mainObj, GetNode(), "mainObj");
    popup::Part(group, GetNode(), "mainObj/show/zis");
    popup::SetShown(mainObj, false);
}

void ChallangeSucTC::OpenWindow(std::function<void()> callback, int souID) {
    popup::PauseSlot(souID, true);
    popup::SetShown(mainObj, true);
    // Reopening within the 3 s drops the earlier timer together with the callback it holds.
    closeTimer_.Kill();
    closeTimer_ = PXUtils::TimeTween(kShowSeconds, {}, [this, callback = std::move(callback)] {
                      popup::SetShown(mainObj, false);
                      if (callback) callback();
                  }).SetTarget(this);
}

bool ChallangeSucTC::IsOpen() const {
    return popup::IsShown(mainObj);
}
