#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_IssueTask.h"

// The dice walk, without a panel: the giver stands on one of ten squares in
// a loop; each throw of the task's die (item 0) walks it the face's number
// of squares on, past square 9 to square 0. Landing on square 9 wins; any
// other landing loses and may be retried. Square and rounds walked are kept
// in the city's record ("pos" = square x 10 + rounds), so the walk goes on
// across attempts and visits; from the third round on the die shows the
// exact distance to square 9 whenever it is 6 or less.
class AT_IssueTask_CM_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_CM_LN>& f);

    static constexpr const char* kPosKey = "pos";
    static constexpr int kSquares = 10;
    static constexpr int kLast = kSquares - 1;
    static constexpr int kFaces = 6;
    static constexpr int kExactRound = 3;
    static constexpr int kLossText = 2512;
    static constexpr int kRetryText = 2513;
    static constexpr float kRollStep = 0.1f;
    static constexpr float kStepSeconds = 0.5f;

    void OnCreate() override;
    // The giver on its stored square, in its walking look; then the frame's.
    void InitTask() override;
    // The throw; nothing is counted.
    void ClickAchieveItem(int index) override;
    engine::Routine Rote();
    void PlayerMove(int start, int steps);
    void IsGameOver();
    void GameAgain();
    void CloseGame();

    // The stored square x 10 + rounds; 0 with nothing (or nothing sound) stored.
    int GetData();
    void SetData(int value);

    // The faces left for a throw from square `p` once two are taken out
    // (the draws are the level's), and the face shown with `rounds` walked.
    static std::vector<int> FacesFrom(int p);
    static int Face(int p, int rounds, const std::vector<int>& faces);

    std::vector<engine::Handle<engine::Node>> pos;
    std::vector<engine::SpritePtr> dot;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::SpritePtr player;
    engine::SpritePtr startPlayer;
    int posIndex = 0;
    int roundCount = 0;
    std::vector<int> sortValue;
    engine::Sequence seq;

private:
    void ShowFace(int v);
    void SetGiverLook(const engine::SpritePtr& look);
    void SetDieBox(bool on);
};
