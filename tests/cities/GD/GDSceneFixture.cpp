/*
 * Starts Guangdong's level from a chosen save record, reads that record back, and gives tests a
 * press that respects what a player could hit, along with the text of the current toast.
 */
#include "tests/cities/GD/GDSceneFixture.h"

#include <cmath>

#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/startup/TipsFcService.h"
#include "foundation/startup/TipsMgr.h"

namespace gdscene {

void GDSceneTest::Visit(std::initializer_list<int> finished, const std::string& record,
                        uint64_t seed) {
    Finished(finished);
    // The record is stored before the scene loads, so that the load already finds it.
    DataManager::Instance()->BaseIDGetLevelData(kCityID)->levelInfo = record;
    LoadShipped(seed);
}

std::string GDSceneTest::Record() const {
    return DataManager::Instance()->BaseIDGetLevelData(kCityID)->levelInfo;
}

// Returns false for a missing, inactive or unraycastable node, and for one scaled to almost
// nothing. A node without an Image skips the raycast check.
bool GDSceneTest::PressButton(const std::string& path) {
    engine::Node* n = At(path);
    auto* image = n ? n->GetComponent<engine::Image>() : nullptr;
    if (!n || !n->ActiveInHierarchy() || (image && !image->RaycastTarget())) return false;
    const engine::Vec3 s = n->LossyScale();
    if (std::abs(s.x) < 1e-5f || std::abs(s.y) < 1e-5f) return false;
    return PressAt(path);
}

std::string GDSceneTest::Toast() {
    TipsMgr* tips = TipsMgr::Instance();
    TipsFcService* toast = tips ? tips->GetTipsFc() : nullptr;
    return toast && toast->content ? toast->content->GetText() : std::string();
}

}  // namespace gdscene
