#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"

class MobileTouchCamera;

// A scroll area shown over a level's pannable scene: while the player drags
// it, the scene camera is told the drag belongs to an object, so the scene
// does not pan or glide underneath.
class DUIScrollRect : public engine::ScrollView {
public:
    static void Describe(engine::Fields<DUIScrollRect>& f);

    engine::Handle<engine::Camera> cam;
    engine::Handle<MobileTouchCamera> mobileTouchCamera;  // none outside level scenes

    void OnCreate() override;
    void OnDrag(engine::PointerData& data) override;
};
