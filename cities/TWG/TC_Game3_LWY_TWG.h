#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "level/chat/ChatElement.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TriggerElement.h"

class AT_IssueTask_LWY_TWG;

// The grid walk (slot 14): the walker crosses a 6 x 7 board from cell (0, 0)
// to the goal (5, 6). A hidden hole ("dong") or an obstacle ("zangai") fails
// the attempt; holes once stepped on stay revealed, also in later visits,
// through the city record's "Grid" list ("34" is cell (3, 4)).
//
// Layout: grid holds the 42 cell images, entry j is cell (j mod 6, j div 6);
// cells, walker and arrows share one parent, so a cell's anchored position
// is where the walker and the arrows go. The arrows' buttons call MoveUp,
// MoveDown, MoveLeft and MoveRight.
class TC_Game3_LWY_TWG : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_LWY_TWG>& f);

    TC_Game3_LWY_TWG();

    static constexpr int kWidth = 6;   // indexX 0..5
    static constexpr int kHeight = 7;  // indexY 0..6
    static constexpr int kGoalX = 5, kGoalY = 6;
    static constexpr const char* kRecordKey = "Grid";
    static constexpr int kFailTextID = 641, kAgainTextID = 640;

    enum class Move { Up, Down, Left, Right };

    void OnCreate() override;
    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();
    void isGameOver();
    void ArrowShow();
    void SetLayer();
    // The walker's accepted tap: the opening dialogue starts.
    void OnTaskArmed(AT_TaskBase& /*task*/) override { ClickDialog(); }
    void ClickDialog();
    void ShowDialogPanel();
    void CloseDialogPanel();
    void GameAgain();
    void CloseGame();
    // The walker at the goal and the walk won.
    void SkipGame() override;
    // Leaves the panel while its close button is withheld (the exit control).
    void Z_Exit();

    // The revealed holes as stored ("Grid"); nullopt without a list.
    static std::optional<std::vector<std::string>> GetJson();
    static void InitAndSendJson(const std::string& s);

    // The cell image at (x, y); null outside the board or when unset.
    engine::Image* Cell(int x, int y) const;
    // The cell's kind by its object's name.
    bool IsHole(int x, int y) const;
    bool IsObstacle(int x, int y) const;
    bool IsWalkerGone() const { return walkerGone_; }
    // The arrow of a move, null when unset.
    engine::Image* Arrow(Move m) const;

    std::vector<engine::Handle<engine::Image>> grid;
    engine::SpritePtr defaultGrid;
    engine::SpritePtr whiteGrid;
    engine::SpritePtr burrowGrid;
    engine::Handle<AT_TriggerElement> person;
    engine::Handle<ChatElement> zhujue;
    engine::Handle<ChatElement> muqin;
    engine::Handle<ChatElement> bangfei;
    engine::Handle<engine::Image> arrUp;
    engine::Handle<engine::Image> arrDown;
    engine::Handle<engine::Image> arrLeft;
    engine::Handle<engine::Image> arrRight;
    engine::Handle<engine::Node> PersonDialogPos;
    engine::Handle<engine::Node> otherDialogPos;
    engine::Handle<engine::UiGroup> dialogPanel;
    std::vector<engine::Handle<engine::Node>> task;  // [0] while walking, [1] after a fall
    engine::Handle<AT_IssueTask_LWY_TWG> aT_IssueTask_LWY_TWG;
    engine::Handle<engine::Node> skipButton;

    int indexX = 0;
    int indexY = 0;
    engine::Handle<engine::Image> lastGrid;
    std::array<int, 2> tempEndPos{kGoalX, kGoalY};
    bool oneInit = false;
    bool isFail = false;
    bool isOpenAd = true;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override { return !walkerGone_; }

private:
    void TryMove(int dx, int dy);
    bool CanMove(Move m, int& tx, int& ty) const;
    void PlaceWalker(int x, int y);
    void SetArrowsShown(bool shown);
    void SetTaskState(bool walking);
    void SetLines(int muqinText, int bangfeiText);
    void OpenCharacters();
    void Fail(bool reveal);
    void WithholdClose();
    void ReleaseClose();

    bool walkerGone_ = false;  // won or given up: no more moves
    bool closeWithheld_ = false;
};
