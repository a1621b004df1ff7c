#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task0_FQBMY_XA;
class Game0_FQBMY_Board_XA;
class Game0_FQBMY_Chess_XA;
class Game0_FQBMY_Grid_XA;

// The knight board (gameID 0): two knights on a 5 x 7 board jump by
// knight's moves to take five soldiers, who step one row toward them after
// every move that does not win, taking a knight in their way. All five
// taken wins; both knights lost, or a seventh move without a win, loses.
class Game0_FQBMY_XA : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game0_FQBMY_XA>& f);

    static constexpr int kColumns = 5;
    static constexpr int kRows = 7;
    static constexpr int kSoldiers = 5;
    static constexpr int kFirstKnight = 6;
    static constexpr int kQuestionText = 2800;
    static constexpr int kReasonText = 2801;

    struct PosInfo {
        int x = 0;
        int y = 0;
        PosInfo(int px, int py) : x(px), y(py) {}
        bool IsEqual(int px, int py) const { return x == px && y == py; }
    };

    void InitPanel() override;
    void CloseWindow() override;

    void ResetGame();
    void OpenRuleWindow();
    void CLoseRuleWindow();
    void InitChess();
    void ResetChess();
    void InitBoard();
    engine::Vec3 GetPos(int x, int y) const;
    engine::Vec3 GetPos(const PosInfo& p) const { return GetPos(p.x, p.y); }
    void OnClickBoard(int x, int y);
    void GetGridShowPos(int x, int y);
    void JuageIsCanAdd(int x, int y);
    bool IsLegal(int x, int y) const;
    void ShowGrids();
    void CLearGrid();
    void Turn_Infantary();
    void SetChessMoveTowards(Game0_FQBMY_Chess_XA* chess, int x, int y, engine::Vec3 position,
                             bool withCallback);
    void CallBack();
    bool IsEnemyDeadAll() const;
    void GameSuc();
    void GameFail();
    void Z_Skip() { OnClickSkipButton(); }
    void ADCallBack(bool watched);
    void SkipGame() override { GameSuc(); }

    // The piece on a cell (0: none).
    int Cell(int x, int y) const;

    engine::Handle<AT_Task0_FQBMY_XA> task;
    std::vector<engine::Handle<Game0_FQBMY_Chess_XA>> chesses;  // soldiers 1-5, knights 6, 7
    std::array<std::array<int, kRows>, kColumns> chessPanel{};
    engine::Handle<engine::Node> trans_Left;
    engine::Handle<engine::Node> trans_Right;
    float startX = 0;
    float startY = 0;
    float offsetX = 0;
    float offsetY = 0;
    std::vector<engine::Handle<Game0_FQBMY_Chess_XA>> dieChess;
    bool isCanCheese = false;
    int infantryLine = kRows - 1;
    int lastChessID = 0;
    int chessID = 0;
    engine::Handle<engine::Node> skipBtn;
    std::vector<PosInfo> canJumpPos;
    engine::Handle<Game0_FQBMY_Board_XA> board;
    engine::Handle<engine::Node> trans_Board;
    std::vector<engine::Handle<Game0_FQBMY_Grid_XA>> grids;
    engine::Handle<engine::Node> rule;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipBtn.Get(); }

private:
    Game0_FQBMY_Chess_XA* Piece(int id) const;
    void SetChessPos(Game0_FQBMY_Chess_XA* chess, int x, int y);
    bool InBoard(int x, int y) const { return x >= 0 && x < kColumns && y >= 0 && y < kRows; }
};
