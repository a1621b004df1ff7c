#include "foundation/ReduceColorImage.h"

#include "engine/content/ComponentTypes.h"

void ReduceColorImage::OnCreate() {
    engine::Image::OnCreate();
    if (HasDefaultMaterial()) SetMaterialName(kMaterialName);
}

QV_COMPONENT(ReduceColorImage);
