#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_IssueTask.h"

// Shanghai's lucky draw: each opened item reveals a figure; the winning one
// is drawn with a chance of 1 in randIndex, which falls by one on every
// draw (down to 1: sure). Three openings a try; a try without the winner
// fails with a retry (the opened items stay open).
class AT_IssueTask_HB_SH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HB_SH>& f);

    static constexpr int kPerTry = 3;
    static constexpr int kFirstOdds = 9;
    static constexpr float kAfterDraw = 1;
    static constexpr int kAgainText = 1525;
    static constexpr int kFailText = 1526;

    // One draw at odds 1 in `odds` from `draw(n)` giving [0, n): won on 0;
    // `odds` falls by one, not below 1.
    template <class Draw>
    static bool DrawOnce(int& odds, Draw&& draw) {
        const int r = draw(odds);
        odds = odds - 1 < 1 ? 1 : odds - 1;
        return r == 0;
    }

    void ClickAchieveItem(int clickItemIndex) override;
    // The base time-out; a pending end is dropped.
    void TaskTimeOut() override;
    bool IsGameOver(int index);
    void GameAgain();
    void CloseGame();

    engine::SpritePtr openSpr;
    std::vector<engine::SpritePtr> person;
    engine::SpritePtr doubleperson;
    std::vector<engine::Handle<engine::SpriteRenderer>> sprRender;
    int count = 0;
    int randIndex = kFirstOdds;
};
