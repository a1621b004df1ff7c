/*
 * Builds the draw list into a member kept between frames and passes it to the backend; without a
 * backend the build is skipped too, so LastList() still holds what the previous DrawFrame built.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"

namespace engine {

void Renderer::DrawFrame() {
    if (!backend_) return;
    builder_.Build(list_);
    backend_->Draw(list_);
}

bool Renderer::Capture(const Rect& rect, const std::filesystem::path& file) {
    if (!backend_) {
        Log::Warning("screen capture: no window backend in this run; " + file.string() +
                     " is not written");
        return false;
    }
    std::string error;
    if (!backend_->CaptureToPng(rect, file, error)) {
        Log::Error("screen capture to " + file.string() + " failed: " + error);
        return false;
    }
    return true;
}

}  // namespace engine
