/*
 * Enters a collider in the engine's ColliderWorld2D on enable and takes it out on disable.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/ColliderWorld2D.h"

namespace engine {

void Collider2D::Describe(Fields<Collider2D>& f) {
    f.Field("offset", &Collider2D::offset);
    f.Field("isTrigger", &Collider2D::isTrigger);
}

void Collider2D::OnEnable() {
    Engine::Get().Service<ColliderWorld2D>().Add(this);
}

void Collider2D::OnDisable() {
    // Looked up without Service, as the world may be absent here.
    if (auto* w = Engine::Get().FindService<ColliderWorld2D>()) w->Remove(this);
}

}  // namespace engine
