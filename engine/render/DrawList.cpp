#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Geometry2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void DrawList::Clear() {
    width = height = 0;
    clearColor = Color::Black();
    vertices.clear();
    indices.clear();
    commands.clear();
    texts.clear();
    clips.clear();
    labels.clear();
}

namespace {

// More tiles than this in one image is a sprite far too small for its rect:
// it is drawn stretched instead of flooding the list.
constexpr int kMaxTiles = 4096;

// A corner of a polygon being cut. x and y are world XY (with the world z
// carried along) for sprites, the rect's 0..1 fractions for UI; both become
// screen points (from the bottom-left) before they are listed.
struct PolyVertex {
    float x = 0, y = 0, z = 0, u = 0, v = 0;
};

PolyVertex Mix(const PolyVertex& a, const PolyVertex& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

using Poly = std::vector<PolyVertex>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float Area(const PolyVertex* p, size_t n) {
    float twice = 0;
    for (size_t i = 0; i < n; ++i) {
        const PolyVertex& a = p[i];
        const PolyVertex& b = p[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

// Keeps the part of a convex polygon where side * cross(dir, p - origin) >= 0:
// side 1 keeps what lies left of the directed line, -1 what lies right.
void ClipByLine(const Poly& in, Vec2 origin, Vec2 dir, float side, Poly& out) {
    out.clear();
    size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const PolyVertex& a = in[i];
        const PolyVertex& b = in[(i + 1) % n];
        float da = side * Cross(dir, {a.x - origin.x, a.y - origin.y});
        float db = side * Cross(dir, {b.x - origin.x, b.y - origin.y});
        if (da >= 0) out.push_back(a);
        if ((da > 0 && db < 0) || (da < 0 && db > 0)) out.push_back(Mix(a, b, da / (da - db)));
    }
}

// Convex polygons in one buffer.
struct PieceSet {
    std::vector<PolyVertex> points;
    std::vector<uint32_t> starts;

    void Clear() {
        points.clear();
        starts.clear();
    }
    size_t Count() const { return starts.size(); }
    uint32_t Begin(size_t i) const { return starts[i]; }
    uint32_t End(size_t i) const {
        return i + 1 < starts.size() ? starts[i + 1] : static_cast<uint32_t>(points.size());
    }
    void Add(const PolyVertex* p, size_t n) {
        starts.push_back(static_cast<uint32_t>(points.size()));
        points.insert(points.end(), p, p + n);
    }
    void Add(const Poly& p) { Add(p.data(), p.size()); }
};

struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

uint8_t To8(float v) {
    if (!(v > 0)) return 0;  // NaN too
    return static_cast<uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

Rgba8 ToRgba(Color c) {
    return {To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width),
          y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Screen points (from the bottom-left) to their bounds in target pixels from the top-left.
Rect FlippedBounds(const Vec2* p, size_t n, float height) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return {x0, height - y1, x1 - x0, y1 - y0};
}

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Texture coordinates of a sprite's rect. Atlas rects are authored in image
// pixels with y down from the top row, as image files store them, so they
// map straight onto uvs from the texture's top-left.
struct UvRect {
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
};

UvRect UvOf(const Sprite& s) {
    const Texture* t = s.GetTexture().get();
    if (!t || t->width <= 0 || t->height <= 0) return {};
    Rect r = s.PixelRect();
    float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
    return {r.x / w, (r.x + r.width) / w, r.y / h, (r.y + r.height) / h};
}

// A sprite whose texture is unknown has no pixels to show: it is drawn as a
// placeholder, as a renderer with no sprite is.
bool HasPixels(const Sprite* s) {
    return s && s->GetTexture() && s->GetTexture()->width > 0 && s->GetTexture()->height > 0;
}

// Convex hull, counter-clockwise, of `pts` (reordered) appended to `out`;
// fewer than three corners when the points span no area.
size_t AppendHull(std::vector<Vec2>& pts, std::vector<Vec2>& out) {
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    size_t base = out.size();
    if (pts.size() < 3) return 0;
    auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return Cross(a - o, b - o); };
    for (Vec2 p : pts) {
        while (out.size() >= base + 2 && turn(out[out.size() - 2], out.back(), p) <= 0)
            out.pop_back();
        out.push_back(p);
    }
    size_t lower = out.size() + 1;
    for (size_t i = pts.size() - 1; i-- > 0;) {
        Vec2 p = pts[i];
        while (out.size() >= lower && turn(out[out.size() - 2], out.back(), p) <= 0) out.pop_back();
        out.push_back(p);
    }
    out.pop_back();  // the first point again
    size_t n = out.size() - base;
    if (n < 3) out.resize(base);
    return n < 3 ? 0 : n;
}

struct MaskShape {
    uint32_t first = 0, count = 0;  // counter-clockwise corners in the mask point buffer
    Rect bounds;
};

// One thing drawn among the world items: a sprite renderer or a run of a
// canvas's graphics.
struct WorldItem {
    float depth = 0;
    int layerRank = 0;
    int sortingOrder = 0;
    float distance = 0;
    int seq = 0;  // hierarchy order
    SpriteRenderer* renderer = nullptr;
    Camera* camera = nullptr;
    uint32_t uiBegin = 0, uiEnd = 0;  // the canvas's graphics in the UI draw list
};

bool DrawsBefore(const WorldItem& a, const WorldItem& b) {
    return std::tie(a.depth, a.layerRank, a.sortingOrder, b.distance, a.seq) <
           std::tie(b.depth, b.layerRank, b.sortingOrder, a.distance, b.seq);
}

// A UI rect on screen: the screen point at fractions (s, t) of the rect is
// origin + ex * s + ey * t (cameras are orthographic, so this is exact).
struct ScreenQuad {
    Vec2 origin, ex, ey;
    Rect bounds;  // target pixels from the top-left
    Rect local;   // the rect in its own units
    Vec2 At(float s, float t) const { return origin + ex * s + ey * t; }
};

}  // namespace

struct DrawListBuilder::Scratch {
    std::vector<WorldItem> sprites, canvases, merged;
    std::vector<std::pair<uint32_t, uint32_t>> overlays;  // UI draw list ranges
    std::vector<UiSystem::DrawItem> ui;
    std::vector<std::pair<const Canvas*, int>> canvasSeq;
    std::vector<Vec2> hullIn, maskPoints;
    std::vector<MaskShape> masks;
    Poly poly, part, cut, rest;
    PieceSet pieces, work, next;
    std::vector<Vec2> screen;
    size_t textCount = 0, labelCount = 0;
    std::vector<Handle<Node>> logged;
    // The frame's state.
    Camera* main = nullptr;
    float clearDepth = 0;
    bool haveClear = false;
};

DrawListBuilder::DrawListBuilder() : s_(std::make_unique<Scratch>()) {}
DrawListBuilder::~DrawListBuilder() = default;

class DrawListBuilder::Frame {
public:
    Frame(Scratch& s, DrawList& out) : s_(s), out_(out) {
        height_ = static_cast<float>(out.height);
        target_ = {0, 0, static_cast<float>(out.width), height_};
    }

    void Run() {
        Collect();
        CollectCanvases();
        Order();
        for (const WorldItem& w : s_.merged) {
            if (w.renderer)
                DrawSprite(*w.renderer, *w.camera);
            else
                DrawGraphics(w.uiBegin, w.uiEnd);
        }
        for (auto [b, e] : s_.overlays) DrawGraphics(b, e);
    }

private:
    // ---- gathering --------------------------------------------------------

    // Renderers, masks and cameras of the loaded scenes, in hierarchy order.
    void Collect() {
        s_.sprites.clear();
        s_.canvasSeq.clear();
        s_.maskPoints.clear();
        s_.masks.clear();
        s_.main = Camera::Main();
        layers_ = &SortingLayers::Get();
        SceneManager& scenes = Engine::Get().Scenes();
        int seq = 0;
        auto scene = [&](Scene* sc) {
            if (!sc) return;
            for (int i = 0; i < sc->RootCount(); ++i) Walk(sc->GetRoot(i), seq);
        };
        for (int i = 0; i < scenes.SceneCount(); ++i) scene(scenes.GetSceneAt(i));
        scene(scenes.PersistentScene());
    }

    void Walk(Node* n, int& seq) {
        if (!n->ActiveInHierarchy()) return;
        int mine = seq++;
        for (auto& owned : n->Components()) {
            Component* c = owned.get();
            if (c->IsDestroying()) continue;
            if (auto* r = dynamic_cast<SpriteRenderer*>(c)) {
                if (r->Enabled()) AddRenderer(*r, mine);
            } else if (auto* m = dynamic_cast<SpriteMask*>(c)) {
                if (m->Enabled() && m->sprite) AddMask(*m);
            } else if (auto* cam = dynamic_cast<Camera*>(c)) {
                // The lowest depth clears; the first in the hierarchy among equals.
                if (cam->Enabled() && (!s_.haveClear || cam->depth < s_.clearDepth)) {
                    s_.haveClear = true;
                    s_.clearDepth = cam->depth;
                    out_.clearColor = cam->background;
                }
            } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
                s_.canvasSeq.emplace_back(cv, mine);
            }
        }
        for (int i = 0; i < n->ChildCount(); ++i) Walk(n->GetChild(i), seq);
    }

    void AddRenderer(SpriteRenderer& r, int seq) {
        Camera* cam = s_.main;
        if (!cam) return;  // nothing sees the world
        if (!r.sprite && r.Size() == Vec2{}) return;
        Node* cn = cam->GetNode();
        WorldItem w;
        w.depth = cam->depth;
        w.layerRank = layers_->Rank(r.sortingLayerName);
        w.sortingOrder = r.sortingOrder;
        w.distance = Vec3::Dot(r.GetNode()->Position() - cn->Position(), cn->Forward());
        w.seq = seq;
        w.renderer = &r;
        w.camera = cam;
        s_.sprites.push_back(w);
    }

    void AddMask(const SpriteMask& m) {
        const Mat4& world = m.GetNode()->LocalToWorld();
        const Sprite& sp = *m.sprite;
        s_.hullIn.clear();
        if (sp.Outline().empty()) {
            Rect b = sp.Bounds();
            for (Vec2 p : {Vec2{b.x, b.y}, Vec2{b.x, b.y + b.height},
                           Vec2{b.x + b.width, b.y + b.height}, Vec2{b.x + b.width, b.y}})
                s_.hullIn.push_back(TransformXY(world, p));
        } else {
            for (Vec2 p : sp.Outline()) s_.hullIn.push_back(TransformXY(world, p));
        }
        for (Vec2 p : s_.hullIn)
            if (!Finite(p)) return;
        MaskShape shape;
        shape.first = static_cast<uint32_t>(s_.maskPoints.size());
        shape.count = static_cast<uint32_t>(AppendHull(s_.hullIn, s_.maskPoints));
        if (shape.count == 0) return;  // a mask scaled to nothing covers nothing
        const Vec2* p = &s_.maskPoints[shape.first];
        Vec2 lo = p[0], hi = p[0];
        for (uint32_t i = 1; i < shape.count; ++i) {
            lo = {std::min(lo.x, p[i].x), std::min(lo.y, p[i].y)};
            hi = {std::max(hi.x, p[i].x), std::max(hi.y, p[i].y)};
        }
        shape.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        s_.masks.push_back(shape);
    }

    // The graphics of each sorting canvas, split into the world items and
    // the overlays (already in their order).
    void CollectCanvases() {
        s_.canvases.clear();
        s_.overlays.clear();
        s_.ui.clear();
        UiSystem* ui = Engine::Get().FindService<UiSystem>();
        if (!ui) return;
        ui->DrawList(s_.ui);
        const auto& items = s_.ui;
        for (size_t i = 0; i < items.size();) {
            size_t j = i;
            Canvas* c = items[i].canvas;
            while (j < items.size() && items[j].canvas == c) ++j;
            UiSystem::SortKey key = UiSystem::SortKeyOf(c);
            auto range =
                std::pair<uint32_t, uint32_t>(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
            if (key.band == 1) {
                s_.overlays.push_back(range);
            } else if (items[i].camera) {  // a world canvas with no camera is seen by none
                WorldItem w;
                w.depth = key.depth;
                w.layerRank = key.layerRank;
                w.sortingOrder = key.sortingOrder;
                w.distance = key.distance;
                w.seq = INT_MAX;
                for (auto& [cv, seq] : s_.canvasSeq)
                    if (cv == c) w.seq = seq;
                w.uiBegin = range.first;
                w.uiEnd = range.second;
                s_.canvases.push_back(w);
            }
            i = j;
        }
    }

    // Sprites sorted by their keys; canvases keep the UI system's order (the
    // one pointer hits use) and are merged in among the sprites.
    void Order() {
        auto& sp = s_.sprites;
        std::sort(sp.begin(), sp.end(),
                  DrawsBefore);  // seq makes keys unique: no stable sort needed
        auto& cv = s_.canvases;
        s_.merged.clear();
        size_t i = 0, j = 0;
        while (i < sp.size() || j < cv.size()) {
            if (j == cv.size() || (i < sp.size() && !DrawsBefore(cv[j], sp[i])))
                s_.merged.push_back(sp[i++]);
            else
                s_.merged.push_back(cv[j++]);
        }
    }

    // ---- sprites ----------------------------------------------------------

    void DrawSprite(SpriteRenderer& r, const Camera& cam) {
        Rgba8 col = ToRgba(r.color);
        if (col.a == 0) return;
        Rect lb = r.LocalBounds();
        if (lb.width == 0 || lb.height == 0) return;
        const Sprite* sprite = r.sprite.get();
        bool placeholder = !HasPixels(sprite);
        UvRect uv = sprite && !placeholder ? UvOf(*sprite) : UvRect{};
        // A flip mirrors the quad (LocalBounds) and the picture on it.
        float uL = r.flipX ? uv.u1 : uv.u0, uR = r.flipX ? uv.u0 : uv.u1;
        float vB = r.flipY ? uv.vTop : uv.vBottom, vT = r.flipY ? uv.vBottom : uv.vTop;

        // The corners WorldCorners() gives, with their world z for the camera.
        const Mat4& m = r.GetNode()->LocalToWorld();
        auto corner = [&](float x, float y, float u, float v) {
            Vec3 w = m.MultiplyPoint({x, y, 0});
            return PolyVertex{w.x, w.y, w.z, u, v};
        };
        Poly& quad = s_.poly;
        quad.clear();
        quad.push_back(corner(lb.x, lb.y, uL, vB));
        quad.push_back(corner(lb.x, lb.y + lb.height, uL, vT));
        quad.push_back(corner(lb.x + lb.width, lb.y + lb.height, uR, vT));
        quad.push_back(corner(lb.x + lb.width, lb.y, uR, vB));

        PieceSet& pieces = s_.pieces;
        pieces.Clear();
        switch (r.maskInteraction) {
            case MaskInteraction::None:
                pieces.Add(quad);
                break;
            case MaskInteraction::VisibleInsideMask:
                InsideMasks(quad, pieces);
                break;
            case MaskInteraction::VisibleOutsideMask:
                OutsideMasks(quad, pieces);
                break;
        }
        if (pieces.Count() == 0) return;
        for (PolyVertex& p : pieces.points) {
            Vec3 sp = cam.WorldToScreenPoint({p.x, p.y, p.z});
            p.x = sp.x;
            p.y = sp.y;
        }
        const Texture* tex = placeholder ? nullptr : sprite->GetTexture().get();
        Emit(pieces, col, tex, nullptr, placeholder, r.GetNode());
    }

    static Rect PolyBounds(const Poly& p) {
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const PolyVertex& v : p) {
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // `cur` cut to the inside of a mask; false when nothing is left.
    bool IntersectMask(Poly& cur, const MaskShape& m, float minArea) {
        const Vec2* p = &s_.maskPoints[m.first];
        for (uint32_t i = 0; i < m.count && cur.size() >= 3; ++i) {
            ClipByLine(cur, p[i], p[(i + 1) % m.count] - p[i], 1, s_.rest);
            std::swap(cur, s_.rest);
        }
        return cur.size() >= 3 && Area(cur.data(), cur.size()) > minArea;
    }

    // Every piece of `in` minus a mask, into `out`: the part of a piece inside
    // edges 0..i-1 and outside edge i is one convex piece of what remains.
    void SubtractMask(const PieceSet& in, const MaskShape& m, PieceSet& out, float minArea) {
        out.Clear();
        const Vec2* mp = &s_.maskPoints[m.first];
        for (size_t k = 0; k < in.Count(); ++k) {
            const PolyVertex* b = &in.points[in.Begin(k)];
            size_t n = in.End(k) - in.Begin(k);
            Poly& cur = s_.cut;
            cur.assign(b, b + n);
            if (!Overlaps(PolyBounds(cur), m.bounds)) {
                out.Add(cur);
                continue;
            }
            for (uint32_t i = 0; i < m.count && cur.size() >= 3; ++i) {
                Vec2 o = mp[i], dir = mp[(i + 1) % m.count] - mp[i];
                ClipByLine(cur, o, dir, -1, s_.rest);
                if (s_.rest.size() >= 3 && Area(s_.rest.data(), s_.rest.size()) > minArea)
                    out.Add(s_.rest);
                ClipByLine(cur, o, dir, 1, s_.rest);
                std::swap(cur, s_.rest);
            }
        }
    }

    // Where some mask covers the quad; overlapping masks do not draw twice.
    void InsideMasks(const Poly& quad, PieceSet& out) {
        float minArea = Area(quad.data(), quad.size()) * 1e-6f;
        Rect qb = PolyBounds(quad);
        for (size_t k = 0; k < s_.masks.size(); ++k) {
            const MaskShape& m = s_.masks[k];
            if (!Overlaps(qb, m.bounds)) continue;
            Poly& part = s_.part;
            part = quad;
            if (!IntersectMask(part, m, minArea)) continue;
            s_.work.Clear();
            s_.work.Add(part);
            for (size_t j = 0; j < k && s_.work.Count() > 0; ++j) {
                SubtractMask(s_.work, s_.masks[j], s_.next, minArea);
                std::swap(s_.work, s_.next);
            }
            for (size_t i = 0; i < s_.work.Count(); ++i)
                out.Add(&s_.work.points[s_.work.Begin(i)], s_.work.End(i) - s_.work.Begin(i));
        }
    }

    void OutsideMasks(const Poly& quad, PieceSet& out) {
        float minArea = Area(quad.data(), quad.size()) * 1e-6f;
        s_.work.Clear();
        s_.work.Add(quad);
        for (const MaskShape& m : s_.masks) {
            if (s_.work.Count() == 0) break;
            SubtractMask(s_.work, m, s_.next, minArea);
            std::swap(s_.work, s_.next);
        }
        for (size_t i = 0; i < s_.work.Count(); ++i)
            out.Add(&s_.work.points[s_.work.Begin(i)], s_.work.End(i) - s_.work.Begin(i));
    }

    // ---- UI ---------------------------------------------------------------

    void DrawGraphics(uint32_t begin, uint32_t end) {
        for (uint32_t i = begin; i < end; ++i) {
            const UiSystem::DrawItem& item = s_.ui[i];
            if (auto* img = dynamic_cast<Image*>(item.graphic))
                DrawImage(*img, item.camera);
            else if (auto* text = dynamic_cast<Text*>(item.graphic))
                DrawTextItem(*text, item.camera);
            // The engine has no other graphics; a subclass of neither has
            // nothing this list knows how to show.
        }
    }

    bool Place(const Graphic& g, const Camera* cam, ScreenQuad& q) {
        UiRect* r = g.GetUiRect();
        if (!r) return false;
        std::array<Vec3, 4> wc = r->WorldCorners();  // brings the rect up to date first
        q.local = r->GetRect();
        if (q.local.width <= 0 || q.local.height <= 0) return false;
        Vec2 s[4];
        for (int i = 0; i < 4; ++i) {
            s[i] = WorldToScreenPoint(cam, wc[static_cast<size_t>(i)]);
            if (!Finite(s[i])) {
                LogOnce(g.GetNode(), "has no finite place on the screen; not drawn");
                return false;
            }
        }
        q.origin = s[0];
        q.ex = s[3] - s[0];
        q.ey = s[1] - s[0];
        q.bounds = FlippedBounds(s, 4, height_);
        return q.bounds.width > 0 && q.bounds.height > 0;
    }

    // The intersection of the rects of every enabled clip at or above the
    // node; false when there is none.
    bool ClipOf(const Node* node, const Camera* cam, Rect& clip) {
        bool any = false;
        for (const Node* n = node; n; n = n->Parent()) {
            RectClip* rc = n->GetComponent<RectClip>();
            if (!rc || !rc->IsActiveAndEnabled()) continue;
            UiRect* r = n->GetComponent<UiRect>();
            if (!r) continue;
            std::array<Vec3, 4> wc = r->WorldCorners();
            Vec2 s[4];
            for (int i = 0; i < 4; ++i) s[i] = WorldToScreenPoint(cam, wc[static_cast<size_t>(i)]);
            Rect b = FlippedBounds(s, 4, height_);
            clip = any ? Intersect(clip, b) : b;
            any = true;
        }
        return any;
    }

    // The clip for a graphic, or false when it is not to be listed at all
    // (off the target, or outside its clip).
    bool Visible(const Graphic& g, const Camera* cam, const Rect& bounds, Rect& clip,
                 bool& clipped) {
        if (!Overlaps(bounds, target_)) return false;
        clipped = ClipOf(g.GetNode(), cam, clip);
        return !clipped || Overlaps(bounds, clip);
    }

    void DrawImage(const Image& img, const Camera* cam) {
        Color c = img.GetColor();
        c.a = img.EffectiveAlpha();
        Rgba8 col = ToRgba(c);
        if (col.a == 0) return;
        ScreenQuad q;
        if (!Place(img, cam, q)) return;
        Rect clip;
        bool clipped = false;
        if (!Visible(img, cam, q.bounds, clip, clipped)) return;

        const Sprite* sprite = img.ActiveSprite().get();
        bool placeholder = sprite && !HasPixels(sprite);
        UvRect uv = sprite && !placeholder ? UvOf(*sprite) : UvRect{0, 0, 0, 0};
        PieceSet& pieces = s_.pieces;
        pieces.Clear();
        auto at = [&](float s, float t) {
            return PolyVertex{s, t, 0, Lerp(uv.u0, uv.u1, s), Lerp(uv.vBottom, uv.vTop, t)};
        };
        auto rect = [&](float s0, float t0, float s1, float t1) {
            PolyVertex v[4] = {at(s0, t0), at(s0, t1), at(s1, t1), at(s1, t0)};
            pieces.Add(v, 4);
        };
        switch (img.GetType()) {
            case Image::Type::Simple:
            case Image::Type::Sliced:  // sprites carry no borders: stretched as simple
                rect(0, 0, 1, 1);
                break;
            case Image::Type::Tiled:
                // Without a sprite there is nothing to repeat: a solid rect.
                if (!sprite || placeholder || !Tiles(img, *sprite, q.local, uv, pieces))
                    rect(0, 0, 1, 1);
                break;
            case Image::Type::Filled:
                Fill(img, rect, at, pieces);
                break;
        }
        if (pieces.Count() == 0) return;
        for (PolyVertex& p : pieces.points) {
            Vec2 s = q.At(p.x, p.y);
            p.x = s.x;
            p.y = s.y;
        }
        const Texture* tex = sprite && !placeholder ? sprite->GetTexture().get() : nullptr;
        Emit(pieces, col, tex, clipped ? &clip : nullptr, placeholder, img.GetNode());
    }

    // Whole tiles of the sprite's size from the rect's bottom-left corner,
    // the last row and column cut with their uvs. False: draw it stretched.
    bool Tiles(const Image& img, const Sprite& sp, const Rect& local, const UvRect& uv,
               PieceSet& pieces) {
        float ppu = sp.PixelsPerUnit();
        if (!(ppu > 0)) return false;
        float k = Image::kReferencePixelsPerUnit / ppu;
        float tw = sp.PixelRect().width * k, th = sp.PixelRect().height * k;
        if (!(tw > 0 && th > 0)) return false;
        // A hair's slack, so a rect of exactly n tiles gets no sliver column.
        float fx = std::ceil(local.width / tw - 1e-4f), fy = std::ceil(local.height / th - 1e-4f);
        if (!(fx * fy <= static_cast<float>(kMaxTiles))) {
            LogOnce(img.GetNode(), "would repeat its sprite too many times; drawn stretched");
            return false;
        }
        int nx = std::max(1, static_cast<int>(fx)), ny = std::max(1, static_cast<int>(fy));
        float ds = tw / local.width, dt = th / local.height;  // a tile in rect fractions
        for (int j = 0; j < ny; ++j) {
            float t0 = static_cast<float>(j) * dt, t1 = std::min(1.0f, t0 + dt);
            float vt = Lerp(uv.vBottom, uv.vTop, (t1 - t0) / dt);
            for (int i = 0; i < nx; ++i) {
                float s0 = static_cast<float>(i) * ds, s1 = std::min(1.0f, s0 + ds);
                float ur = Lerp(uv.u0, uv.u1, (s1 - s0) / ds);
                PolyVertex v[4] = {{s0, t0, 0, uv.u0, uv.vBottom},
                                   {s0, t1, 0, uv.u0, vt},
                                   {s1, t1, 0, ur, vt},
                                   {s1, t0, 0, ur, uv.vBottom}};
                pieces.Add(v, 4);
            }
        }
        return true;
    }

    template <class RectFn, class AtFn>
    void Fill(const Image& img, RectFn& rect, AtFn& at, PieceSet& pieces) {
        float a = img.FillAmount();
        if (!(a > 0)) return;
        if (a >= 1) {
            rect(0, 0, 1, 1);
            return;
        }
        int origin = ((img.FillOrigin() % 4) + 4) % 4;
        bool cw = img.FillClockwise();
        switch (img.GetFillMethod()) {
            case Image::FillMethod::Horizontal:
                if (origin == 1)
                    rect(1 - a, 0, 1, 1);
                else
                    rect(0, 0, a, 1);
                return;
            case Image::FillMethod::Vertical:
                if (origin == 1)
                    rect(0, 1 - a, 1, 1);
                else
                    rect(0, 0, 1, a);
                return;
            case Image::FillMethod::Radial90: {
                // Centre at the origin corner; the sweep covers the quarter
                // from angle `inner` counter-clockwise.
                static constexpr Vec2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                static constexpr float kInner[4] = {0, 270, 180, 90};
                Radial(kCorner[origin], cw ? kInner[origin] + 90 : kInner[origin], 90 * a, cw, at,
                       pieces);
                return;
            }
            case Image::FillMethod::Radial180: {
                static constexpr Vec2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
                static constexpr float kInner[4] = {0, 270, 180, 90};
                Radial(kEdge[origin], cw ? kInner[origin] + 180 : kInner[origin], 180 * a, cw, at,
                       pieces);
                return;
            }
            case Image::FillMethod::Radial360: {
                static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
                Radial({0.5f, 0.5f}, kStart[origin], 360 * a, cw, at, pieces);
                return;
            }
        }
    }

    // The rect's part swept from `start` degrees by `sweep` degrees about
    // `centre` (rect fractions), as wedges of at most 90 degrees, each the
    // rect cut by its two bounding rays.
    template <class AtFn>
    void Radial(Vec2 centre, float start, float sweep, bool cw, AtFn& at, PieceSet& pieces) {
        int n = std::max(1, static_cast<int>(std::ceil(sweep / 90 - 1e-4f)));
        float sign = cw ? -1.0f : 1.0f;
        for (int i = 0; i < n; ++i) {
            float a0 = start + sign * sweep * static_cast<float>(i) / static_cast<float>(n);
            float a1 = start + sign * sweep * static_cast<float>(i + 1) / static_cast<float>(n);
            float lo = std::min(a0, a1) * kDeg2Rad, hi = std::max(a0, a1) * kDeg2Rad;
            Poly& p = s_.poly;
            p.assign({at(0, 0), at(0, 1), at(1, 1), at(1, 0)});
            ClipByLine(p, centre, {std::cos(lo), std::sin(lo)}, 1, s_.rest);
            ClipByLine(s_.rest, centre, {std::cos(hi), std::sin(hi)}, -1, p);
            if (p.size() >= 3 && Area(p.data(), p.size()) > 1e-7f) pieces.Add(p);
        }
    }

    void DrawTextItem(const Text& t, const Camera* cam) {
        if (t.GetText().empty()) return;
        float group = UiGroup::Combined(t.GetNode()).alpha;
        Color c = t.GetColor();
        c.a = t.EffectiveAlpha();
        if (To8(c.a) == 0) return;
        ScreenQuad q;
        if (!Place(t, cam, q)) return;
        Rect clip;
        bool clipped = false;
        if (!Visible(t, cam, q.bounds, clip, clipped)) return;

        DrawText& d = NextText();
        d.text = t.GetText();
        d.rich = t.RichText();
        d.font = t.FontName();
        // Font units are the rect's: the rect's on-screen height scales them.
        d.fontPixels = static_cast<float>(t.FontSize()) * q.ey.Length() / q.local.height;
        d.fontSize = static_cast<float>(t.FontSize());
        d.lineSpacing = t.LineSpacing();
        d.alignment = t.Alignment();
        d.wraps = t.Wraps();
        d.color = c;
        d.outline = t.HasOutline();
        d.outlineColor = t.OutlineColor();
        d.outlineColor.a *= group;
        d.box = q.bounds;

        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.text = static_cast<uint32_t>(s_.textCount - 1);
        cmd.clip = clipped ? ClipIndex(clip) : -1;
        cmd.bounds = q.bounds;
        out_.commands.push_back(cmd);
    }

    // ---- listing ----------------------------------------------------------

    // Lists convex pieces in screen points as one mesh, merged into the
    // previous command when it draws the same texture under the same clip.
    void Emit(const PieceSet& pieces, Rgba8 col, const Texture* tex, const Rect* clip,
              bool placeholder, const Node* node) {
        s_.screen.clear();
        for (const PolyVertex& p : pieces.points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                LogOnce(node, "has no finite place on the screen; not drawn");
                return;
            }
            s_.screen.push_back({p.x, p.y});
        }
        Rect bounds = FlippedBounds(s_.screen.data(), s_.screen.size(), height_);
        if (!Overlaps(bounds, target_)) return;
        if (clip && !Overlaps(bounds, *clip)) return;

        auto base = static_cast<int>(out_.vertices.size());
        auto first = static_cast<uint32_t>(out_.indices.size());
        for (const PolyVertex& p : pieces.points)
            out_.vertices.push_back({p.x, height_ - p.y, col.r, col.g, col.b, col.a, p.u, p.v});
        for (size_t k = 0; k < pieces.Count(); ++k) {
            int b = base + static_cast<int>(pieces.Begin(k));
            int n = static_cast<int>(pieces.End(k) - pieces.Begin(k));
            for (int i = 1; i + 1 < n; ++i) {
                out_.indices.push_back(b);
                out_.indices.push_back(b + i);
                out_.indices.push_back(b + i + 1);
            }
        }
        auto count = static_cast<uint32_t>(out_.indices.size()) - first;
        if (count == 0) return;
        int clipIndex = clip ? ClipIndex(*clip) : -1;

        if (!placeholder && !out_.commands.empty()) {
            DrawCommand& last = out_.commands.back();
            if (last.kind == DrawCommand::Kind::Mesh && !last.placeholder && last.texture == tex &&
                last.clip == clipIndex && last.firstIndex + last.indexCount == first) {
                last.indexCount += count;
                last.bounds = Union(last.bounds, bounds);
                return;
            }
        }
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Mesh;
        cmd.placeholder = placeholder;
        cmd.texture = tex;
        cmd.firstIndex = first;
        cmd.indexCount = count;
        cmd.clip = clipIndex;
        cmd.bounds = bounds;
        if (placeholder) cmd.label = AddLabel(node->Name());
        out_.commands.push_back(cmd);
    }

    // Consecutive commands under the same clip share its entry.
    int ClipIndex(const Rect& clip) {
        if (out_.clips.empty() || !(out_.clips.back() == clip)) out_.clips.push_back(clip);
        return static_cast<int>(out_.clips.size()) - 1;
    }

    // Texts and labels keep their strings' storage across frames: entries
    // are overwritten, and the lists cut to size when the frame is built.
    DrawText& NextText() {
        if (s_.textCount == out_.texts.size()) out_.texts.emplace_back();
        return out_.texts[s_.textCount++];
    }

    int AddLabel(const std::string& name) {
        if (s_.labelCount == out_.labels.size()) out_.labels.emplace_back();
        out_.labels[s_.labelCount] = name;
        return static_cast<int>(s_.labelCount++);
    }

    void LogOnce(const Node* node, std::string_view what) {
        std::erase_if(s_.logged, [](const Handle<Node>& h) { return !h; });
        for (const Handle<Node>& h : s_.logged)
            if (h.Get() == node) return;
        s_.logged.emplace_back(node);
        Log::Warning("drawing: \"" + node->Path() + "\" " + std::string(what));
    }

    Scratch& s_;
    DrawList& out_;
    SortingLayers* layers_ = nullptr;
    float height_ = 0;
    Rect target_;
};

void DrawListBuilder::Build(DrawList& out) {
    Scratch& s = *s_;
    out.width = Screen::Width();
    out.height = Screen::Height();
    out.clearColor = Color::Black();
    out.vertices.clear();
    out.indices.clear();
    out.commands.clear();
    out.clips.clear();
    s.textCount = 0;
    s.labelCount = 0;
    s.haveClear = false;
    s.main = nullptr;
    if (Engine::Current()) Frame(s, out).Run();
    out.texts.resize(s.textCount);
    out.labels.resize(s.labelCount);
}

}  // namespace engine
