/*
 * Taps a part by calling its content's Click directly, and returns false without a click if a
 * component is missing, the box is off or the node is hidden or unsized.
 */
#include "tests/cities/TJ/TJSceneFixture.h"

#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/ElementContent.h"

namespace tjscene {

bool TJSceneTest::TapBox(const std::string& path) {
    engine::Node* n = At(path);
    auto* box = n ? n->GetComponent<engine::BoxCollider2D>() : nullptr;
    auto* content = n ? n->GetComponent<::ElementContent>() : nullptr;
    if (!box || !content || !box->Enabled() || !n->ActiveInHierarchy() || !Sized(path))
        return false;
    content->Click(false);
    return true;
}

}  // namespace tjscene
