#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class UiRect;

// Base of everything drawn on a canvas: a colour and whether pointer hits
// test it. A graphic covers its node's rect; subclasses may narrow the
// hit area. A graphic adds a rect to its node when the node has none.
class Graphic : public Behaviour {
public:
    static void Describe(Fields<Graphic>& f);

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Off: pointer hits pass through this graphic (it is only drawn).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The colour's alpha times that of the enclosing groups.
    float EffectiveAlpha() const;
    UiRect* GetUiRect() const;
    Canvas* GetCanvas() const;  // the nearest enabled canvas above, or none

    // Further test of a point already inside the rect (polygon areas, holes).
    virtual bool IsRaycastLocationValid(Vec2 screen, const Camera* camera) const {
        (void)screen;
        (void)camera;
        return true;
    }

protected:
    void OnAttached() override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
