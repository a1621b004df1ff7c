/*
 * Registers the delegation desk's red dot, whose check is always false.
 */
#include "economy/delegation/DelegationRedPointService.h"

#include "engine/content/ComponentTypes.h"

void DelegationRedPointService::Describe(engine::Fields<DelegationRedPointService>& f) {
    f.Base<RedPointServiceBase>();
}

QV_COMPONENT(DelegationRedPointService);
