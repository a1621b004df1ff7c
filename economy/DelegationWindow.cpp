/*
 * Opens the delegation board through the shared hall window code after switching find mode off,
 * and registers the window as a component type.
 */
#include "economy/DelegationWindow.h"

#include "data/DeleationFindMgr.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void DelegationWindow::OpenWindow() {
    // Without a manager instance the window still opens.
    if (DeleationFindMgr* find = DeleationFindMgr::Instance()) find->_isFindMode = false;
    HallWindowBase::OpenWindow();
}

void DelegationWindow::SetRemainingDelegationTimes() {
    engine::Log::Info("DelegationWindow: SetRemainingDelegationTimes");
}

QV_COMPONENT(DelegationWindow);
