/*
 * Registers the component with LocalizationController on start and drops it on destruction.
 */
#include "foundation/LocalizationCompnentObserver.h"

#include "foundation/LocalizationController.h"

void LocalizationCompnentObserver::OnStart() {
    LocalizationController::AddObserver(this);
}

void LocalizationCompnentObserver::OnDestroy() {
    LocalizationController::DropObserver(this);
}
