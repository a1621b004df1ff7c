/*
 * Passes its step as soon as it is run, without waiting for any answer or showing anything.
 */
#include "platform/RequireIDFAFlow.h"

#include "engine/content/ContentSystem.h"

RequireIDFAFlow::RequireIDFAFlow() {
    if (!idfaTemplate_) idfaTemplate_ = engine::Content().LoadResource(kTemplatePath);
}

void RequireIDFAFlow::OnFlowProcess() {
    OnFlowCallBack(true);
}

void RequireIDFAFlow::OnFlowCallBack(bool isSuc) {
    if (isSuc) OnNextFlow();
}
