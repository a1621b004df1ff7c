#include "foundation/ReduceColorImage.h"

void ReduceColorImage::OnCreate() {
    engine::Image::OnCreate();
    if (HasDefaultMaterial()) SetMaterialName(kMaterialName);
}
