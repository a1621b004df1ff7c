#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class BaseGamePanel;
class MobileTouchCamera;

// The registry of a level's mini-game panels: every panel below it, by its
// gameID. It owns the shared mask behind an open panel (its first child) and
// opens a panel on the level manager's request, zooming the scene camera in
// first. The guide's scene uses a subclass whose OpenGame leaves the camera
// alone.
class SceneGamePanelMananger : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SceneGamePanelMananger>&) {}

    static constexpr float kOpenZoom = 0.15f;  // of the way from closest to widest
    static constexpr float kOpenZoomSeconds = 0.2f;
    static constexpr float kCanvasPlaneDistance = 10.0f;

    // Called once by the level start. The test layout (isTestTC) only shows
    // the shared mask: no panel is registered and each keeps its authored
    // state.
    virtual void Init(bool isTestTC);
    // Opens the first panel with that gameID; an unknown id opens nothing
    // and leaves camera and mask as they were.
    virtual void OpenGame(int gameID);
    // CloseWindow on every registered panel, in order, open or not.
    virtual void CloseAllGame();
    // Null, after "{0}: 未找到GameID:{1}", for an id no panel has.
    virtual BaseGamePanel* GetGame(int gameID);
    // The shared mask is shown: from OpenGame until the panel has closed.
    bool GetIsHaveTcOpen() const;

    std::vector<engine::Handle<BaseGamePanel>> games;
    engine::Handle<engine::Node> gameZheZhao;
    engine::Handle<MobileTouchCamera> cam;

protected:
    // The panel registered under gameID, without the error line.
    BaseGamePanel* FindGame(int gameID) const;
    // Shows the shared mask and opens `panel`; its closing hides the mask.
    void OpenPanel(BaseGamePanel* panel);
};
