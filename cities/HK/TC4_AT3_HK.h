#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT03_NP_HK;
class TC4_Pingzi_HK;

// The bottles (panel 4, slot 3), where the task's giver stands: once the
// task runs the bottles open to taps and the forward button leads on to the
// gauges (panel 5), until that game is won or given up. After the win the
// panel refuses to close (toast 3062) until the souvenir has been tapped.
class TC4_AT3_HK : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC4_AT3_HK>& f);

    static constexpr int kSlot = 3;
    static constexpr int kGaugesGameID = 5;
    static constexpr int kHeldText = 3062;

    TC4_AT3_HK();

    void CloseWindow() override;
    void OnTaskArmed(AT_TaskBase& task) override;

    void Init();
    void Z_ClickNextTC();
    void GamceTaskSuc();
    void GameTCFail();

    std::vector<engine::Handle<TC4_Pingzi_HK>> pingzis;
    engine::Handle<AT03_NP_HK> task;
    bool isCanOpenNextTC = true;
    bool isSucGet = true;

protected:
    AT_TaskBase* PanelTask() const override;
};
