#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT03_NP_HK;
class TC4_AT3_HK;
class TC5_AT3_TrunInfo_HK;

// The timing gauges (panel 5, slot 3): three gauges in turn, each after the
// countdown; a stop inside a gauge's window passes it and changes a
// figure's pose, a stop outside loses. A retry replays the gauge that was
// missed. The win leads back to the bottles, which hold the souvenir; giving
// up leads back there too, the forward button dead for the visit.
class TC5_AT3_HK : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC5_AT3_HK>& f);

    static constexpr int kSlot = 3;
    static constexpr int kBottlesGameID = 4;
    static constexpr int kAgainText = 3063;
    static constexpr int kFailText = 3064;
    static constexpr float kFirstWait = 0.8f;
    static constexpr float kCountdownWait = 0.2f;
    static constexpr int kGauges = 3;

    TC5_AT3_HK();

    void InitPanel() override;

    void ResetGame();
    void GameoStart();
    void ClickEndBtn(bool isSuc, int index);
    void GameSuc();
    void GameFail();

    std::vector<engine::Handle<TC5_AT3_TrunInfo_HK>> turns;
    int turn = 0;
    engine::Handle<engine::Node> zhanren1;
    engine::Handle<engine::Node> zhanren2;
    engine::Handle<engine::Node> dengren1;
    engine::Handle<engine::Node> dengren2;
    engine::Handle<AT03_NP_HK> task;
    engine::Handle<TC4_AT3_HK> tc;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    void HaltGauges();
};
