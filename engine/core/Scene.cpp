/*
 * Gives a scene's owned root nodes out as raw pointers that stay the scene's property; a failed
 * name search returns null.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::~Scene() {
    roots_.clear();
}

std::vector<Node*> Scene::Roots() const {
    std::vector<Node*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

Node* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->Name() == name) return r.get();
    return nullptr;
}

}  // namespace engine
