/*
 * Guards presses against images that take no taps, and reads a missing failure pop-up as closed.
 */
#include "tests/cities/LN/LNSceneFixture.h"

#include "engine/ui/Image.h"

namespace lnscene {

bool LNSceneTest::Press(const std::string& path) {
    auto* image = Get<engine::Image>(path);
    return (!image || image->RaycastTarget()) && PressAt(path);
}

bool LNSceneTest::FailureOpen() {
    ChallangeFailTC* fail = Failure();
    return fail && fail->IsOpen();
}

}  // namespace lnscene
