/*
 * Works out which canvas governs a node, and keeps the node of a root screen canvas matched to the
 * screen or to its camera. The lookups climb the parents and count only enabled canvases; mode,
 * event camera and sort order are then read from the canvas they land on. Enabling the canvas and
 * changing its mode, camera or plane distance all end in PlaceRoot, which corrects rotation, scale
 * and position before it syncs the rect.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Describe(Fields<Canvas>& f) {
    f.Field("mode", &Canvas::mode_);
    f.Field("worldCamera", &Canvas::camera_);
    f.Field("planeDistance", &Canvas::planeDistance_);
    f.Field("sortingLayerName", &Canvas::sortingLayer_);
    f.Field("sortingOrder", &Canvas::sortingOrder_);
    f.Field("overrideSorting", &Canvas::overrideSorting_);
    f.Field("receivesPointer", &Canvas::receivesPointer_);
}

namespace {
bool Usable(const Camera* c) {
    return c && c->IsActiveAndEnabled();
}
}  // namespace

void Canvas::OnAttached() {
    UiRect* r = GetNode()->GetComponent<UiRect>();
    if (!r) r = GetNode()->AddComponent<UiRect>();
    r->driver_ = this;
}

void Canvas::OnEnable() {
    if (Engine* e = Engine::Current()) {
        e->Service<UiSystem>().AddCanvas(this);
        e->Service<PointerDispatcher>();  // pointer events run once there is UI
    }
    PlaceRoot();
}

void Canvas::OnDisable() {
    if (Engine* e = Engine::Current())
        if (UiSystem* ui = e->FindService<UiSystem>()) ui->RemoveCanvas(this);
}

void Canvas::SetMode(CanvasMode mode) {
    mode_ = mode;
    PlaceRoot();
}
void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = camera;
    PlaceRoot();
}
void Canvas::SetPlaneDistance(float d) {
    planeDistance_ = d;
    PlaceRoot();
}

Canvas* Canvas::NearestOf(const Node* node) {
    for (const Node* n = node; n; n = n->Parent())
        if (Canvas* c = n->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

// Keeps overwriting the match on the way up, so the outermost enabled canvas wins where NearestOf
// stops at the first.
Canvas* Canvas::RootOf(const Node* node) {
    Canvas* top = nullptr;
    for (const Node* n = node; n; n = n->Parent())
        if (Canvas* c = n->GetComponent<Canvas>(); c && c->Enabled()) top = c;
    return top;
}

bool Canvas::IsRootCanvas() const {
    const Node* p = GetNode()->Parent();
    return !p || !NearestOf(p);
}

// The search starts at the parent, so this canvas's own enabled state plays no part: with no
// enabled canvas above, even a disabled one is its own root.
Canvas* Canvas::RootCanvas() {
    const Node* p = GetNode()->Parent();
    Canvas* above = p ? RootOf(p) : nullptr;
    return above ? above : this;
}

// Climbs one enabled canvas at a time until one overrides the sorting or has none above it.
Canvas* Canvas::SortingCanvas() {
    if (overrideSorting_) return this;
    const Node* p = GetNode()->Parent();
    Canvas* parent = p ? NearestOf(p) : nullptr;
    return parent ? parent->SortingCanvas() : this;
}

CanvasMode Canvas::EffectiveMode() {
    Canvas* root = RootCanvas();
    // Tests the root's mode and camera; those set on a nested canvas have no effect here.
    if (root->mode_ == CanvasMode::ScreenCamera && !Usable(root->camera_.Get()))
        return CanvasMode::ScreenOverlay;
    return root->mode_;
}

Camera* Canvas::EventCamera() {
    Canvas* root = RootCanvas();
    switch (EffectiveMode()) {
        case CanvasMode::ScreenOverlay:
            return nullptr;
        case CanvasMode::ScreenCamera:
            return root->camera_.Get();
        case CanvasMode::World: {
            Camera* c = root->camera_.Get();
            return Usable(c) ? c : Camera::Main();
        }
    }
    return nullptr;
}

UiRect* Canvas::GetUiRect() const {
    return GetNode()->GetComponent<UiRect>();
}

Vec2 Canvas::Size() const {
    UiRect* r = GetUiRect();
    return r ? r->Size() : Vec2{};
}

bool Canvas::DrivesRect() const {
    return Enabled() && mode_ != CanvasMode::World && IsRootCanvas();
}

Vec2 Canvas::DrivenSize() const {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Canvas::PlaceRoot() {
    if (!DrivesRect()) return;
    Node* n = GetNode();
    Vec2 size = DrivenSize();
    // An overlay is centred on the screen at scale 1: 1920 by 1080 gives (960, 540, 0).
    Vec3 pos{size.x * 0.5f, size.y * 0.5f, 0};
    Quat rot;
    float scale = 1;
    if (EffectiveMode() == CanvasMode::ScreenCamera) {
        // Not null here: DrivesRect has made sure this canvas is its own root, and EffectiveMode
        // reports ScreenCamera only with a usable camera.
        Camera* cam = camera_.Get();
        Node* cn = cam->GetNode();
        rot = cn->Rotation();
        pos = cn->Position() + cn->Forward() * planeDistance_;
        scale = cam->ViewportSize().y / size.y;  // world units per screen pixel
    }
    // Written only on change, so reads do not keep dirtying the tree.
    if (!(n->Rotation() == rot)) n->SetRotation(rot);
    // The wanted scale is a world scale, so the parent's is divided out: 1 under a parent scaled
    // by 2 becomes a local 0.5. An axis the parent scales to 0 keeps the undivided value.
    Vec3 want{scale, scale, scale};
    if (Node* p = n->Parent()) {
        Vec3 ps = p->LossyScale();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        want = {div(scale, ps.x), div(scale, ps.y), div(scale, ps.z)};
    }
    if (!(n->LocalScale() == want)) n->SetLocalScale(want);
    if (!(n->Position() == pos)) n->SetPosition(pos);
    if (UiRect* r = GetUiRect()) r->Sync();  // takes the size, re-placing the rects below
}

}  // namespace engine
