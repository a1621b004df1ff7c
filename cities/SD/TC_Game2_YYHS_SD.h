#pragma once

#include "cities/SD/Level_SD_Data.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_YYHS_SD;

// The grid maze: four buttons walk the marker over the 17 x 12 cells of the
// maze asset from column 0, row 4 to the goal at column 16, row 2. Only the
// wall code of the cell being left is read; a cell the asset lacks reads as
// walled on every side. The goal wins, and the won maze takes no more
// presses.
class TC_Game2_YYHS_SD : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_YYHS_SD>& f);

    static constexpr int kStartX = 0;
    static constexpr int kStartY = 4;
    static constexpr int kGoalX = 16;
    static constexpr int kGoalY = 2;

    enum class Move { Up, Down, Left, Right };
    // Whether wall code `code` keeps the marker from leaving its cell that
    // way (an unknown code blocks nothing).
    static bool Blocks(int code, Move move);

    // Copies the asset's record, logging what it lacks.
    void OnStart() override;
    void Z_UP() { Press(Move::Up); }
    void Z_DOWN() { Press(Move::Down); }
    void Z_LEFT() { Press(Move::Left); }
    void Z_RIGHT() { Press(Move::Right); }
    void IsGameOver();
    void SkipGame() override;

    engine::Handle<Level_SD_Data> level_SD_Data;
    Level_YYHS_SD level_YYHS_SD;
    engine::Handle<engine::UiRect> player;
    engine::Handle<engine::UiRect> yuhe;
    int posX = kStartX;
    int posY = kStartY;
    int horizontalFloat = 39;  // an up or down move
    int verticalFloat = 38;    // a left or right move
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_YYHS_SD> aT_IssueTask_YYHS_SD;
    bool isWon = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override { return !isWon && BaseGamePanel::CanSkip(); }

private:
    void Press(Move move);
};
