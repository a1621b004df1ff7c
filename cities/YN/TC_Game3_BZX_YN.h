#pragma once

#include <vector>

#include "cities/YN/TC_GamePanel_YN.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class AT_IssueTask_BZX_YN;

// The memory floor (gameID 3): after a count-down seven tiles of sixteen,
// one a row, light up one after another a second apart; the walker must then
// step on them from the last lit back to the first and crosses to the far
// side. Any other tile drops it through the floor: failure (2401), then the
// retry box (2400), whose retry draws a new show. Tiles take taps only from
// the end of a show to the next step. Results count only while the task
// runs; a time-out stops the show and the taps and closes the panel.
class TC_Game3_BZX_YN : public TC_GamePanel_YN {
public:
    static void Describe(engine::Fields<TC_Game3_BZX_YN>& f);

    static constexpr int kTiles = 16;
    static constexpr int kRows = 7;
    static constexpr float kStepSeconds = 1.0f;
    static constexpr int kAgainText = 2400;
    static constexpr int kFailText = 2401;

    TC_Game3_BZX_YN();

    void OnCreate() override;

    // The request bubble has ended: the show starts.
    void OnTaskArmed(AT_TaskBase& task) override;
    void OnTaskTimeOut() override;

    void ShowTheOrdor();
    void MakeOrdor();
    // A tile of row `index` (1 to 7), drawn uniformly; any other index: 0.
    static int GetRandomNum(int index);
    // Tile `index` lights `ordor` + 0.5 s from now for a second, then dims to
    // 0.1 over a second; after the seventh (ordor 6) the tiles take taps.
    void StartLight(int index, int ordor);
    void StopLight();
    void StartClick();
    void StopClick();
    // A tap on tile `index`.
    void ClickFloor(int index);
    void GameAgain();
    void FinishAT();
    void SkipGame() override;

    engine::Handle<AT_IssueTask_BZX_YN> aT_IssueTask_BZX_YN;
    std::vector<int> orderList;
    std::vector<engine::Handle<engine::Image>> lights;  // index = tile
    std::vector<engine::Handle<engine::Image>> falls;   // index = tile
    engine::Handle<engine::Node> player;
    engine::Handle<engine::Node> startPos;
    engine::Handle<engine::Node> finalPos;
    int wrongNum = 0;

protected:
    AT_PanelTask_YN* GameTask() const override;

private:
    void Stepped(int index, bool right);
    void Fell(int index);
    void Won();
    void PutWalker(const engine::Handle<engine::Node>& at);

    std::vector<engine::Sequence> shows_;
    engine::Tween walk_;
};
