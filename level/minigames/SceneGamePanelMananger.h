#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class BaseGamePanel;
class MobileTouchCamera;

// The registry of a level's mini-game panels. Least form for now: it owns
// the shared mask (its first child) and answers every id as unknown; the
// panels, their registration and the camera zoom come with the mini-game
// framework.
class SceneGamePanelMananger : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SceneGamePanelMananger>&) {}

    virtual void Init(bool isTestTC);
    virtual void OpenGame(int gameID);
    virtual void CloseAllGame();
    // Null, after "{0}: 未找到GameID:{1}", for an id no panel has.
    virtual BaseGamePanel* GetGame(int gameID);
    // The shared mask is shown.
    bool GetIsHaveTcOpen() const;

    std::vector<engine::Handle<BaseGamePanel>> games;
    engine::Handle<engine::Node> gameZheZhao;
    engine::Handle<MobileTouchCamera> cam;
};
