#include "foundation/pools/GhostEffectModel.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiRect.h"

void GhostEffectModel::Describe(engine::Fields<GhostEffectModel>& f) {
    f.Field("img_Content", &GhostEffectModel::img_Content);
}

engine::Image* GhostEffectModel::Image() {
    if (!img_Content) img_Content = GetComponent<engine::Image>();
    return img_Content.Get();
}

void GhostEffectModel::InitGhost(engine::Color color, engine::SpritePtr sprite,
                                 engine::Vec2 startSize) {
    // An element reused from the pool may still carry an old fade.
    fade_.Kill();
    engine::Image* img = Image();
    if (!img) {
        engine::Log::Error("GhostEffectModel on \"" + Name() + "\" has no image");
        return;
    }
    if (engine::UiRect* rect = img->GetUiRect()) rect->SetSizeDelta(startSize);
    img->SetColor(color);
    img->SetSprite(std::move(sprite));
}

void GhostEffectModel::End() {
    fade_.Kill();
    engine::Image* img = Image();
    if (!img) {
        InPool(0);
        return;
    }
    fade_ = engine::tween::To(
                img, [](const engine::Image& i) { return i.Alpha(); },
                [](engine::Image& i, float a) { i.SetAlpha(a); }, 0.0f, 0.2f)
                .OnComplete([this] { InPool(0); });
    // Bound to the element (its image is read through a handle): the return
    // never runs into a destroyed element.
    fade_.SetTarget(this);
}

QV_COMPONENT(GhostEffectModel);
