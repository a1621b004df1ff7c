#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "level/popups/PopupShell.h"

class AT_TaskBase_SC_HB;
class Game6_FGJX_HB;

// The keypad window (a window of its own over the hotel, not a panel):
// nine keys entered in order, each checked at once against the digits of
// pi with key 10 as the point. A wrong key loses with a retry offer (the
// keys entered stay shown until then); nine right keys win and show the
// souvenir of slot 0. While it is open the hotel's tappable parts and
// guests are hidden. Keys entered stay over a closing; reopening goes on.
class Game0_SC_HB : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game0_SC_HB>& f);

    static constexpr std::array<int, 9> kAnswer{3, 10, 1, 4, 1, 5, 9, 2, 6};
    static constexpr int kAgainText = 1900;
    static constexpr int kWrongText = 1901;
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseSeconds = 0.23f;
    static constexpr float kSkipCloseDelay = 1.5f;

    void OnCreate() override;

    void OpenWindow(std::function<void()> action);
    void CloseWindow();
    // Key `index` (0..10) pressed.
    void ClickButton(int index);
    void IsRight(int index);
    // The keys take taps, or not.
    void CloseButton() { SetKeys(false); }
    void OpenAllButton() { SetKeys(true); }
    void GameAgain();
    void OnClickSkipButton();
    void SkipGame();
    bool IsOpen() const { return shell_.IsOpen(); }
    bool CanSkip() const;

    engine::Handle<engine::Node> obj_Main;
    engine::Handle<engine::Node> obj_Zhezhao;
    engine::Handle<engine::Node> obj_Close;
    std::vector<engine::Handle<engine::Image>> allBtn;  // key i is key number i
    std::vector<engine::Handle<engine::Image>> numbers;
    std::vector<engine::SpritePtr> numSprites;
    engine::Handle<engine::Image> nd;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<engine::Node> tips;
    engine::Handle<Game6_FGJX_HB> game6_FGJX_HB;
    engine::Handle<AT_TaskBase_SC_HB> aT_TaskBase_SC_HB;

    std::array<int, 9> theAnswer = kAnswer;
    std::vector<int> result;
    int nowPos = 0;
    bool isCompleted = false;
    std::function<void()> closeAc;

private:
    void SetKeys(bool on);
    void ShowKey(int place, int key);
    int Slot() const;
    // The won (or skipped) window: no more opening, the souvenir shows.
    void Solved();

    bool keysOn_ = true;
    popup::Shell shell_{*this, obj_Main, obj_Zhezhao};
};
