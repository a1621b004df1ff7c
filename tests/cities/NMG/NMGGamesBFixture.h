#pragma once

// Inner Mongolia's shipped scene for the grill, wolf, camel, red-paper and
// sand-slide tests, with the steps they share: the failure and try-again
// pop-ups answered, a reward taken, city 0's record.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "level/ElementContent.h"
#include "tests/cities/NMG/NMGSceneFixture.h"

namespace nmggamesb {

class NMGGamesBTest : public nmgscene::NMGSceneTest {
protected:
    // The element's tap area is switched on.
    bool AreaOn(const std::string& element) {
        engine::Node* n = At(element + "/main/content");
        auto* e = n ? n->GetComponent<::ElementContent>() : nullptr;
        engine::BoxCollider2D* box = e ? e->Box2D() : nullptr;
        return box && box->Enabled();
    }
    // City 0's level record, where Inner Mongolia keeps its values.
    std::string& CityZeroRecord() { return data_->BaseIDGetLevelData(0)->levelInfo; }
};

}  // namespace nmggamesb
