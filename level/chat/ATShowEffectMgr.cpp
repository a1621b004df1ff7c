/*
 * Hands out hint glows from two lists that grow on demand. Each setter asks its getter for a glow
 * and passes the target on to it; the glow's own in-use flag decides when it may be handed out
 * again. The getters share one template routine, so ordinary and top-layer glows follow the same
 * reuse and copy rules. When no glow can be had, a setter does nothing beyond the logged error.
 */
#include "level/chat/ATShowEffectMgr.h"

#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "foundation/EffectObj.h"
#include "level/chat/ATEffect.h"
#include "level/chat/ATTopEffect.h"

void ATShowEffectMgr::Describe(engine::Fields<ATShowEffectMgr>& f) {
    f.Field("effects", &ATShowEffectMgr::effects);
    f.Field("topEffect", &ATShowEffectMgr::topEffect);
}

using engine::Node;

namespace {

// The first free glow of the list, else a copy of its first entry placed
// under `parent` at the world origin and appended. Released either way.
template <class T>
T* FreeOrNew(std::vector<engine::Handle<T>>& list, Node* parent, const char* what) {
    // Entries whose handle no longer resolves are skipped here and in the template search.
    for (auto& h : list)
        if (T* e = h.Get(); e && !e->GetIsUsing()) {
            e->SetUnUseState();
            return e;
        }
    T* templ = nullptr;
    // The template is the first entry that still resolves. At this point it is in use, so its copy
    // has to be released below before it goes out.
    for (auto& h : list)
        if ((templ = h.Get())) break;
    if (!templ) {
        engine::Log::Error(std::string("ATShowEffectMgr: no ") + what + " to copy");
        return nullptr;
    }
    Node* copy = engine::SceneFile::Clone(templ->GetNode(), parent);
    T* e = copy ? copy->GetComponent<T>() : nullptr;
    if (!e) {
        engine::Log::Error(std::string("ATShowEffectMgr: could not copy a ") + what);
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    copy->SetPosition({0, 0, 0});
    copy->SetRotation(engine::Quat{});
    e->SetUnUseState();
    // Appended only once the copy has its component, so a failed copy leaves the list as it was.
    list.emplace_back(e);
    return e;
}

}  // namespace

void ATShowEffectMgr::OnStart() {
    Init();
}

void ATShowEffectMgr::Init() {
    for (auto& h : effects)
        if (ATEffect* e = h.Get()) e->SetUnUseState();
    for (auto& h : topEffect)
        if (ATTopEffect* e = h.Get()) e->SetUnUseState();
}

ATEffect* ATShowEffectMgr::GetEffect() {
    return FreeOrNew(effects, GetNode(), "glow");
}

ATTopEffect* ATShowEffectMgr::GetTopEffect() {
    return FreeOrNew(topEffect, GetNode(), "top-layer glow");
}

void ATShowEffectMgr::SetEffect(Node* target, AT_TaskItem* item) {
    if (ATEffect* e = GetEffect()) e->SetUseState(target, item);
}

void ATShowEffectMgr::SetEffect(EffectObj* obj) {
    if (ATEffect* e = GetEffect()) e->SetUseState(obj);
}

void ATShowEffectMgr::SetTopEffect(Node* target) {
    if (ATTopEffect* e = GetTopEffect()) e->SetUseState(target);
}

void ATShowEffectMgr::SetTopEffect(EffectObj* obj) {
    if (ATTopEffect* e = GetTopEffect()) e->SetUseState(obj);
}

QV_COMPONENT(ATShowEffectMgr);
