/*
 * Plays a sprite sheet on a UI image by supplying the picture hooks of PXUvPlayBase. EnsurePicture
 * has to run before the other two hooks, which do nothing while `image` is empty. SetBIndex and
 * PlayUvBack work on the node and the inherited `uvTween` instead.
 */
#include "foundation/pools/PXUvPlay_Image.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "foundation/PXUtils.h"

void PXUvPlay_Image::Describe(engine::Fields<PXUvPlay_Image>& f) {
    DescribeShared(f);
}

void PXUvPlay_Image::SetBIndex(int value) {
    GetNode()->SetSiblingIndex(value);
}

void PXUvPlay_Image::PlayUvBack(Action callback) {
    auto done = [callback] {
        PXUtils::DLog("执行完毕");
        if (callback) callback();
    };
    if (!uvTween.IsActive()) {
        // Never played, or stopped: already at rest, and the caller still
        // waits to be told.
        engine::Log::Warning("PXUvPlay_Image on \"" + Name() + "\": no frame play to run back");
        done();
        return;
    }
    // `done` owns a copy of the callback, so it can run after this call has returned.
    uvTween.OnRewind(done).PlayBackwards();
}

bool PXUvPlay_Image::EnsurePicture() {
    engine::Image* img = GetComponent<engine::Image>();
    // True only when the component had to be added, so the caller can tell a fresh image from one
    // that was already there.
    const bool added = img == nullptr;
    if (added) img = GetNode()->AddComponent<engine::Image>();
    image = img;
    return added;
}

void PXUvPlay_Image::ShowSprite(const engine::SpritePtr& sprite) {
    if (engine::Image* img = image.Get()) img->SetSprite(sprite);
}

void PXUvPlay_Image::ResetSize(const engine::SpritePtr& sprite) {
    (void)sprite;  // already shown: native size follows the shown sprite
    if (engine::Image* img = image.Get()) img->SetNativeSize();
}

QV_COMPONENT(PXUvPlay_Image);
