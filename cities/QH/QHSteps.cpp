/*
 * Gives Qinghai's tasks and panels their shared helpers for the counters, for switching taps and
 * for showing sprites. The helpers keep no state, and the image ones accept null.
 */
#include "cities/QH/QHSteps.h"

#include "cities/QH/LevelSceneMananger_QH.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/NodeSteps.h"

namespace qhsteps {

LevelSceneMananger_QH* Counters() {
    // The cast also gives null when there is no level instance, so callers have to check the
    // result in both cases.
    auto* level = dynamic_cast<LevelSceneMananger_QH*>(LevelSceneMananger::Instance());
    if (!level) engine::Log::Error("青海: 关卡管理不是LevelSceneMananger_QH");
    return level;
}

void SetTakesTaps(engine::Image* image, bool on) {
    // The button overload passes on what GetComponent finds, which is null for a button without an
    // image.
    if (image) image->SetRaycastTarget(on);
}

void SetTakesTaps(const std::vector<engine::Handle<engine::Button>>& buttons, bool on) {
    for (const auto& b : buttons)
        if (engine::Button* button = b.Get())
            SetTakesTaps(button->GetNode()->GetComponent<engine::Image>(), on);
}

void ShowSprite(engine::Image* img, const std::vector<engine::SpritePtr>& sprites, int i) {
    if (!img || i < 0 || i >= static_cast<int>(sprites.size())) return;
    img->SetSprite(sprites[static_cast<size_t>(i)]);
    img->SetNativeSize();
    nodesteps::SetShown(img, true);
}

}  // namespace qhsteps
