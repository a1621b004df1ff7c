#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

class Game1_AT1_HHL;
class Game1_TurnCicle_HHl;

// The ring window of panel 1: three rings, set up at its first opening on
// steps 1, 2 and 3; won when every ring shows its right step (3, 7, 0).
// It pops in and out by itself; reopened, it shows the rings as they were.
class Game1_CirclePanel_HHL : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game1_CirclePanel_HHL>& f);

    static constexpr float kOpenSeconds = 0.15f;
    static constexpr float kCloseSeconds = 0.1f;

    void OpenGame();
    void CloseWindow();
    // The win, by the rings or by the skip.
    void Z_GameSuc();
    void JudgeIsSuc();
    bool IsSuc() const;
    void SetSkipState(bool on);
    void SetCloseBtnState(bool on);

    std::vector<engine::Handle<Game1_TurnCicle_HHl>> points;
    engine::Handle<Game1_AT1_HHL> tc;
    std::array<int, 3> startIndex{1, 2, 3};
    std::array<int, 3> rightIdnex{3, 7, 0};
    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Node> skip;
    engine::Handle<engine::Node> closeBtn;
    bool isInit = false;

private:
    engine::Tween pop_;
};
