/*
 * Walks a marker through a walled grid, one cell per button press. The four Z_ methods feed Press,
 * which checks the wall code of the current cell and the grid's edge, then changes posX and posY
 * and shifts the marker by the same step. IsGameOver compares the cell with the goal and reports
 * the win. Both endings, the walked one and SkipGame, set isWon, which stops further moves.
 */
#include "cities/SD/TC_Game2_YYHS_SD.h"

#include <optional>

#include "cities/SD/AT_IssueTask_YYHS_SD.h"
#include "cities/SD/SDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void TC_Game2_YYHS_SD::Describe(engine::Fields<TC_Game2_YYHS_SD>& f) {
    using T = TC_Game2_YYHS_SD;
    f.Base<BaseGamePanel>();
    f.Field("level_SD_Data", &T::level_SD_Data);
    f.Field("player", &T::player);
    f.Field("yuhe", &T::yuhe);
    f.Field("horizontalFloat", &T::horizontalFloat);
    f.Field("verticalFloat", &T::verticalFloat);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_YYHS_SD", &T::aT_IssueTask_YYHS_SD);
    f.Method("Z_UP", &T::Z_UP);
    f.Method("Z_DOWN", &T::Z_DOWN);
    f.Method("Z_LEFT", &T::Z_LEFT);
    f.Method("Z_RIGHT", &T::Z_RIGHT);
}

AT_TaskBase* TC_Game2_YYHS_SD::PanelTask() const {
    return aT_IssueTask_YYHS_SD.Get();
}

// Codes 1 to 4 wall one side (left, up, right, down), 5 to 8 a corner, 9 both left and right, 10
// both up and down. Code 5, for example, refuses Up and Left but lets Down and Right through.
bool TC_Game2_YYHS_SD::Blocks(int code, Move move) {
    switch (move) {
        case Move::Up:
            return code == 2 || code == 5 || code == 6 || code == 10;
        case Move::Down:
            return code == 4 || code == 7 || code == 8 || code == 10;
        case Move::Left:
            return code == 1 || code == 5 || code == 7 || code == 9;
        case Move::Right:
            return code == 3 || code == 6 || code == 8 || code == 9;
    }
    return false;
}

void TC_Game2_YYHS_SD::OnStart() {
    if (const Level_SD_Data* asset = level_SD_Data.Get()) {
        level_YYHS_SD = asset->level_YYHS_SD;
    } else {
        engine::Log::Error("迷宫没有配置数据 Level_SD_Data");
    }
    const std::string shortfall = level_YYHS_SD.Shortfall();
    if (!shortfall.empty())
        engine::Log::Error("迷宫数据不足（" + shortfall + "），缺少的格子按四面是墙处理");
    posX = kStartX;
    posY = kStartY;
}

void TC_Game2_YYHS_SD::Press(Move move) {
    sdsteps::PlayClick();
    // The goal reached, the marker stays there through the success pop-up.
    if (isWon) return;
    // CodeAt takes the row first, so posY comes before posX.
    const std::optional<int> code = level_YYHS_SD.CodeAt(posY, posX);
    if (!code) return;
    if (Blocks(*code, move)) return;
    int dx = 0, dy = 0;
    switch (move) {
        // Row numbers grow upwards: from row 4, Up leads to row 5 and Down to row 3.
        case Move::Up:
            if (posY >= Level_YYHS_SD::kRows - 1) return;
            dy = 1;
            break;
        case Move::Down:
            if (posY <= 0) return;
            dy = -1;
            break;
        case Move::Left:
            if (posX <= 0) return;
            dx = -1;
            break;
        case Move::Right:
            if (posX >= Level_YYHS_SD::kColumns - 1) return;
            dx = 1;
            break;
    }
    posX += dx;
    posY += dy;
    // The step names cross over: a column is verticalFloat wide and a row horizontalFloat high, so
    // with the defaults Right adds 38 to x and Up adds 39 to y.
    if (engine::UiRect* marker = player.Get())
        marker->SetAnchoredPosition(marker->AnchoredPosition() +
                                    engine::Vec2{static_cast<float>(dx * verticalFloat),
                                                 static_cast<float>(dy * horizontalFloat)});
    IsGameOver();
}

void TC_Game2_YYHS_SD::IsGameOver() {
    if (posX != kGoalX || posY != kGoalY || isWon) return;
    isWon = true;
    HideSkip();
    sdsteps::ReportWin(*this, aT_IssueTask_YYHS_SD.Get());
}

void TC_Game2_YYHS_SD::SkipGame() {
    isWon = true;
    engine::UiRect* marker = player.Get();
    engine::UiRect* goal = yuhe.Get();
    if (marker && goal) marker->SetAnchoredPosition(goal->AnchoredPosition());
    HideSkip();
    sdsteps::ReportWin(*this, aT_IssueTask_YYHS_SD.Get());
}

QV_COMPONENT(TC_Game2_YYHS_SD);
