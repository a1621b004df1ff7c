#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "level/ElementContent.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
}
class ATFoundEffect;
class AT_IssueTask_YZ_YCL;
class TC_Game4_YZ2_YCL;

// The old house (the house task's panel): its door in the level opens and
// leads in (ClickDoor, IntoScene); inside lie a clue, the photo wall, and the
// house task's giver and box. The clue found, the house gives way to the
// clue's close-up; on the next opening the photo wall shows the portraits
// and 5 s later the apparition plays: the figure drifts to the giver's place
// and fades, and the giver appears. Its close button stays hidden from such
// an opening until the figure has arrived.
class TC_Game2_YZ_YCL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_YZ_YCL>& f);

    static constexpr int kIntoSceneGameID = 1;
    static constexpr int kClueGameID = 4;
    static constexpr float kApparitionDelay = 5.0f;
    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kFigureScale = 0.06f;
    static inline const char* const kApparitionSound = "Audio_NvGui_YCL";

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    void ClickDoor();
    void IntoScene();
    // The clue's tap (bound to `clue`).
    void ChangeActive(::ElementContent* element);
    // The box, while the lock is unsolved: its taps off, the lock opens.
    void OpenBox();
    // The box once the lock is solved: box and giver drawn done, the task
    // completes.
    void Z_ClickBox();

    // The apparition has been started by this visit's clue, not yet played.
    bool ApparitionPending() const { return isBoxActive; }

    engine::Handle<engine::Node> openDoor;
    engine::Handle<engine::Node> closeDoor;
    engine::Handle<AT_IssueTask_YZ_YCL> aT_IssueTask_YZ_YCL;
    engine::Handle<TC_Game4_YZ2_YCL> tC_Game4_YZ2_YCL;
    engine::SpritePtr boxSpr;
    engine::SpritePtr personSpr;
    engine::Handle<engine::Node> photo;
    std::vector<engine::Handle<engine::Image>> canvasYes;
    std::vector<engine::Handle<engine::Image>> canvasNo;
    engine::Handle<engine::Image> bg;
    engine::Handle<engine::Image> bgPerson;
    engine::Handle<::ElementContent> clue;
    bool isOpen = false;       // the door was opened
    bool isBoxActive = false;  // the clue was found, the apparition not yet played
    bool isMoveDown = false;   // the found clue drops back into place
    engine::Handle<ATFoundEffect> atFoundEffect;

private:
    void Apparition();
    void FigureArrived();
    void ClueFaded(::ElementContent* element);
    void ShowClose();

    engine::Tween popTween_;
    engine::Tween apparitionWait_;
    engine::Tween bgFade_;
};
