/*
 * Keeps the registered canvases, fitters and layout groups as handles and turns them into a draw
 * order, a hit list and a layout pass. SortedCanvases orders canvases by SortKeyOf and
 * DrawsBefore, DrawList expands that order into graphics by walking the nodes under each canvas,
 * and RaycastAll reads the same list backwards. The engine's hooks run PlaceCanvases at frame
 * start and LayoutNow in the render phase. Position in canvases_ is the last tie-break, so that
 * list must keep its insertion order.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Drops handles whose object is gone, then appends the item unless it is already listed, so a
// second add neither duplicates it nor moves it.
template <class T>
void AddOnce(std::vector<Handle<T>>& v, T* item) {
    std::erase_if(v, [](const Handle<T>& h) { return !h; });
    for (auto& h : v)
        if (h.Get() == item) return;
    v.emplace_back(item);
}

// Taking an item out and adding it again puts it last, which for canvases_ changes which of two
// tied canvases draws on top.
template <class T>
void RemoveItem(std::vector<Handle<T>>& v, T* item) {
    std::erase_if(v, [item](const Handle<T>& h) { return !h || h.Get() == item; });
}

int Depth(const Node* n) {
    int d = 0;
    for (const Node* p = n->Parent(); p; p = p->Parent()) ++d;
    return d;
}

}  // namespace

UiSystem::UiSystem() {
    if (Engine* e = Engine::Current()) {
        hooks_.push_back(e->AddPhaseHook(Engine::Phase::FrameStart, [this] { PlaceCanvases(); }));
        hooks_.push_back(e->AddPhaseHook(Engine::Phase::Render, [this] { LayoutNow(); }));
    }
}

UiSystem::~UiSystem() {
    // The hooks capture this, so they must be removed before the object goes.
    if (Engine* e = Engine::Current())
        for (int h : hooks_) e->RemovePhaseHook(h);
}

void UiSystem::AddCanvas(Canvas* c) {
    AddOnce(canvases_, c);
}
void UiSystem::RemoveCanvas(Canvas* c) {
    RemoveItem(canvases_, c);
}
void UiSystem::AddFitter(SizeFitter* f) {
    AddOnce(fitters_, f);
}
void UiSystem::RemoveFitter(SizeFitter* f) {
    RemoveItem(fitters_, f);
}
void UiSystem::AddLayout(LayoutGroup* g) {
    AddOnce(layouts_, g);
}
void UiSystem::RemoveLayout(LayoutGroup* g) {
    RemoveItem(layouts_, g);
}

UiSystem::SortKey UiSystem::SortKeyOf(Canvas* c) {
    SortKey k;
    CanvasMode mode = c->EffectiveMode();
    Camera* cam = c->EventCamera();
    k.band = mode == CanvasMode::ScreenOverlay ? 1 : 0;
    // A canvas in band 0 without an event camera sorts as if its camera's depth were 0.
    k.depth = k.band == 0 && cam ? cam->depth : 0;
    if (mode == CanvasMode::ScreenCamera) {
        k.distance = c->RootCanvas()->PlaneDistance();
    } else if (mode == CanvasMode::World && cam) {
        Node* cn = cam->GetNode();
        // Projects the offset from camera to canvas onto the view direction: sideways displacement
        // does not count, and a canvas behind the camera gets a negative distance.
        k.distance = Vec3::Dot(c->GetNode()->Position() - cn->Position(), cn->Forward());
    }
    k.layerRank = SortingLayers::Get().Rank(c->SortingLayerName());
    k.sortingOrder = c->SortingOrder();
    return k;
}

bool UiSystem::DrawsBefore(const SortKey& a, const SortKey& b) {
    // The distances stand on opposite sides from the other fields to reverse their order: with all
    // else equal, a at 10 and b at 4 compare 4 < 10, so a, the farther one, draws first.
    return std::tie(a.band, a.depth, a.layerRank, a.sortingOrder, b.distance) <
           std::tie(b.band, b.depth, b.layerRank, b.sortingOrder, a.distance);
}

std::vector<Canvas*> UiSystem::SortedCanvases() {
    std::vector<Canvas*> out;
    SortedCanvases(out);
    return out;
}

void UiSystem::SortedCanvases(std::vector<Canvas*>& out) {
    sortScratch_.clear();
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i].Get();
        // A canvas whose SortingCanvas is another one gets no entry of its own; DrawList meets its
        // graphics while walking the canvas above it.
        if (!c || !c->IsActiveAndEnabled() || c->SortingCanvas() != c) continue;
        sortScratch_.push_back({SortKeyOf(c), static_cast<int>(i), c});
    }
    // std::sort may reorder equal elements, so the index has to settle ties explicitly.
    std::sort(sortScratch_.begin(), sortScratch_.end(), [](const SortEntry& a, const SortEntry& b) {
        if (DrawsBefore(a.key, b.key)) return true;
        if (DrawsBefore(b.key, a.key)) return false;
        return a.index < b.index;
    });
    out.clear();
    for (auto& e : sortScratch_) out.push_back(e.canvas);
}

std::vector<UiSystem::DrawItem> UiSystem::DrawList() {
    std::vector<DrawItem> out;
    DrawList(out);
    return out;
}

void UiSystem::DrawList(std::vector<DrawItem>& out) {
    out.clear();
    SortedCanvases(canvasScratch_);
    for (Canvas* c : canvasScratch_) {
        Camera* cam = c->EventCamera();
        auto walk = [&](auto& self, Node* n) -> void {
            if (!n->ActiveInHierarchy()) return;
            // The start node is exempt, since its canvas sorts on its own and the test below would
            // end the walk at once.
            if (n != c->GetNode()) {
                // A nested canvas that sorts on its own is drawn in its own turn.
                Canvas* nested = n->GetComponent<Canvas>();
                if (nested && nested->Enabled() && nested->SortingCanvas() == nested) return;
            }
            for (auto& comp : n->Components())
                if (auto* g = dynamic_cast<Graphic*>(comp.get());
                    g && !g->IsDestroying() && g->IsActiveAndEnabled())
                    out.push_back({g, c, cam});
            for (int i = 0; i < n->ChildCount(); ++i) self(self, n->GetChild(i));
        };
        walk(walk, c->GetNode());
    }
}

std::vector<UiHit> UiSystem::RaycastAll(Vec2 screen) {
    // Cameras or canvases may have moved since the frame began, and the geometry tests below read
    // the current node positions.
    PlaceCanvases();
    std::vector<UiHit> hits;
    std::vector<DrawItem> list = DrawList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->RaycastTarget()) continue;
        Node* n = g->GetNode();
        // The nearest canvas can be a nested one that does not sort on its own, so it may differ
        // from it->canvas and can refuse the pointer by itself.
        Canvas* own = Canvas::NearestOf(n);
        if (own && !own->ReceivesPointer()) continue;
        if (it->canvas->EffectiveMode() == CanvasMode::World && !it->camera) continue;
        UiRect* r = g->GetUiRect();
        if (!r) continue;
        Vec3 world;
        Vec2 local;
        if (!ScreenPointToWorldInRect(*r, screen, it->camera, world)) continue;
        if (!WorldToLocalOnPlane(*n, world, local) || !r->GetRect().Contains(local)) continue;
        if (!UiGroup::Combined(n).blocksRaycasts) continue;
        if (!g->IsRaycastLocationValid(screen, it->camera)) continue;
        if (!RectClip::Allows(n, screen, it->camera)) continue;
        UiHit h;
        h.node = n;
        h.graphic = g;
        h.canvas = it->canvas;
        h.camera = it->camera;
        h.screenPosition = screen;
        h.worldPosition = world;
        h.order = static_cast<int>(hits.size());
        hits.push_back(h);
    }
    return hits;
}

void UiSystem::PlaceCanvases() {
    // Indexing rereads the size on each pass, so the loop stays valid if placing a canvas changes
    // the list.
    for (size_t i = 0; i < canvases_.size(); ++i)
        if (Canvas* c = canvases_[i].Get(); c && c->IsActiveAndEnabled()) c->PlaceRoot();
}

void UiSystem::LayoutNow() {
    PlaceCanvases();
    // Fitters deepest first: a parent's preferred size may sum its children's.
    std::vector<std::pair<int, Handle<SizeFitter>>> fit;
    for (auto& h : fitters_)
        if (SizeFitter* f = h.Get(); f && f->IsActiveAndEnabled())
            fit.emplace_back(Depth(f->GetNode()), h);
    std::stable_sort(fit.begin(), fit.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Each handle is resolved again because applying one fitter may destroy another, whose handle
    // then gives null.
    for (auto& [d, h] : fit)
        if (SizeFitter* f = h.Get()) f->Apply();
    // Layout groups top-down: a group places children a parent group sized.
    std::vector<std::pair<int, Handle<LayoutGroup>>> groups;
    for (auto& h : layouts_)
        if (LayoutGroup* g = h.Get(); g && g->IsActiveAndEnabled())
            groups.emplace_back(Depth(g->GetNode()), h);
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [d, h] : groups)
        if (LayoutGroup* g = h.Get()) g->LayoutNow();
}

}  // namespace engine
