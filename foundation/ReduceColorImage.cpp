/*
 * Once the base OnCreate has run, puts the named material on an image that still has its default
 * one.
 */
#include "foundation/ReduceColorImage.h"

#include "engine/content/ComponentTypes.h"

void ReduceColorImage::Describe(engine::Fields<ReduceColorImage>& f) {
    f.Base<engine::Image>();
}

void ReduceColorImage::OnCreate() {
    engine::Image::OnCreate();
    if (HasDefaultMaterial()) SetMaterialName(kMaterialName);
}

QV_COMPONENT(ReduceColorImage);
