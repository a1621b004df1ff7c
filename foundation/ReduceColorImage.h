#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/ui/Image.h"

// A UI image drawn with the reduced-colour material unless it was given a
// material of its own.
class ReduceColorImage : public engine::Image {
public:
    // Loaded by name from the engine's built-in resources.
    static constexpr const char* kMaterialName = "Materials/ReduceColor";

    static void Describe(engine::Fields<ReduceColorImage>& f);

    void OnCreate() override;
};
