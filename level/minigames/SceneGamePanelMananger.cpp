/*
 * Collects the panels below its node once, then opens and closes them by id around one shared
 * mask. Init fills the registry and finds camera and mask; OpenGame looks the panel up, zooms and
 * passes it to OpenPanel, which ties the mask to the panel's closing callback. Panels are held by
 * weak handles, so every use checks that the panel still lives.
 */
#include "level/minigames/SceneGamePanelMananger.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "level/minigames/BaseGamePanel.h"

void SceneGamePanelMananger::Init(bool isTestTC) {
    if (engine::Camera* main = engine::Camera::Main())
        cam = main->GetNode()->GetComponent<MobileTouchCamera>();
    if (auto* canvas = GetNode()->GetComponentInParent<engine::Canvas>())
        canvas->SetPlaneDistance(kCanvasPlaneDistance);
    // The mask is found by position alone, so it must stay the first child of this node.
    gameZheZhao = GetNode()->ChildCount() > 0 ? GetNode()->GetChild(0) : nullptr;
    engine::Node* mask = gameZheZhao.Get();
    if (isTestTC) {
        if (mask) mask->SetActive(true);
        return;
    }
    // Cleared first, so a repeated Init does not list a panel twice.
    games.clear();
    for (BaseGamePanel* panel : GetNode()->GetComponentsInChildren<BaseGamePanel>(true))
        games.emplace_back(panel);
    for (const auto& h : games)
        if (BaseGamePanel* panel = h.Get()) panel->SetStartState();
    if (mask) mask->SetActive(false);
}

void SceneGamePanelMananger::OpenGame(int gameID) {
    // Looked up first: an unknown id must leave no zoom and no mask behind,
    // or the scene would stay dimmed with nothing to close.
    BaseGamePanel* panel = GetGame(gameID);
    if (!panel) return;
    if (MobileTouchCamera* touchCam = cam.Get()) touchCam->ScaleCameTo(kOpenZoom, kOpenZoomSeconds);
    OpenPanel(panel);
}

void SceneGamePanelMananger::OpenPanel(BaseGamePanel* panel) {
    // Shown before the panel opens: a panel that called back at once would still have its hiding
    // come last.
    if (engine::Node* mask = gameZheZhao.Get()) mask->SetActive(true);
    panel->OpenGameWindow(engine::Guard(this, [this] {
        if (engine::Node* mask = gameZheZhao.Get()) mask->SetActive(false);
    }));
}

void SceneGamePanelMananger::CloseAllGame() {
    // Copied: a closing panel's override may touch the registry.
    const std::vector<engine::Handle<BaseGamePanel>> panels = games;
    for (const auto& h : panels)
        if (BaseGamePanel* panel = h.Get()) panel->CloseWindow();
}

BaseGamePanel* SceneGamePanelMananger::FindGame(int gameID) const {
    // With two panels of the same gameID the one registered earlier answers; entries whose panel
    // is gone are passed over.
    for (const auto& h : games)
        if (BaseGamePanel* panel = h.Get(); panel && panel->gameID == gameID) return panel;
    return nullptr;
}

BaseGamePanel* SceneGamePanelMananger::GetGame(int gameID) {
    BaseGamePanel* panel = FindGame(gameID);
    if (!panel) engine::Log::Error(TypeName() + ": 未找到GameID:" + std::to_string(gameID));
    return panel;
}

bool SceneGamePanelMananger::GetIsHaveTcOpen() const {
    // The mask node is the only record of an open panel, so the test layout, which leaves the mask
    // shown, also reads as open.
    engine::Node* mask = gameZheZhao.Get();
    return mask && mask->ActiveSelf();
}

QV_COMPONENT(SceneGamePanelMananger);
