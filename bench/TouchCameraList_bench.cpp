#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/content/EngineComponents.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "foundation/scroll/LevelsItemData.h"
#include "foundation/scroll/LevleItem.h"
#include "foundation/scroll/ScrollViewResue.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "foundation/touch/TouchInputController.h"
#include "level/TouchElementContentController.h"

namespace {

using namespace engine;

// One frame of a level screen while a finger drags up and down over a
// 1,000-row recycling list: the touch controller and the scene camera
// process the finger, the list's scroll area scrolls, and the list moves
// the cells that left the view to the other end and rebinds them.
void BM_TouchCameraListFrame(benchmark::State& state) {
    Screen::SetSize(720, 1280);
    RegisterEngineComponents();  // cells are cloned from their template
    HeadlessDriver driver(1.0 / 60.0);
    Node* camNode = Node::Create("Main Camera");
    Node* canvasNode = Node::Create("Canvas");
    ScrollViewResue* list = nullptr;
    {
        Engine::LifecycleHold hold(driver.GetEngine());
        auto* cam = camNode->AddComponent<Camera>();
        cam->isMain = true;
        cam->orthographicSize = 8;
        camNode->AddComponent<TouchInputController>();
        auto* mtc = camNode->AddComponent<MobileTouchCamera>();
        mtc->boundaryMin = {-1000, -1000};
        mtc->boundaryMax = {1000, 1000};
        camNode->AddComponent<TouchElementContentController>();

        canvasNode->AddComponent<Canvas>();
        Node* n = Node::Create("List", canvasNode);
        n->AddComponent<UiRect>()->SetSizeDelta({600, 1000});
        n->AddComponent<Image>();  // the drag target
        auto* sv = n->AddComponent<ScrollView>();
        sv->SetMovement(ScrollView::Movement::Clamped);
        sv->SetContent(Node::Create("Content", n)->AddComponent<UiRect>());
        list = n->AddComponent<ScrollViewResue>();
        list->_poolCount = 12;
    }
    driver.GetEngine().RunCreationPass({camNode, canvasNode});

    Node* cell = Node::Create("Cell");
    UiRect* r = cell->AddComponent<UiRect>();
    r->SetAnchors({0.5f, 1}, {0.5f, 1});
    r->SetSizeDelta({560, 100});
    cell->AddComponent<LevleItem>();
    Node::Create("Row", cell)->AddComponent<Text>();
    ScrollViewResue::DataList rows;
    for (int i = 0; i < 1000; ++i) rows.push_back(std::make_shared<LevelsItemData>(i));
    list->BuildContent(cell, rows);
    auto prev = std::make_shared<Vec2>(list->scrollRect->NormalizedPosition());
    list->scrollRect->ValueChanged().Add([list, prev](Vec2 pos) {
        list->ReuseItems(pos - *prev);
        *prev = pos;
        list->OnScrolled(pos);
    });
    driver.Frames(3);

    ScriptedInput fingers;
    // The finger strokes upward through the list to its end, then downward
    // back to its start, and so on, lifting at the end of each stroke as a
    // player does: every frame scrolls and recycles.
    float dir = 1;  // upward on screen (screen y grows upward)
    float y = 300;
    fingers.Press(0, {360, y});
    driver.Frames(1);
    for (auto _ : state) {
        y += 24 * dir;
        if (y > 1000 || y < 300) {
            fingers.Release(0);
            driver.Frame(1.0 / 60.0);
            float at = list->scrollRect->NormalizedPosition().y;
            if (dir > 0 && at <= 0.01f) dir = -1;
            if (dir < 0 && at >= 0.99f) dir = 1;
            y = dir > 0 ? 300 : 1000;
            fingers.Press(0, {360, y});
        }
        fingers.Move(0, {360, y});
        driver.Frame(1.0 / 60.0);
    }
    state.counters["cells"] = static_cast<double>(list->_scrollViewItems.size());
    state.counters["scrolled"] = list->scrollRect->NormalizedPosition().y;
}
BENCHMARK(BM_TouchCameraListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
