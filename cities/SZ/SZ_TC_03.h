#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class SZ_AT03;
class SZ_TC_03_ClickModule;

// Panel 3 (gameID 3), the path puzzle: 64 cells built from a template, each
// showing the glyph its digit of startStr names. The player marks exactly
// the path's cells and confirms: a right board is walked by the figure from
// the path's last cell to its first, each lighting in its correct glyph, and
// on to the end point, then the task completes; a wrong board loses at once.
// The skip marks the path (look only) and walks it the same way.
class SZ_TC_03 : public BaseGamePanel {
public:
    static void Describe(engine::Fields<SZ_TC_03>& f);

    static constexpr int kCells = 64;
    static constexpr int kGlyphs = 6;
    static constexpr engine::Vec3 kOrvelStart{100, -400, 0};
    static constexpr float kStepMove = 0.25f;  // to each cell
    static constexpr float kStepGap = 0.2f;    // a move starts every 0.2 s
    static constexpr float kEndMove = 0.4f;    // to the end point

    SZ_TC_03();

    // Builds the board and gives each cell its glyph.
    void OnCreate() override;
    void InitPanel() override;
    void OpenGameWindow(std::function<void()> action) override;
    // Only while the board may be confirmed (not during the walk).
    void CloseWindow() override;
    void AttachTask(AT_TaskBase& task) override;
    // The task granted: a fresh board.
    void OnTaskArmed(AT_TaskBase& task) override;
    // The slot ran out: the walk stops and the panel closes.
    void OnTaskTimeOut() override;
    void SkipGame() override;

    void CorrectPathData();
    bool CheckingPathIsCurrect() const;
    void Btn_ClickComfirm();
    // Shows the marked look of exactly the listed cells.
    void SetClickValues(const std::vector<int>& ids);
    void FlashJumpButton(bool isshow);

    // The glyph of cell `i`: digit i of `startStr`; a missing or foreign
    // character reads as glyph 0 (logged).
    static int GlyphAt(const std::string& startStr, int i);

    SZ_TC_03_ClickModule* Cell(int id) const;
    bool CanClickWindow() const { return _isCanClickWindow; }

    engine::Handle<SZ_TC_03_ClickModule> moduleObj;
    engine::Handle<engine::Node> moduleBuiltTransform;
    std::string startStr;
    std::vector<engine::SpritePtr> _fontSprite;
    std::vector<int> _currectArr;
    engine::Handle<engine::Node> orvel;
    engine::Handle<engine::Node> endTransform;
    engine::Handle<engine::Button> jumpGameButton;
    engine::Handle<engine::Button> comfirmButton;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override;
    bool CanSkip() const override;

private:
    void BuiltModules();
    void InitFont();
    void StartWalk();
    engine::Routine OrvelOnShip();
    // Closes by the base close, whatever the board's state.
    void ForceClose();

    std::vector<engine::Handle<SZ_TC_03_ClickModule>> ClickModules;
    engine::Handle<SZ_AT03> _at03;
    bool _isCanClickWindow = false;
    engine::RoutineHandle walk_;
};
