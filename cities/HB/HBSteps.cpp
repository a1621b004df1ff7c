/*
 * Gives Hebei's tasks and panels their common steps: reaching the level that keeps the record,
 * switching taps for a list of images, and lining one node up with another.
 */
#include "cities/HB/HBSteps.h"

#include "cities/HB/LevelSceneMananger_HB.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace hbsteps {

LevelSceneMananger_HB* Record() {
    // The cast also gives null when there is no level at all, so callers must test the result.
    auto* level = dynamic_cast<LevelSceneMananger_HB*>(LevelSceneMananger::Instance());
    if (!level) engine::Log::Error("河北的关卡管理不是 LevelSceneMananger_HB，无法读写记录");
    return level;
}

void SetTakesTaps(const std::vector<engine::Handle<engine::Image>>& images, bool on) {
    for (const auto& h : images)
        if (engine::Image* image = h.Get()) image->SetRaycastTarget(on);
}

void PlaceAt(engine::Node* node, const engine::Node* place) {
    if (!node || !place) return;
    auto* rect = node->GetComponent<engine::UiRect>();
    const auto* at = place->GetComponent<engine::UiRect>();
    // Anchored positions are used only if both nodes have a UiRect; otherwise both local positions
    // are.
    if (rect && at)
        rect->SetAnchoredPosition(at->AnchoredPosition());
    else
        node->SetLocalPosition(place->LocalPosition());
}

}  // namespace hbsteps
