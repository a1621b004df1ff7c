#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
}
class AT_IssueTask_YZ_YCL;

// The box's ring lock, a window of its own over the house: four dials, each
// tap turning one on a face (the n-th tap shows face (n - 1) mod 4 of the
// dial's set; an untouched dial keeps its authored face). The enter button
// checks the taps modulo 4 against currectIndex; a wrong dial gives the
// failure pop-up (848) and the retry choice (847), giving up fails the task.
// Solved, the lock closes and the box is drawn unlocked. Closing keeps the
// taps for the next opening and lets the box take taps again.
class TC_Game4_YZ2_YCL : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game4_YZ2_YCL>& f);

    static constexpr int kDials = 4;
    static constexpr int kFaces = 4;
    static constexpr int kFailTextID = 848;
    static constexpr int kAgainTextID = 847;
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseSeconds = 0.23f;
    static constexpr float kSolvedSeconds = 0.5f;

    void OnCreate() override;

    void OpenWindow(std::function<void()> ac);
    void CloseWindow();
    void RoteRing(int index);
    void IsGameOver();
    void GameAgain();
    void GameFail();
    // The lock's own skip button (it is a window, not a game panel).
    void OnClickSkipButton();
    void SkipGame();

    bool IsOpen() const { return isOpen_; }

    engine::Handle<engine::Node> obj_Main;
    engine::Handle<engine::Node> obj_Zhezhao;
    engine::Handle<engine::Node> obj_Close;
    engine::Handle<engine::Button> skipBtn;
    engine::Handle<engine::Button> enterButon;
    engine::SpritePtr boxSpr;
    std::vector<engine::Handle<engine::Node>> ring;  // only its length counts: the dials
    std::vector<engine::Handle<engine::Button>> btns;
    std::vector<engine::Handle<engine::Image>> imas;
    std::vector<engine::SpritePtr> txt1, txt2, txt3, txt4;
    std::vector<int> clickCount;                // taps on each dial so far
    std::vector<int> currectIndex{0, 3, 0, 0};  // the answer, taps modulo 4
    engine::Handle<AT_IssueTask_YZ_YCL> aT_IssueTask_YZ_YCL;
    std::function<void()> closeAc;

private:
    // The face set of dial i; null past the fourth.
    const std::vector<engine::SpritePtr>* Faces(int i) const;
    void ShowFace(int dial, int face);
    int Slot() const;

    bool isOpen_ = false;  // from OpenWindow until a closing starts
};
