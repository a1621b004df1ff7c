#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace engine {

class UiRect;

// How a canvas is placed:
//   ScreenOverlay  over everything, in screen pixels (world xy = screen xy);
//   ScreenCamera   a screen-sized plane in front of a world camera at a plane
//                  distance, scaled so a canvas unit is a screen pixel; with
//                  no camera it acts as an overlay;
//   World          a rect placed in the world like any node (a layer of the
//                  world), seen by its camera or else the main camera.
enum class CanvasMode { ScreenOverlay, ScreenCamera, World };

// The root of a UI tree, or a nested canvas inside one. Graphics below a
// canvas are drawn and hit-tested in the canvas's sort order, and among
// themselves in hierarchy order (later siblings on top). A nested canvas
// draws as part of its parent canvas unless it overrides the sorting.
class Canvas final : public Behaviour {
public:
    static void Describe(Fields<Canvas>& f);
    // The camera reference resolves later; enabling places the canvas again.
    void OnAfterDeserialize() { PlaceRoot(); }

    CanvasMode Mode() const { return mode_; }
    void SetMode(CanvasMode mode);
    Camera* WorldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d);
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // For a nested canvas: sort by its own layer and order instead of its parent's.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    // Off: nothing on this canvas takes pointer events (a display-only layer).
    bool ReceivesPointer() const { return receivesPointer_; }
    void SetReceivesPointer(bool on) { receivesPointer_ = on; }

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The top-most enabled canvas at or above a node, or none.
    static Canvas* RootOf(const Node* node);
    // The nearest enabled canvas at or above a node, or none.
    static Canvas* NearestOf(const Node* node);
    // The canvas whose sort order this one draws in: itself when root or
    // overriding, else its parent canvas's.
    Canvas* SortingCanvas();

    // Placement as it takes effect: ScreenCamera without a usable camera is
    // an overlay. Nested canvases follow their root.
    CanvasMode EffectiveMode();
    // The camera for pointer maths on this canvas: none for an overlay.
    Camera* EventCamera();
    UiRect* GetUiRect() const;
    Vec2 Size() const;  // the canvas rect's size

    // For the canvas's own rect: a root screen canvas sets its size and
    // places its node. PlaceRoot runs whenever geometry is read.
    bool DrivesRect() const;
    Vec2 DrivenSize() const;
    void PlaceRoot();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAttached() override;

    CanvasMode mode_ = CanvasMode::ScreenOverlay;
    Handle<Camera> camera_;
    float planeDistance_ = 100;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool receivesPointer_ = true;
};

}  // namespace engine
