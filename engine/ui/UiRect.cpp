/*
 * Turns anchors, pivot, anchored position and size delta into the node's local x and y, and reads
 * outside moves of the node back into the anchored position. Sync does both, by comparing the node
 * with what the last sync wrote. It runs lazily from getters and setters, and reading the parent's
 * rect syncs the parent first, so a sync climbs through the parent rects. Changes of shape also go
 * down the tree through Changed and SyncBelow.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"

namespace engine {

void UiRect::Describe(Fields<UiRect>& f) {
    f.Field("anchorMin", &UiRect::anchorMin_);
    f.Field("anchorMax", &UiRect::anchorMax_);
    f.Field("pivot", &UiRect::pivot_);
    f.Field("anchoredPosition", &UiRect::anchoredPos_);
    f.Field("sizeDelta", &UiRect::sizeDelta_);
}

void UiRect::OnAttached() {
    // Adopt the node's current place as the anchored position.
    Node* n = GetNode();
    if (Canvas* c = n->GetComponent<Canvas>()) driver_ = c;
    Rect pr = ParentRectNow();
    Vec3 lp = n->LocalPosition();
    written_ = {lp.x, lp.y};
    // Inverse of the placement in Sync, so attaching a rect does not move the node.
    anchoredPos_ = written_ - Reference(pr);
    lastParentRect_ = pr;
    lastParent_ = n->Parent();
}

void UiRect::OnAfterDeserialize() {
    // The read wrote the members directly: take the node's place as ours so
    // the sync below keeps the values read instead of re-deriving them.
    Node* n = GetNode();
    Vec3 lp = n->LocalPosition();
    written_ = {lp.x, lp.y};
    lastParentRect_ = ParentRectNow();
    lastParent_ = n->Parent();
    Changed();
}

bool UiRect::DrivenByCanvas() const {
    Canvas* c = driver_.Get();
    return c && c->DrivesRect();
}

UiRect* UiRect::ParentRect() const {
    Node* p = GetNode()->Parent();
    // Only the direct parent counts: a plain node in between cuts the rect off from those above.
    return p ? p->GetComponent<UiRect>() : nullptr;
}

Rect UiRect::ParentRectNow() const {
    UiRect* p = ParentRect();
    return p ? p->GetRect() : Rect{};
}

Vec2 UiRect::Reference(const Rect& p) const {
    // For a parent 200 wide with its left edge at -100, anchors 0 and 1 and a pivot of 0.25 give
    // -100 + 200 * 0.25 = -50.
    return {p.x + p.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
            p.y + p.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

void UiRect::Sync() const {
    Node* n = GetNode();
    Node* parent = n->Parent();
    Vec3 lp = n->LocalPosition();
    Vec2 cur{lp.x, lp.y};
    if (DrivenByCanvas()) {
        // The canvas places the node; its rect is the canvas size.
        Vec2 size = driver_->DrivenSize();
        anchoredPos_ = written_ = cur;
        lastParentRect_ = {};
        lastParent_ = parent;
        if (!(size == sizeDelta_)) {  // the screen changed size
            // Stored before the walk: the children read this rect, which enters Sync again, and
            // the now equal size ends it there.
            sizeDelta_ = size;
            SyncBelow();
        }
        return;
    }
    Rect pr = ParentRectNow();
    bool reparented = lastParent_.Get() != parent;
    if (cur != written_) {
        // Moved from outside: the local position is in the parent's space it
        // was set against (the new one after a re-parent).
        anchoredPos_ = cur - Reference(reparented ? pr : lastParentRect_);
    }
    Vec2 want = Reference(pr) + anchoredPos_;
    if (want != cur) n->SetLocalPosition({want.x, want.y, lp.z});
    written_ = want;
    lastParentRect_ = pr;
    lastParent_ = parent;
}

void UiRect::Refresh() const {
    // The root canvas goes first, since the rects below take their place from it.
    if (Canvas* root = Canvas::RootOf(GetNode())) root->PlaceRoot();
    Sync();
}

void UiRect::Changed() {
    Sync();
    SyncBelow();
}

void UiRect::SyncBelow() const {
    // Children are placed against this rect; re-place every rect below,
    // stopping at nodes without one (their children see no change).
    auto walk = [](auto& self, Node* n) -> void {
        for (int i = 0; i < n->ChildCount(); ++i) {
            Node* c = n->GetChild(i);
            if (UiRect* r = c->GetComponent<UiRect>()) {
                r->Sync();
                self(self, c);
            }
        }
    };
    walk(walk, GetNode());
}

// ---- placement values ------------------------------------------------------------

void UiRect::SetAnchorMin(Vec2 v) {
    // Takes in an outside move while the old anchors still hold; read after the change, it would
    // be measured from the wrong reference point. The other setters sync first for the same
    // reason.
    Sync();
    anchorMin_ = v;
    Changed();
}
void UiRect::SetAnchorMax(Vec2 v) {
    Sync();
    anchorMax_ = v;
    Changed();
}
void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}
void UiRect::SetPivot(Vec2 v) {
    Sync();
    pivot_ = v;
    Changed();
}

Vec2 UiRect::AnchoredPosition() const {
    Sync();
    return anchoredPos_;
}
void UiRect::SetAnchoredPosition(Vec2 v) {
    Sync();
    anchoredPos_ = v;
    Sync();  // a move keeps the size: the rects below stay where they are
}
Vec3 UiRect::AnchoredPosition3D() const {
    Sync();
    return {anchoredPos_.x, anchoredPos_.y, GetNode()->LocalPosition().z};
}
void UiRect::SetAnchoredPosition3D(Vec3 v) {
    Sync();
    anchoredPos_ = {v.x, v.y};
    Vec3 lp = GetNode()->LocalPosition();
    // Writing back the x and y that Sync left keeps the next Sync from taking this for an outside
    // move and overwriting the new anchored position.
    GetNode()->SetLocalPosition({lp.x, lp.y, v.z});  // x and y are still ours
    Sync();
}
Vec2 UiRect::SizeDelta() const {
    Sync();
    return sizeDelta_;
}
void UiRect::SetSizeDelta(Vec2 v) {
    Sync();
    sizeDelta_ = v;
    Changed();
}

Vec2 UiRect::OffsetMin() const {
    Sync();
    return {anchoredPos_.x - sizeDelta_.x * pivot_.x, anchoredPos_.y - sizeDelta_.y * pivot_.y};
}
Vec2 UiRect::OffsetMax() const {
    Sync();
    return {anchoredPos_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPos_.y + sizeDelta_.y * (1 - pivot_.y)};
}
void UiRect::SetOffsetMin(Vec2 v) {
    Vec2 max = OffsetMax();
    sizeDelta_ = max - v;
    // Size 100, pivot 0.5 and position 0 span -50 to 50. Setting the minimum to -30 gives size 80
    // and position -30 + 40 = 10, so the maximum stays at 50.
    anchoredPos_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
    Changed();
}
void UiRect::SetOffsetMax(Vec2 v) {
    Vec2 min = OffsetMin();
    sizeDelta_ = v - min;
    anchoredPos_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
    Changed();
}

// ---- size and corners ------------------------------------------------------------

Vec2 UiRect::Size() const {
    Sync();
    if (DrivenByCanvas()) return sizeDelta_;
    // Fresh from the Sync above, which has just stored the parent's rect.
    Rect pr = lastParentRect_;
    return {(anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y};
}

Rect UiRect::GetRect() const {
    Vec2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void UiRect::SetSize(Axis axis, float size) {
    Sync();
    // The delta is what the anchors' span leaves over: in a parent 200 wide with anchors 0 and 1,
    // a size of 150 needs a delta of -50.
    Rect pr = lastParentRect_;
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * pr.width;
    else
        sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * pr.height;
    Changed();
}

void UiRect::SetSize(Vec2 size) {
    Sync();
    Rect pr = lastParentRect_;
    sizeDelta_ = {size.x - (anchorMax_.x - anchorMin_.x) * pr.width,
                  size.y - (anchorMax_.y - anchorMin_.y) * pr.height};
    Changed();
}

void UiRect::PlaceFromTopLeft(Vec2 inset, Vec2 size) {
    Sync();
    Vec2 corner{0, 1};
    // Insets count downwards but local y goes up, hence the minus: inset 10, height 40 and pivot
    // 0.5 give y = -(10 + 20) = -30.
    Vec2 pos{inset.x + size.x * pivot_.x, -(inset.y + size.y * (1 - pivot_.y))};
    // Layouts run every frame: an unchanged place writes nothing.
    if (anchorMin_ == corner && anchorMax_ == corner && sizeDelta_ == size && anchoredPos_ == pos)
        return;
    anchorMin_ = anchorMax_ = corner;
    sizeDelta_ = size;
    anchoredPos_ = pos;
    Changed();
}

std::array<Vec3, 4> UiRect::LocalCorners() const {
    Rect r = GetRect();
    return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.y + r.height, 0}, Vec3{r.x + r.width, r.y + r.height, 0},
            Vec3{r.x + r.width, r.y, 0}};
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    // The corners go through the node's world transform, so the canvas and this node must be
    // placed before it is read.
    Refresh();
    auto c = LocalCorners();
    const Node* n = GetNode();
    for (Vec3& p : c) p = n->TransformPoint(p);
    return c;
}

}  // namespace engine
