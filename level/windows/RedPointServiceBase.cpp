/*
 * Connects one red dot to the registry for as long as its node lives and turns the answer of
 * CheckPoint into a visible or hidden dot. The base check says no, so a plain node stays hidden on
 * refresh.
 */
#include "level/windows/RedPointServiceBase.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/windows/RedPointControl.h"

void RedPointServiceBase::Describe(engine::Fields<RedPointServiceBase>& f) {
    f.Field("_redPoint", &RedPointServiceBase::_redPoint);
    f.Field("_parentRedPointServiceBase", &RedPointServiceBase::_parentRedPointServiceBase);
}

void RedPointServiceBase::OnCreate() {
    RedPointControl::Regsiter(this);
}

void RedPointServiceBase::OnDestroy() {
    RedPointControl::UnRegsiter(this);
}

void RedPointServiceBase::FlashPointState() {
    if (!CheckPoint()) {
        HidePoint();
        return;
    }
    ShowPoint();
    // A parent's own refresh hides its dot when its check fails, so a parent registered before its
    // children keeps the light they give it.
    if (RedPointServiceBase* parent = _parentRedPointServiceBase.Get()) {
        engine::Log::Info("Parent Red Point Node is Not Null--->" + parent->Name());
        parent->ShowPoint();
    }
}

void RedPointServiceBase::ShowPoint() {
    if (engine::Image* dot = _redPoint.Get()) PXUtils::Show(dot->GetNode());
}

void RedPointServiceBase::HidePoint() {
    if (engine::Image* dot = _redPoint.Get()) PXUtils::Hide(dot->GetNode());
}

QV_COMPONENT(RedPointServiceBase);
