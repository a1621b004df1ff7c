#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/TC_ChatControl.h"
#include "level/popups/PopupShell.h"

// A window of Guangdong's music room, opened from a button of the room's
// panel rather than by the panel manager: the music stops and the scene's
// listed elements take no taps while it shows; its close button (bound in
// the scene to CloseGame, which each window binds in its own Describe: a
// base's methods are bound only through its own registration) brings both
// back.
class MusicWindow_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<MusicWindow_GD>& f);

    static constexpr float kGrowSeconds = 0.25f;

    // Hidden until opened.
    void OnCreate() override;
    // The body grows in, then the close button shows; then InitGame.
    void OpenGame();
    void CloseGame();
    bool IsOpen() const { return shell_.IsOpen(); }

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Node> obj_Close;
    engine::Handle<TC_ChatControl> control;

protected:
    virtual void InitGame() = 0;

private:
    popup::Shell shell_{*this, main, zhezhao};
};
