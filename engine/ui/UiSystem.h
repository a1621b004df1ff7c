#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerData.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class LayoutGroup;
class SizeFitter;

// Per-engine UI bookkeeping: the enabled canvases, their draw and hit order,
// and the layout pass. Layout runs once per frame before drawing (fitters
// size their rects, then layout groups place their children), so a change
// made in a frame is laid out by the next one.
//
// Draw order: overlay canvases above every camera and world canvas; among
// the others by camera depth, then sorting layer, then sorting order, then
// the farther canvas first; canvases that tie keep the order they were
// enabled in. Within a canvas, hierarchy order: a node after its parent,
// later siblings after earlier ones.
class UiSystem final : public EngineService {
public:
    UiSystem();  // made by Engine::Service; hooks into the running engine
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Get() { return Engine::Get().Service<UiSystem>(); }

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    void AddFitter(SizeFitter* f);
    void RemoveFitter(SizeFitter* f);
    void AddLayout(LayoutGroup* g);
    void RemoveLayout(LayoutGroup* g);

    // Where a canvas that sorts on its own draws among the others; a lower
    // key draws first. Drawing shares it with hit-testing so the two agree.
    struct SortKey {
        int band = 0;     // 0: in front of a camera or in the world; 1: overlay
        float depth = 0;  // its camera's
        int layerRank = 0;
        int sortingOrder = 0;
        float distance = 0;  // along its camera's view; the farther draws first
    };
    static SortKey SortKeyOf(Canvas* c);
    // Compares keys; false for ties (enable order decides those).
    static bool DrawsBefore(const SortKey& a, const SortKey& b);

    // Canvases that sort on their own (roots, and nested ones that override
    // the sorting), bottom first.
    std::vector<Canvas*> SortedCanvases();
    // The same into the caller's storage, which is reused (no allocation once grown).
    void SortedCanvases(std::vector<Canvas*>& out);

    struct DrawItem {
        Graphic* graphic;
        Canvas* canvas;  // the canvas it sorts in
        Camera* camera;  // that canvas's event camera; null for an overlay
    };
    // Every active, enabled graphic, bottom first.
    std::vector<DrawItem> DrawList();
    void DrawList(std::vector<DrawItem>& out);  // into the caller's storage

    // Every graphic under the screen point that takes pointer hits, the
    // top-most first. Skipped: graphics that are not raycast targets, in a
    // group that does not block raycasts, on a canvas that takes no pointer
    // events, inactive or disabled, or whose hit filter refuses the point.
    std::vector<UiHit> RaycastAll(Vec2 screen);

    // Puts every root screen canvas in front of its camera (or on the screen).
    void PlaceCanvases();
    // Runs the layout pass now.
    void LayoutNow();

private:
    std::vector<int> hooks_;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<SizeFitter>> fitters_;
    std::vector<Handle<LayoutGroup>> layouts_;
    struct SortEntry {
        SortKey key;
        int index;  // enable order breaks ties
        Canvas* canvas;
    };
    std::vector<SortEntry> sortScratch_;
    std::vector<Canvas*> canvasScratch_;
};

}  // namespace engine
