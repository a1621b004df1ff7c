#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/PanelSkip.h"

namespace engine {
class Button;
}

class AT_IssueTask_XZSJQ_AH;

// The pieces' second stage, a window of its own: four pieces in turn, each
// moved with four direction buttons (up, left, down, right) across a 5 x 5
// lattice of its own spacing onto its target. Every press, blocked at an
// edge or not, is judged 0.6 s later; the fourth solved piece, or a paid
// skip, completes the task.
class TC_Game13_XZSJQ2_AH : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game13_XZSJQ2_AH>& f);

    static constexpr int kPieces = 4;
    static constexpr int kSize = 5;
    static constexpr float kPopSeconds = 0.35f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kJudgeDelay = 0.6f;

    using Cell = std::pair<int, int>;  // (column, row)

    // Piece `piece`'s local position at `cell`.
    static engine::Vec3 LatticePosition(int piece, Cell cell);
    // `cell` after a press of direction button `dir`, held inside the lattice.
    static Cell Moved(Cell cell, int dir);
    // The target of round `round`.
    static Cell Target(int round);

    void OnCreate() override;

    void InitGame();
    // Starts from these cells (InitGame draws them).
    void InitGameWith(const std::array<Cell, kPieces>& start);
    void ClickDirection(int dir);
    void JudgeWin();
    void OpenWindow(std::function<void()> ac);
    void CloseWindow();
    void ShowCloseButton();
    void ChangeBtnState(bool on);
    void OnClickSkipButton();
    void SkipGame();
    bool IsOpen() const { return isOpen; }

    engine::Handle<engine::Node> obj_Main;
    engine::Handle<engine::Node> obj_Zhezhao;
    engine::Handle<engine::Node> obj_Close;
    std::vector<engine::Handle<engine::Node>> teles;
    std::vector<engine::Handle<engine::Button>> direcBtns;
    engine::Handle<engine::Node> people;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<engine::Node> closeButton;
    engine::Handle<AT_IssueTask_XZSJQ_AH> task;

    int rightTimes = 0;
    int roundTimes = 0;
    int nowChoose = 0;
    std::array<Cell, kPieces> teleState{};
    std::function<void()> closeAc;
    bool isOpen = false;

private:
    void Place(int piece);
    bool Live() const;
    void Succeed();

    bool bound_ = false;
    bool solved_ = false;
    SkipRules skipRules_;
};
