/*
 * Enters the component in the controller's list at start and takes it out without a log line on
 * destruction.
 */
#include "foundation/localization/LocalizationCompnentObserver.h"

#include "foundation/localization/LocalizationController.h"

void LocalizationCompnentObserver::OnStart() {
    LocalizationController::AddObserver(this);
}

void LocalizationCompnentObserver::OnDestroy() {
    LocalizationController::DropObserver(this);
}
