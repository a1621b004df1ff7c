#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Sizes its node's rect to the preferred size of the node's LayoutSource (a
// text, a layout group) in the layout pass, per axis.
class SizeFitter final : public Behaviour {
public:
    static void Describe(Fields<SizeFitter>& f);

    bool FitsWidth() const { return fitWidth_; }
    bool FitsHeight() const { return fitHeight_; }
    void SetFit(bool width, bool height) {
        fitWidth_ = width;
        fitHeight_ = height;
    }
    // The layout pass calls this; the width first, as a wrapped text's height
    // depends on it.
    void Apply();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAttached() override;
    bool fitWidth_ = false;
    bool fitHeight_ = false;
};

}  // namespace engine
