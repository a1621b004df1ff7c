/*
 * Times DrawListBuilder::Build on a fixed, busy scene. BuildScene makes the nodes with no random
 * input, so runs can be compared; BM_DrawList lets two frames pass, builds once untimed to check
 * that the scene draws enough, and then times further builds into the same list. No frame runs
 * between the timed builds, so layout and scene updates stay out of the figure.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace {

using namespace engine;

// A texture here is only a key and a size; no pixels are supplied.
std::shared_ptr<Texture> Tex(std::string key, int w, int h) {
    return std::make_shared<Texture>(Texture{std::move(key), w, h});
}

Image* MakeImage(Node* parent, const std::string& name, Vec2 pos, Vec2 size, SpritePtr sprite) {
    Node* n = Node::Create(name, parent);
    auto* img = n->AddComponent<Image>();
    // No UiRect is added by hand: this relies on the node having one once Image is on it.
    UiRect* r = n->GetComponent<UiRect>();
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    img->SetSprite(std::move(sprite));
    return img;
}

Text* MakeText(Node* parent, const std::string& text, Vec2 pos) {
    Node* n = Node::Create("txt", parent);
    auto* t = n->AddComponent<Text>();
    t->GetUiRect()->SetSizeDelta({160, 40});
    t->GetUiRect()->SetAnchoredPosition(pos);
    t->SetText(text);
    t->SetFontSize(24);
    return t;
}

// A level's frame: 500 scene sprites on a few layers and many orders (a
// third from one atlas, a hint shade cut by its spotlight) under the main
// camera, and 100 UI graphics on an overlay: a faded top bar, a clipped
// scroll list partly out of view, and a collection bar with radial fills.
void BuildScene() {
    Node* camNode = Node::Create("Main Camera");
    camNode->SetPosition({0, 0, -10});
    auto* cam = camNode->AddComponent<Camera>();
    // Half the view's height, so 16 units in all; on the 720 x 1280 screen the width is 16 * 720 /
    // 1280 = 9.
    cam->isMain = true;
    cam->orthographicSize = 8;

    auto atlas = Tex("city_atlas", 1024, 1024);
    std::vector<SpritePtr> atlasSprites;
    // Cuts the 1024 texture into 4 x 4 cells of 256: sprite 6 starts at x 512, y 256.
    for (int i = 0; i < 16; ++i)
        atlasSprites.push_back(std::make_shared<Sprite>(
            "a" + std::to_string(i), atlas,
            Rect{static_cast<float>(i % 4) * 256, static_cast<float>(i / 4) * 256, 256, 256}));
    std::vector<SpritePtr> loose;
    // Forty textures of their own, from 128 x 96 up to 284 x 174, so that sprites using them
    // cannot share one as the atlas sprites do.
    for (int i = 0; i < 40; ++i) {
        auto t = Tex("elem" + std::to_string(i), 128 + i * 4, 96 + i * 2);
        loose.push_back(std::make_shared<Sprite>(
            t->key, t, Rect{0, 0, static_cast<float>(t->width), static_cast<float>(t->height)}));
    }
    Node* city = Node::Create("city");
    // "Game" stands twice on purpose of the i % 4 pick below: it gets 250 of the 500 sprites, the
    // other two layers 125 each.
    static const char* kLayers[] = {"Default", "Game", "Game", "NewGuide"};
    // The strides 37 and 53 share no factor with 120 and 200, so the positions scatter evenly, x
    // from -6 to 5.9 and y from -10 to 9.9, and no two sprites land on the same spot.
    for (int i = 0; i < 500; ++i) {
        Node* n = Node::Create("e" + std::to_string(i), city);
        // Spread over a bit more than the view (9 x 16 units): some are culled.
        n->SetPosition({static_cast<float>((i * 37) % 120) * 0.1f - 6,
                        static_cast<float>((i * 53) % 200) * 0.1f - 10, 0});
        auto* r = n->AddComponent<SpriteRenderer>();
        r->sprite = i % 3 == 0 ? atlasSprites[static_cast<size_t>(i) % 16]
                               : loose[static_cast<size_t>(i) % 40];
        r->sortingLayerName = kLayers[i % 4];
        // Orders run from 4 to 500 and jump from one sprite to the next, so creation order is not
        // drawing order. As 29 and 497 share no factor, the first 497 are distinct and only the
        // last three repeat earlier ones.
        r->sortingOrder = 4 + (i * 29) % 497;
        r->flipX = i % 7 == 0;
    }
    // The hint spotlight: a shade over the scene, drawn outside a round mask.
    Node* shade = Node::Create("shade", city);
    auto* sr = shade->AddComponent<SpriteRenderer>();
    sr->sprite = loose[0];
    shade->SetLocalScale({20, 40, 1});
    sr->sortingLayerName = "NewGuide";
    // Above 500, the highest order given to the sprites, so the shade sorts after those on its own
    // layer.
    sr->sortingOrder = 600;
    sr->maskInteraction = MaskInteraction::VisibleOutsideMask;
    auto circle = std::make_shared<Sprite>("circle", Tex("circle", 256, 256), Rect{0, 0, 256, 256});
    std::vector<Vec2> ring;
    // Points 15 degrees apart on a circle of radius 1.28; point 6 is at the top, about (0, 1.28).
    // The first point is not repeated at the end.
    for (int i = 0; i < 24; ++i) {
        float a = static_cast<float>(i) * 2 * kPi / 24;
        ring.push_back({1.28f * std::cos(a), 1.28f * std::sin(a)});
    }
    circle->SetOutline(ring);
    Node* maskNode = Node::Create("mask", city);
    maskNode->AddComponent<SpriteMask>()->sprite = circle;

    // UI: 100 graphics.
    Node* ui = Node::Create("ui");
    // The graphics below add up to 100: 20 in the top bar, the viewport, 60 in the list, 16 for
    // the slots and 3 count texts. Keep the sum when changing a loop.
    ui->AddComponent<Canvas>();
    auto panel = Tex("ui_panel", 512, 512);
    auto icon = std::make_shared<Sprite>("icon", panel, Rect{0, 0, 64, 64});
    auto frame = std::make_shared<Sprite>("frame", panel, Rect{64, 0, 128, 128});

    Node* top = Node::Create("top", ui);
    top->AddComponent<UiRect>()->SetAnchoredPosition({0, 560});
    top->AddComponent<UiGroup>()->SetAlpha(0.9f);
    // Ten columns 70 apart, centred on the bar: x runs from -315 to 315.
    for (int i = 0; i < 10; ++i) {
        float x = static_cast<float>(i) * 70 - 315;
        MakeImage(top, "icon", {x, 0}, {64, 64}, icon);
        MakeText(top, "金币 " + std::to_string(i * 100), {x, -40});
    }

    Image* viewport = MakeImage(ui, "viewport", {0, 0}, {600, 700}, nullptr);
    viewport->SetColor({0, 0, 0, 0.3f});
    viewport->GetNode()->AddComponent<RectClip>();
    Node* content = Node::Create("content", viewport->GetNode());
    // Shifts the list up by 200, so cell i sits at 500 - 90 * i: the first cells lie past the
    // upper edge of the 700 high viewport and the later ones far below it.
    content->AddComponent<UiRect>()->SetAnchoredPosition({0, 200});
    for (int i = 0; i < 30; ++i) {
        float y = 300 - static_cast<float>(i) * 90;  // the lower half is scrolled out of view
        MakeImage(content, "cell", {0, y}, {560, 80}, frame);
        MakeText(content, "任务 " + std::to_string(i), {0, y});
    }

    Node* bar = Node::Create("bar", ui);
    bar->AddComponent<UiRect>()->SetAnchoredPosition({0, -560});
    for (int i = 0; i < 8; ++i) {
        float x = static_cast<float>(i) * 80 - 280;
        MakeImage(bar, "slot", {x, 0}, {72, 72}, frame);
        Image* fill = MakeImage(bar, "fill", {x, 0}, {72, 72}, icon);
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Radial360);
        // Goes from 0.065 to 0.94 in steps of an eighth. The 0.06 taken off keeps each fill from
        // being full or ending on an exact quarter turn, so the radial cut falls inside a
        // quadrant.
        fill->SetFillAmount(0.125f * static_cast<float>(i + 1) - 0.06f);
    }
    for (int i = 0; i < 3; ++i)
        MakeText(bar, "x" + std::to_string(i), {static_cast<float>(i) * 200 - 200, 60});
}

void BM_DrawList(benchmark::State& state) {
    Screen::SetSize(720, 1280);
    HeadlessDriver driver(1.0 / 60.0);
    BuildScene();
    driver.Frames(2);  // layout and placement settle

    DrawListBuilder builder;
    DrawList list;
    // This untimed build supplies the list for the check and the counts of meshes and texts.
    builder.Build(list);
    size_t texts = 0, meshes = 0;
    // Commands of a kind other than Text count as meshes. In the check below, 4 * 300 stands for
    // 300 sprites at four corners each.
    for (const DrawCommand& c : list.commands)
        (c.kind == DrawCommand::Kind::Text ? texts : meshes)++;
    // The setup must draw what it claims: most sprites, the shade in pieces,
    // the visible UI texts, and the clip of the scroll list.
    if (list.vertices.size() < 4 * 300 || texts < 20 || texts > 50 || list.clips.empty() ||
        meshes < 100) {
        state.SkipWithError("the benchmark scene does not draw what it should");
        return;
    }

    for (auto _ : state) {
        builder.Build(list);
        // Keeps the compiler from treating the built list as unused.
        benchmark::DoNotOptimize(list.commands.data());
    }
    // Sizes of the list, not times: when the time changes, they tell whether the amount drawn
    // changed with it.
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["meshes"] = static_cast<double>(meshes);
    state.counters["texts"] = static_cast<double>(texts);
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["triangles"] = static_cast<double>(list.indices.size() / 3);
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
