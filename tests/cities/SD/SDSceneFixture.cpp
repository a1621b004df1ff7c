/*
 * Checks a node's own tap box; a missing node, missing box or hidden parent gives false.
 */
#include "tests/cities/SD/SDSceneFixture.h"

#include "engine/physics2d/BoxCollider2D.h"

namespace sdscene {

bool SDSceneTest::OwnBoxOn(const std::string& path) {
    engine::Node* n = At(path);
    auto* box = n ? n->GetComponent<engine::BoxCollider2D>() : nullptr;
    return box && box->Enabled() && n->ActiveInHierarchy();
}

}  // namespace sdscene
